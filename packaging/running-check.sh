# The running copies of the installed program, found by the single-instance locks they hold
# (a lock file in the temporary folder, locked while its copy runs; per-user temporary folders
# under it included). Prints each as "process PID of user NAME"; returns 0 when one runs.
report_talven_running() {
    exe="${DPKG_ROOT:-}@MES_PROGRAM_FOLDER@/Report_TALVEN"
    tmp="${TMPDIR:-/tmp}"
    found=1
    for lock in "$tmp"/Report_TALVEN-*.lock "$tmp"/user/*/Report_TALVEN-*.lock; do
        [ -f "$lock" ] || continue
        # A crashed copy leaves its file behind unlocked.
        if flock -n -s "$lock" true 2>/dev/null; then
            continue
        fi
        pid=$(head -n 1 "$lock" 2>/dev/null || true)
        case "$pid" in '' | *[!0-9]*) continue ;; esac
        # Another build of the program (a developer's tree) is not this package's.
        [ "$(readlink "/proc/$pid/exe" 2>/dev/null || true)" = "$exe" ] || continue
        echo "  process $pid of user $(stat -c %U "/proc/$pid" 2>/dev/null || echo '?')"
        found=0
    done
    return $found
}

refuse_while_running() {
    if report_talven_running; then
        echo "@MES_PACKAGE_NAME@: Report_TALVEN is running on this PC (above); close it and" >&2
        echo "@MES_PACKAGE_NAME@: run the $1 again. Nothing was changed." >&2
        exit 1
    fi
}
