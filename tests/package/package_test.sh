#!/usr/bin/env bash
# package_test.sh BUILD_DIR: makes the Debian package from BUILD_DIR with cpack, inspects it,
# and installs, upgrades, removes and purges it with dpkg in a scratch root (never the
# machine's /), running the installed program from there. One line per check, then
# "N passed, N failed". Exit status 77: skipped (no dpkg-deb, or not root for the installs).
set -uo pipefail
build=$(cd "$1" && pwd)
export PATH="$PATH:/usr/sbin:/sbin"
for tool in dpkg-deb dpkg-shlibdeps dpkg cpack flock python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "package test skipped: $tool missing"
    exit 77
  fi
done

work=$(mktemp -d)
web_pid="" program_pid=""
stop() {
  if [ -n "$1" ]; then
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
  fi
  return 0
}
cleanup() {
  stop "$program_pid"
  stop "$web_pid"
  rm -rf "$work"
}
trap cleanup EXIT

passed=0 failed=0
check() { # check WHAT COMMAND...
  local what=$1
  shift
  if "$@"; then
    echo "ok   $what"
    passed=$((passed + 1))
  else
    echo "FAIL $what"
    failed=$((failed + 1))
  fi
}
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ] && exit "${1:-0}"
  exit 1
}
is() { [ "$1" = "$2" ] || { echo "     got '$1', want '$2'"; return 1; }; }
refused() { ! "$@"; }

# --- The package and its control fields ---------------------------------------------------
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL cpack"
  failed=1
  finish
fi
deb=$(ls "$work"/out/*.deb)
field() { dpkg-deb -f "$deb" "$1"; }
version=$(field Version)
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//')
depends_on() { grep -Eq "^($1)( |$)" <<<"$depends" || { echo "     Depends: $(field Depends)"; return 1; }; }
computed() { grep -Eq "^($1) \(>= " <<<"$depends" || { echo "     Depends: $(field Depends)"; return 1; }; }
check "package report-talven" is "$(field Package)" report-talven
for lib in 'libqt6core6(t64)?' 'libqt6gui6(t64)?' 'libqt6widgets6(t64)?' 'libqt6sql6(t64)?' \
  'libqt6network6(t64)?' 'libqt6printsupport6(t64)?' 'libqt6charts6(t64)?' \
  'libqt6serialport6(t64)?' 'libodbc2' 'libsqlite3-0' 'libxlsxwriter[0-9.]+' 'libzint[0-9.]+' \
  'libc6'; do
  check "Depends computed by dpkg-shlibdeps: $lib" computed "$lib"
done
for pkg in tdsodbc unixodbc libqt6sql6-odbc fonts-nanum; do
  check "Depends names $pkg (loaded at run time)" depends_on "$pkg"
done

# --- Contents -------------------------------------------------------------------------------
dpkg-deb -c "$deb" >"$work/contents"
entry() { awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' "$work/contents"; }
holds() { entry | grep -qxF "$1" || { echo "     missing: $1"; return 1; }; }
P=./opt/report-talven
for path in $P/Report_TALVEN $P/bin/mes-sql $P/bin/mes-demo-sql $P/bin/report-talven-create-db \
  $P/bin/report-talven-autostart $P/share/schema.sql $P/share/demo/pictures/81230-KX100.jpg \
  $P/share/autostart/report-talven-boards.desktop $P/share/autostart/report-talven-terminal.desktop \
  ./usr/share/applications/report-talven-boards.desktop \
  ./usr/share/applications/report-talven-terminal.desktop \
  "./usr/bin/Report_TALVEN -> ../../opt/report-talven/Report_TALVEN" \
  "./usr/bin/mes-sql -> ../../opt/report-talven/bin/mes-sql" \
  "./usr/bin/report-talven-create-db -> ../../opt/report-talven/bin/report-talven-create-db" \
  "./usr/sbin/report-talven-autostart -> ../../opt/report-talven/bin/report-talven-autostart"; do
  check "holds $path" holds "$path"
done
stray=$(grep -v '^d' "$work/contents" | awk '{ print $6 }' |
  grep -Ev '^\./(opt/report-talven/|usr/bin/|usr/sbin/|usr/share/applications/)' || true)
check "nothing outside the program folder, the links and the menu entries" is "$stray" ""
made=$(entry | grep -E '(conf\.ini|_Version\.txt|\.err|/data/|/img/|/excel/|etc/xdg)' || true)
check "no conf.ini, version file, log, data, img, excel or autostart entry in the package" \
  is "$made" ""
check "Report_TALVEN is executable" grep -Eq '^-rwxr-xr-x .* \./opt/report-talven/Report_TALVEN$' \
  "$work/contents"
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
  check "maintainer script $script" sh -n "$work/control/$script"
done

if [ "$(id -u)" -ne 0 ]; then
  echo "the installs into a scratch root skipped: dpkg --root needs root"
  finish 77
fi

# --- Install into a scratch root --------------------------------------------------------------
root=$work/root
folder=$root/opt/report-talven
mkdir -p "$root/etc" "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$work/tmp"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
printf 'root:x:0:\n' >"$root/etc/group"
printf 'root:*::\n' >"$root/etc/gshadow"
printf 'root:x:0:0:root:/root:/bin/sh\n' >"$root/etc/passwd"
printf 'root:*:19000:0:99999:7:::\n' >"$root/etc/shadow"
# FreeTDS's driver where tdsodbc puts it; registration looks for the file.
driver=/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so
mkdir -p "$root$(dirname $driver)" && touch "$root$driver"
# The single-instance locks of the program and the maintainer scripts' look for them.
export TMPDIR=$work/tmp
machine_files() {
  md5sum /etc/group /etc/gshadow /etc/passwd /etc/odbcinst.ini /var/lib/dpkg/status \
    /var/log/dpkg.log 2>/dev/null
}
machine_before=$(machine_files)
dpkg_root() {
  dpkg --root="$root" --log="$work/dpkg-actions.log" --force-script-chrootless --force-depends \
    "$@" >>"$work/dpkg.log" 2>&1
}
status() { dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' report-talven 2>/dev/null; }
mode() { stat -c '%a %g' "$1"; }

check "dpkg installs the package" dpkg_root -i "$deb"
gid=$(awk -F: '$1 == "report-talven" { print $3 }' "$root/etc/group")
check "system group report-talven" test -n "$gid"
check "program folder owned by the group, 2775" is "$(mode "$folder")" "2775 $gid"
for sub in data img excel; do
  check "$sub/ made for the group, 2775" is "$(mode "$folder/$sub")" "2775 $gid"
done
check "version file holds the package version" \
  is "$(cat "$folder/Report_TALVEN_Version.txt")" "$version"
check "FreeTDS registered with unixODBC as 'SQL Server'" \
  grep -Pzq "\[SQL Server\]\n(.*\n)*Driver=$driver\n" "$root/etc/odbcinst.ini"
DPKG_ROOT=$root "$root/var/lib/dpkg/info/report-talven.postinst" configure "$version" >/dev/null
check "a second configure registers it once" is "$(grep -c '^\[SQL Server\]' "$root/etc/odbcinst.ini")" 1

if command -v desktop-file-validate >/dev/null; then
  for entry in "$root"/usr/share/applications/report-talven-*.desktop \
    "$folder"/share/autostart/report-talven-*.desktop; do
    check "valid desktop entry ${entry#"$root"}" desktop-file-validate "$entry"
  done
fi

autostart() { DPKG_ROOT=$root "$root/usr/sbin/report-talven-autostart" "$@"; }
link=$root/etc/xdg/autostart/report-talven.desktop
check "autostart off after install" is "$(autostart status)" "autostart: off"
autostart terminal >/dev/null
check "autostart terminal links the terminal entry" \
  is "$(readlink "$link")" /opt/report-talven/share/autostart/report-talven-terminal.desktop
check "the terminal entry starts the terminal" \
  grep -qx 'Exec=/usr/bin/Report_TALVEN --terminal' "$root$(readlink "$link")"
check "autostart status names the role" is "$(autostart status)" "autostart: terminal"
autostart boards >/dev/null
check "autostart boards replaces it" is "$(autostart status)" "autostart: boards"

check "create-db makes the demo plant in data/" \
  "$root/usr/bin/report-talven-create-db" --demo --date 2024-12-10 >/dev/null
db=$folder/data/MES_TALVEN.sqlite
check "the database is the group's, 660" is "$(mode "$db")" "660 $gid"
check "the demo plant has its machines" \
  is "$("$root/usr/bin/mes-sql" --db "$db" -e "SELECT COUNT(*) FROM B_EQUIPMENT" | tail -n 1)" 8

# --- The installed program: program folder, conf.ini, updater hand-over ------------------------
mkdir -p "$work/web/TALVEN"
python3 - "$work/web" "$work/port" <<'PY' &
import functools, http.server, sys
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(
    ("127.0.0.1", 0), functools.partial(Quiet, directory=sys.argv[1]))
open(sys.argv[2], "w").write(str(server.server_address[1]))
server.serve_forever()
PY
web_pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
cat >"$folder/conf.ini" <<INI
[LOCAL_SETTING]
Backend=sqlite
LocalIp=127.0.0.1
WebServer=http://127.0.0.1:$(cat "$work/port")
SetClock=0
LabelPort=
INI
chmod 0644 "$folder/conf.ini"
printf '#!/bin/sh\necho ran >"$(dirname "$0")/update-ran"\n' >"$folder/update"
chmod 0755 "$folder/update"

# A newer version on the web server: the program hands over to the updater in its folder.
echo "9.99" >"$work/web/TALVEN/Report_TALVEN_Version.txt"
timeout 60 "$root/usr/bin/Report_TALVEN" >"$work/run1.log" 2>&1
check "started through its link, it ends for the updater (status 1)" is "$?" 1
for _ in $(seq 100); do [ -f "$folder/update-ran" ] && break; sleep 0.1; done
check "the updater of the program folder was started" test -f "$folder/update-ran"
check "conf.ini rewritten in the program folder" grep -qx 'DBNAME=MES_TALVEN' "$folder/conf.ini"
check "the plant's keys kept" grep -qx 'Backend=sqlite' "$folder/conf.ini"
# The plant wrote it 644: the program takes everyone's bits away (a new one is 660).
check "conf.ini not readable by everyone, the group's" is "$(mode "$folder/conf.ini")" "640 $gid"
check "nothing written beside the link" is "$(ls "$root/usr/bin" | grep -v -e mes- -e Report_TALVEN -e create-db || true)" ""

# The same version: the boards run, holding the single-instance lock.
echo "$version" >"$work/web/TALVEN/Report_TALVEN_Version.txt"
"$root/usr/bin/Report_TALVEN" >"$work/run2.log" 2>&1 &
program_pid=$!
held() {
  for lock in "$TMPDIR"/Report_TALVEN-*.lock; do
    [ -f "$lock" ] && ! flock -n -s "$lock" true && return 0
  done
  return 1
}
for _ in $(seq 300); do held && break; sleep 0.1; done
sleep 2
running() { kill -0 "$program_pid" && held; }
check "the boards run and hold the lock" running
md5sum "$folder/conf.ini" >"$work/conf.md5"
date +%Y%m >"$work/month"
echo "a logged failure" >"$folder/$(cat "$work/month").err"

DPKG_ROOT=$root "$work/control/preinst" upgrade "$version" >"$work/preinst.log" 2>&1
check "preinst refuses the upgrade while it runs" is "$?" 1
check "and names the running copy" grep -q "process $program_pid of user" "$work/preinst.log"
check "dpkg refuses an upgrade over the running program" refused dpkg_root -i "$deb"
check "the installed program stays installed" is "$(status)" "install ok installed"
check "dpkg refuses the removal while it runs" refused dpkg_root -r report-talven
check "the running copy was left alone" running
stop "$program_pid"
program_pid=""
check "once it ended, the upgrade goes through (its lock file left behind)" dpkg_root -i "$deb"
check "conf.ini unchanged by the upgrade" md5sum --quiet -c "$work/conf.md5"

# --- Removal and purge keep what the plant made -------------------------------------------------
check "dpkg removes the package" dpkg_root -r report-talven
check "the program is gone" test ! -e "$folder/Report_TALVEN"
for kept in conf.ini "$(cat "$work/month").err" data/MES_TALVEN.sqlite Report_TALVEN_Version.txt; do
  check "removal keeps $kept" test -f "$folder/$kept"
done
check "removal keeps the autostart choice" test -L "$link"
check "dpkg purges the package" dpkg_root -P report-talven
for kept in conf.ini "$(cat "$work/month").err" data/MES_TALVEN.sqlite; do
  check "purge keeps $kept" test -f "$folder/$kept"
done
check "conf.ini unchanged by removal and purge" md5sum --quiet -c "$work/conf.md5"
check "purge takes back the autostart entry" test ! -e "$link"
check "the machine's group, password, ODBC and dpkg files untouched" is "$(machine_files)" "$machine_before"
if [ "$failed" -gt 0 ]; then
  echo "--- dpkg"; cat "$work/dpkg.log"
  echo "--- program"; cat "$work/run1.log" "$work/run2.log"
fi
finish
