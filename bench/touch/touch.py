#!/usr/bin/env python3
"""The touch benchmark's plant, scripts and figures (used by bench/touch/run).

  touch.py fixture CYCLES
      The T-SQL of the terminal's plant: the soak run's plant for one terminal, its jobs all
      on orders of the clock's day, and the worker's right to read the monthly report.
  touch.py script terminal|report CYCLES FOLDER
      Writes the replay script to FOLDER/<role>.replay and the kind of every line that a
      worker touches to FOLDER/<role>.kinds ("line<TAB>kind").
  touch.py summary PLANT=FOLDER[,FOLDER...] ...
      Reads the timing files of each plant's runs (FOLDER/<role>.timing, written by
      --replay-timing) and prints per kind of step the median and the slowest, side by side,
      with the ratio of the first plant to the last (one month).

The terminal's cycle is the soak run's job (tools/soak/soak.py): the work order list, a
start, counts and defects, a stop and a restart, downtime, lots and a scan, the end and the
move sheet. Each cycle then opens the three history screens, prints the finished run's
ticket (to a PDF file) and goes back to the list. The report role logs in and fills the
monthly report.
"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "soak"))
import soak  # noqa: E402

# The kind a touch starts, by the target it names; the other touches of a dialog keep the
# kind of the touch that opened it. The digits of a digit pad are a kind of their own (its
# confirming key is the dialog's).
KINDS = [
    ("FrmLogIn/", "로그인"),
    ('frm_S_jakupjisi_list/"', "작업지시 목록"),
    ("frm_S_jakupjisi_list/ss[", "작업지시 목록"),
    ("frm_S_jakupjisi_list/btnStart", "작업시작"),
    ("frm_S_dayReport/lblOk_Cnt", "양품수량"),
    ("frm_S_dayReport/lblBad_Cnt", "불량등록"),
    ('frm_S_dayReport/"설비정지"', "설비정지"),
    ("frm_S_Report_bigadong/btnDayReport", "작업화면 복귀"),
    ('frm_S_dayReport/"설비가동"', "설비가동"),
    ('frm_S_dayReport/"비가동 등록"', "비가동 등록"),
    ("frm_S_dayReport/sprLot", "자재 LOT"),
    ("frm_S_lot_select/", "LOT 스캔"),
    ('frm_S_dayReport/"작업종료"', "작업종료"),
    ("frm_MSG_001/", "작업종료"),
    ("frm_S_operation_sheet/", "이동전표"),
    ("frm_S_jakupjisi_list/btnJakupList", "실적내역"),
    ("frm_S_Report_Sangsan/ss[", "실적내역"),
    ("frm_S_Report_Sangsan/btn_gongjung", "작업표 PDF"),
    ("frm_S_Report_Sangsan/btnBadList", "불량내역"),
    ("frm_S_Report_badqty/btnBigadongList", "비가동내역"),
    ("frm_S_Report_bigadong/btnJakupJisi", "작업지시 목록 복귀"),
    ("frm_S_Report_Suju_Chulha/", "월간 보고서"),
]
TOUCHES = ("click ", "type ", "key ", "answer ")
DIGITS = ("frmKey2/cmd", "숫자판")


def today_order(self, cycle):
    """Every job on an order of the clock's day, the day the results history lists."""
    prod_no = self.today.strftime("%Y%m%d") + "%03d" % cycle
    return prod_no, prod_no + "001", self.today.isoformat()


soak.Terminal.order = today_order


# The worker may read the monthly report.
REPORT_RIGHTS = (
    "INSERT INTO B_MENU (form_code, form_name) VALUES ('M0002-RP01', 'frm_S_Report_Suju_Chulha');\n"
    "INSERT INTO B_Authority (employee_no, form_name, form_code, authority_s, authority_i, "
    "authority_u, authority_d) VALUES ('2001', 'frm_S_Report_Suju_Chulha', 'M0002-RP01', '1', "
    "'0', '0', '0');\n"
)


def history(c):
    """The history screens after cycle c's end, the run's ticket, and back to the list."""
    return [
        "click frm_S_jakupjisi_list/btnJakupList",
        "expect frm_S_Report_Sangsan/lblWC_name 실적내역 전체조회",
        "click frm_S_Report_Sangsan/ss[1,4]",
        "click frm_S_Report_Sangsan/btn_gongjung",
        "click frm_S_Report_Sangsan/btnBadList",
        "expect frm_S_Report_badqty/lblWC_name 불량내역 전체조회",
        "click frm_S_Report_badqty/btnBigadongList",
        "expect frm_S_Report_bigadong/lblWC_name 비가동내역 전체조회",
        "click frm_S_Report_bigadong/btnJakupJisi",
        "expect frm_S_jakupjisi_list/lblWC_name 작업 전체조회",
    ]


def terminal_lines(cycles):
    t = soak.Terminal(1, 1, cycles)
    lines = ["# The touch benchmark's terminal: %d jobs on %s" % (cycles, t.machine_name)]
    lines += soak.login(t)
    for c in range(1, cycles + 1):
        lines += soak.cycle(t, c) + history(c)
    return lines


def report_lines():
    t = soak.Terminal(1, 1, 1)
    return ["# The touch benchmark's monthly report"] + soak.login(t) + [
        "click frm_S_Report_Suju_Chulha/btnFind",
        "expect frm_S_Report_Suju_Chulha/ss[1,2] 생산계획량",
    ]


def kinds_of(lines):
    """(line number, kind) of every touch."""
    out = []
    kind = None
    for number, text in enumerate(lines, start=1):
        if not text.startswith(TOUCHES):
            continue
        if DIGITS[0] in text:
            out.append((number, DIGITS[1]))
            continue
        for prefix, name in KINDS:
            if prefix in text:
                kind = name
                break
        out.append((number, kind or "기타"))
    return out


def main_script(role, cycles, folder):
    lines = terminal_lines(cycles) if role == "terminal" else report_lines()
    with open(os.path.join(folder, role + ".replay"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    with open(os.path.join(folder, role + ".kinds"), "w", encoding="utf-8") as f:
        for number, kind in kinds_of(lines):
            f.write("%d\t%s\n" % (number, kind))


def read_times(folder):
    """kind -> [ms] of one run's touches, in the order of first appearance."""
    times = {}
    for role in ("terminal", "report"):
        kinds = {}
        with open(os.path.join(folder, role + ".kinds"), encoding="utf-8") as f:
            for row in f:
                number, kind = row.rstrip("\n").split("\t")
                kinds[int(number)] = kind
        with open(os.path.join(folder, role + ".timing"), encoding="utf-8") as f:
            for row in f:
                fields = row.rstrip("\n").split("\t")
                line, ms = int(fields[0]), float(fields[-1])
                if line in kinds:
                    times.setdefault(kinds[line], []).append(ms)
    return times


def main_summary(plants_given):
    plants = []
    for plant in plants_given:
        name, folders = plant.split("=", 1)
        merged = {}
        for folder in folders.split(","):
            for kind, values in read_times(folder).items():
                merged.setdefault(kind, []).extend(values)
        plants.append((name, merged))
    kinds = []
    for _, merged in plants:
        kinds += [k for k in merged if k not in kinds]
    head = "%-20s %6s" % ("kind of step", "steps")
    for name, _ in plants:
        head += "  %10s %10s" % (name + " med", name + " max")
    head += "  %9s %9s" % ("ratio med", "ratio max")
    print(head)
    worst = 0.0
    for kind in kinds:
        row = "%-20s %6d" % (kind, len(plants[0][1].get(kind, [])))
        figures = []
        for _, merged in plants:
            values = merged.get(kind, [])
            med = statistics.median(values) if values else float("nan")
            top = max(values) if values else float("nan")
            figures.append((med, top))
            row += "  %10.1f %10.1f" % (med, top)
        first, last = figures[0], figures[-1]
        ratio_med = first[0] / last[0] if last[0] > 0 else float("nan")
        ratio_max = first[1] / last[1] if last[1] > 0 else float("nan")
        row += "  %9.2f %9.2f" % (ratio_med, ratio_max)
        worst = max(worst, first[1])
        print(row)
    print("slowest step of %s: %.1f ms" % (plants[0][0], worst))


if __name__ == "__main__":
    args = sys.argv[1:]
    cmd = args[0] if args else ""
    if cmd == "fixture" and len(args) == 2:
        sys.stdout.write(soak.fixture(1, int(args[1])) + REPORT_RIGHTS)
    elif cmd == "script" and len(args) == 4 and args[1] in ("terminal", "report"):
        main_script(args[1], int(args[2]), args[3])
    elif cmd == "summary" and len(args) >= 2:
        main_summary(args[1:])
    else:
        sys.stderr.write(__doc__)
        sys.exit(2)
