"""The README's performance table, in Markdown, from the JSON output of one
run of fintaro-bench (bench/readme_table.sh makes the run).

    readme_table.py RUN.json   prints the table
    readme_table.py --filter   prints the --benchmark_filter of its benchmarks

Every figure is the median over the run's repetitions. The last column is
ours divided by its floor, once a repetition: two benchmarks are paired by
their repetitions' numbers; a benchmark that measures both in its own loop
gives its own ratio. It is written "median (min–max)" over the repetitions,
so that a second run can be checked against the range of the first.
"""
import json
import os
import re
import statistics
import sys

# The pieces of a benchmark's name that say how it was run, not what it runs.
RUN_OPTIONS = re.compile(
    r"/(iterations:\d+|repeats:\d+|manual_time|real_time|min_time:[^/]+|threads:\d+)")
UNIT_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
NOT_MEASURED = "(not measured)"


class Missing(Exception):
    """A benchmark the table reads is not in the run, or it failed."""


def Figure(value):
    """Three significant figures, without an exponent."""
    if value >= 100:
        return f"{value:,.0f}"
    if value >= 10:
        return f"{value:.1f}"
    return f"{value:.2f}"


def Duration(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= scale:
            return f"{Figure(seconds / scale)} {unit}"
    return f"{Figure(seconds / 1e-9)} ns"


def RatioText(value):
    return f"{value:.2f}" if not value < 0.1 else f"{value:.3f}"


def Spread(ratios):
    """"median (min–max)" of the ratios."""
    return (f"{RatioText(statistics.median(ratios))} "
            f"({RatioText(min(ratios))}–{RatioText(max(ratios))})")


class Run:
    """The repetitions of each benchmark of one run, by its name without the
    run options, and the medians and ratios the cells show."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as file:
            data = json.load(file)
        self.context = data.get("context", {})
        self.repetitions = {}
        for entry in data.get("benchmarks", []):
            if entry.get("run_type", "iteration") != "iteration":
                continue
            name = RUN_OPTIONS.sub("", entry.get("run_name", entry["name"]))
            self.repetitions.setdefault(name, []).append(entry)
        for entries in self.repetitions.values():
            entries.sort(key=lambda e: e.get("repetition_index", 0))

    def Entries(self, name):
        entries = self.repetitions.get(name)
        if not entries or any(e.get("error_occurred") for e in entries):
            raise Missing(name)
        return entries

    def Times(self, name):
        """Seconds an iteration, one a repetition: wall time where the
        benchmark measures it, else processor time."""
        times = []
        for e in self.Entries(name):
            wall = "/real_time" in e["name"] or "/manual_time" in e["name"]
            times.append(e["real_time" if wall else "cpu_time"] * UNIT_SECONDS[e["time_unit"]])
        return times

    def Values(self, name, key):
        """A counter, one value a repetition."""
        entries = self.Entries(name)
        if any(key not in e for e in entries):
            raise Missing(f"{name} {key}")
        return [float(e[key]) for e in entries]

    # The figures of the cells: medians, written out; a figure that is not
    # in the run is said to be missing, and the rest of its cell still shows.
    def Time(self, name):
        try:
            return Duration(statistics.median(self.Times(name)))
        except Missing:
            return NOT_MEASURED

    def Ms(self, name, key):
        try:
            return Duration(statistics.median(self.Values(name, key)) / 1000)
        except Missing:
            return NOT_MEASURED

    def Count(self, name, key, scale=1.0, unit=""):
        try:
            value = statistics.median(self.Values(name, key)) / scale
        except Missing:
            return NOT_MEASURED
        return (f"{value:,.0f}" if scale == 1.0 and not unit else Figure(value)) + unit

    def Median(self, name, key):
        try:
            return statistics.median(self.Values(name, key))
        except Missing:
            return float("nan")

    # The ratios, one a repetition; a missing benchmark leaves none.

    def TimeRatios(self, ours, floors):
        mine = self.Times(ours)
        theirs = [self.Times(floor) for floor in floors]
        count = min([len(mine)] + [len(t) for t in theirs])
        return [mine[i] / sum(t[i] for t in theirs) for i in range(count)]

    def Ratios(self, name, key):
        return self.Values(name, key)

    def PairRatios(self, ours, floor, key):
        return [a / b for a, b in zip(self.Values(ours, key), self.Values(floor, key))]


class Names:
    """Stands in for a Run, to learn which benchmarks the table reads."""

    def __init__(self):
        self.names = set()

    def Take(self, *names):
        for name in names:
            self.names.update(name if isinstance(name, list) else [name])

    def Time(self, name):
        self.Take(name)
        return ""

    def Ms(self, name, key):
        return self.Time(name)

    def Count(self, name, key, scale=1.0, unit=""):
        return self.Time(name)

    def Median(self, name, key):
        self.Take(name)
        return 1.0

    def TimeRatios(self, ours, floors):
        self.Take(ours, floors)
        return [1.0]

    def Ratios(self, name, key):
        self.Take(name)
        return [1.0]

    def PairRatios(self, ours, floor, key):
        self.Take(ours, floor)
        return [1.0]


class Row:
    """One line of the table: what is measured, ours, its floor, and the
    ratios of the repetitions. Each is a function of the run."""

    def __init__(self, what, ours, floor, ratios):
        self.what, self.ours, self.floor, self.ratios = what, ours, floor, ratios


GRID_FLOOR = ("the bare recurrence, then a bare `QTableView` of the grid's size, font, row and "
              "column sizes over one fixed money text a cell, given as many rows, until painted")


def FirstClick(what, name):
    """The first click in a new window of a fresh process, beside its floor
    in a fresh process of its own, in turns."""
    return Row(
        what, lambda r: f"{r.Ms(name, 'click_ms')} wall, {r.Ms(name, 'click_cpu_ms')} CPU, "
        f"{r.Count(name, 'page_faults')} page faults",
        lambda r: f"the same main window made and shown; then {GRID_FLOOR}: "
        f"{r.Ms(name, 'floor_ms')} wall, {r.Ms(name, 'floor_cpu_ms')} CPU, "
        f"{r.Count(name, 'floor_page_faults')} page faults (ours by CPU: "
        f"{RatioText(r.Median(name, 'cpu_ratio'))}x)", lambda r: r.Ratios(name, "ratio"))


def Pair(what, ours, floor, floorText, more=lambda r: "", floorMore=lambda r: ""):
    """Two benchmarks of their own, ours and its floor."""
    return Row(what, lambda r: r.Time(ours) + more(r),
               lambda r: f"{floorText}: {r.Time(floor)}{floorMore(r)}",
               lambda r: r.TimeRatios(ours, [floor]))


def Click(what, ours, floor, more=lambda r: ""):
    """A click on Calculate in a window that shows the table, until painted."""
    return Pair(what, ours, floor, GRID_FLOOR, more)


def Millions(r, name):
    return r.Count(name, "items_per_second", 1e6, " million/s")


COMPOUND = "compound_1000002_rows"
MORTGAGE = "mortgage_1048576_rows"
PER_LINE = "BM_PrintLargestTableToPdfFloor_PerLine"
ANALYSIS = "BM_PrintMortgageAnalysisToPdf"
WORKBOOK = "BM_ExportLargestTableToWorkbook"
SCHEDULE = "ScheduleOfTheLongestCardRun"
STARTUP = "StartupToFirstFrame"


def Opening(what, name, more=lambda r: ""):
    """A chart opening that measures its floors in its own loop."""
    return Row(
        what, lambda r: r.Ms(name, "open_ms") + more(r),
        lambda r: f"one pass over the series {r.Ms(name, 'pass_ms')} + the reduced points drawn "
        f"by a bare widget on screen {r.Ms(name, 'draw_ms')}, each right after an opening",
        lambda r: r.Ratios(name, "ratio"))


ROWS = [
    Click("compound interest, default inputs (12 grid rows): Calculate clicked again, until "
          "the table is painted", "BM_CompoundDefault_ClickToTable",
          "GridFloorOfClick/CompoundDefault",
          lambda r: f"; first click in a new window {r.Time('FirstClickToTableShown/CompoundDefault')}"),
    FirstClick("compound interest, 500,000 periods with withdrawals (1,000,002 rows): the first "
               "click in a new window of a fresh process, until painted",
               "FirstClickInFreshProcess/CompoundLargest"),
    Click("the same run, Calculate clicked again", "BM_CompoundLargest_ClickToTable",
          "GridFloorOfClick/CompoundLargest",
          lambda r: f"; first click in a new window "
          f"{r.Time('FirstClickToTableShown/CompoundLargest')}; the calculation alone "
          f"{r.Time('BM_CompoundLargest_CoreRun')}, its bare recurrence alone "
          f"{r.Time('BM_CompoundLargest_BareLoop')}"),
    Row("the same table, peak memory above the shown window",
        lambda r: f"{r.Count('PeakMemoryOfTable/largest_compound', 'peak_above_MiB', 1, ' MiB')}, "
        f"{r.Count('PeakMemoryOfTable/largest_compound', 'bytes_per_row', 1, ' bytes a row')}",
        lambda r: "the same main window, and a bare view of the grid's shape over fixed texts "
        "given the same rows: "
        f"{r.Count('PeakMemoryOfTable/grid_floor', 'peak_above_MiB', 1, ' MiB')}, "
        f"{r.Count('PeakMemoryOfTable/grid_floor', 'bytes_per_row', 1, ' bytes a row')}",
        lambda r: r.PairRatios("PeakMemoryOfTable/largest_compound", "PeakMemoryOfTable/grid_floor",
                               "peak_above_MiB")),
    Click("mortgage, 360 months: Calculate clicked again, until painted",
          "BM_Mortgage360_ClickToTable", "GridFloorOfClick/Mortgage360"),
    FirstClick("mortgage, 1,048,575 months: the first click in a fresh process",
               "FirstClickInFreshProcess/MortgageLongest"),
    Click("the same run, Calculate clicked again", "BM_MortgageLongest_ClickToTable",
          "GridFloorOfClick/MortgageLongest",
          lambda r: f"; first click in a new window {r.Time('FirstClickToTableShown/MortgageLongest')}"),
    Click("credit card, default inputs (131 grid rows): Calculate clicked again, until painted",
          "BM_CreditCardDefault_ClickToTable", "GridFloorOfClick/CreditCardDefault"),
    FirstClick("credit card at the month limit (1,048,575 months): the first click in a fresh "
               "process", "FirstClickInFreshProcess/CreditCardMonthLimit"),
    Click("the same run, Calculate clicked again", "BM_CreditCardMonthLimit_ClickToTable",
          "GridFloorOfClick/CreditCardMonthLimit",
          lambda r: "; first click in a new window "
          f"{r.Time('FirstClickToTableShown/CreditCardMonthLimit')}"),
    Row("money text of amounts from cents to billions, appended to one reused buffer as the "
        "export writes them",
        lambda r: f"{Millions(r, 'BM_MoneyText_Appended')}; each in a string of its own "
        f"{Millions(r, 'BM_MoneyText')}; the exact decimal expansion alone "
        f"{Millions(r, 'BM_MoneyText_ExactPathAppended')}",
        lambda r: "`std::to_chars` of the same amounts, fixed with two decimals, appended alike: "
        f"{Millions(r, 'BM_MoneyText_ToCharsFixedFloor')} (`snprintf(\"%.2f\")` alike: "
        f"{Millions(r, 'BM_MoneyText_SnprintfFixed')})",
        lambda r: r.TimeRatios("BM_MoneyText_Appended", ["BM_MoneyText_ToCharsFixedFloor"])),
    Row("CSV export of 1,000,002 rows (33 MiB), written beside the target, handed to the disk as "
        "it goes, made durable and renamed",
        lambda r: f"{r.Time('BM_ExportLargestTable')}; its formatting alone "
        f"{r.Time('BM_ExportLargestTable_FormatOnly')}; formatted and written by plain `fwrite` "
        f"{r.Time('BM_ExportLargestTable_FormatAndFwrite')}",
        lambda r: "the same bytes made beforehand, one `fwrite`, `fdatasync` and a rename: "
        f"{r.Time('BM_ExportLargestTable_FwriteSyncRenameFloor')} (one `fwrite` alone, not "
        f"durable: {r.Time('BM_ExportLargestTable_OneFwrite')})",
        lambda r: r.TimeRatios("BM_ExportLargestTable",
                               ["BM_ExportLargestTable_FwriteSyncRenameFloor"])),
    Row("printing 1,000,002 rows (14,706 A4 pages) to a PDF file through `QPrinter`, written "
        "beside the target, checked, made durable and renamed (the window shows a progress "
        "dialog that can cancel; three repetitions)",
        lambda r: f"{r.Time('BM_PrintLargestTableToPdf')}; its layout onto a recording canvas "
        f"alone {r.Time('BM_PrintLargestTable')}",
        lambda r: "the same pages with the same fonts drawn by `QPainter` onto a `QPdfWriter` over "
        f"a temporary file, every text made beforehand, one `drawText` a cell: {r.Time(PER_LINE)}",
        lambda r: r.TimeRatios("BM_PrintLargestTableToPdf", [PER_LINE])),
    Row("printing the analysis of a 30-year mortgage ($200,000 at 6.5 %, $200 extra) from the "
        "Balance Chart to a PDF file: inputs, chart and totals, then 361 schedule rows of seven "
        "columns (7 A4 pages), written as the table's print writes its file",
        lambda r: f"{r.Ms(ANALYSIS, 'analysis_ms')}; the table's own print of the same run "
        f"(6 pages, half the text) {r.Ms(ANALYSIS, 'table_ms')}",
        lambda r: "the analysis's texts and rules, recorded beforehand, drawn through the same "
        f"canvas onto a `QPdfWriter` over a temporary file: {r.Ms(ANALYSIS, 'floor_ms')}",
        lambda r: r.Ratios(ANALYSIS, "ratio_to_floor")),
]

for size in ("870/546", "1920/1080"):
    ROWS.append(
        Pair(f"`BuildSkinRegion` at {size.replace('/', ' x ')}, the frame's plain inside taken "
             "whole", f"BM_BuildSkinRegion/{size}", f"BM_BuildSkinRegion_ImageCopyFloor/{size}",
             "a plain copy of the image"))
for size in ("870/546", "1920/1080"):
    ROWS.append(
        Pair(f"full `RefreshSkin` with a new shape at {size.replace('/', ' x ')}, until painted",
             f"BM_FullRefreshSkin/{size}", f"BM_FullRefreshSkin_ShapeFloor/{size}",
             "the same window without a frame given the same shape (cut beforehand) again"))

ROWS += [
    Pair("repaint at 870 x 546 with the frame, until painted (the frame is not composed again)",
         "BM_RepaintBuiltInSkin", "BM_RepaintPlainWindow",
         "the same borderless window without a frame"),
    Pair("the same window's paint alone, drawn into an image", "BM_PaintFramedWindow",
         "BM_PaintPlainWindow", "without a frame",
         floorMore=lambda r: "; cut to the frame's shape, without a frame "
         f"{r.Time('BM_PaintPlainShapedWindow')}"),
    Pair("repaint at 870 x 546 under a skin whose every piece is refused (20000 x 20000, empty, "
         "cut, not a bitmap), until painted; no piece read", "BM_RepaintWithBadSkin",
         "BM_RepaintBuiltInSkin", "the same repaint with the built-in skin"),
    Pair("a change of skin at 870 x 546 to a skin whose \"topleft\" is a 4,096 x 4,096 bitmap "
         "(48 MiB), larger than the largest window the frame allows (3,840 x 2,160): every piece "
         "read, the frame composed, its shape cut; the corner refused from its header and the "
         "built-in one shown",
         "BM_SkinChangeLargeCorner", "BM_SkinChangeBuiltInCorner",
         "the same change to a skin with the built-in corner"),
]
for width, height, megabytes in ((2160, 2160, 13), (3840, 2160, 24)):
    ROWS.append(
        Pair(f"the same change to a skin whose \"topleft\" the frame takes, a 24-bit bitmap of "
             f"{width:,} x {height:,} ({megabytes} MiB): only the 870 x 546 part the window shows "
             "is read", f"BM_SkinChangeAcceptedCorner/{width}/{height}",
             "BM_SkinChangeBuiltInCorner", "the same change to a skin with the built-in corner"))
ROWS += [
    Opening("balance chart of the 1,000,002-row compound interest table: a new window opened on "
            "it, until painted", f"OpenTheChart/{COMPOUND}",
            lambda r: "; to one pass and a bare window made and shown drawing the points: "
            f"{RatioText(r.Median(f'OpenTheChart/{COMPOUND}', 'ratio_with_window'))}x"),
    Opening("the same chart: the window opened again after closing", f"ReopenTheChart/{COMPOUND}"),
    Opening("the 1,048,576-row mortgage table: a new chart window opened on it",
            f"OpenTheChart/{MORTGAGE}"),
    Row("the compound chart: a new run in the open chart, until painted",
        lambda r: r.Time(f"NewRunInTheOpenChart/{COMPOUND}"),
        lambda r: f"one pass over the series {r.Time(f'OnePassOverTheSeries/{COMPOUND}')} + a "
        f"bare widget drawing the reduced points {r.Time(f'DrawTheReducedPoints/{COMPOUND}')}",
        lambda r: r.TimeRatios(f"NewRunInTheOpenChart/{COMPOUND}", [
            f"OnePassOverTheSeries/{COMPOUND}", f"DrawTheReducedPoints/{COMPOUND}"])),
    Pair("the compound chart, redraw after a resize", f"RedrawAfterResize/{COMPOUND}",
         f"BareWidgetResize/{COMPOUND}", "a bare widget resized, drawing the points",
         more=lambda r: " at once; the exact redraw once the size has settled "
         f"{r.Time(f'ExactRedrawAtANewWidth/{COMPOUND}')}"),
    Row("the compound chart, peak memory of its window above the main window and its table",
        lambda r: r.Count(f"MemoryOfTheWindow/chart_largest_compound", "peak_above_MiB", 1,
                          " MiB"),
        lambda r: "a bare window of the same size: "
        f"{r.Count('MemoryOfTheWindow/bare_window_floor', 'peak_above_MiB', 1, ' MiB')}",
        lambda r: r.PairRatios("MemoryOfTheWindow/chart_largest_compound",
                               "MemoryOfTheWindow/bare_window_floor", "peak_above_MiB")),
    Row("XLSX export of the 1,000,002-row compound interest table (16 MiB), written beside the "
        "target, made durable and renamed",
        lambda r: r.Ms(WORKBOOK, "export_ms"),
        lambda r: "a bare libxlsxwriter loop in constant-memory mode writing the same numbers and "
        f"words under the same formats, made durable and renamed: {r.Ms(WORKBOOK, 'floor_ms')}",
        lambda r: r.Ratios(WORKBOOK, "ratio")),
    Row("the schedule of the credit card's 1,048,575-month run: its tab opened and scrolled to "
        "the last month, until painted", lambda r: r.Ms(SCHEDULE, "schedule_ms"),
        lambda r: "a bare `QTableView` of the same size, rows and columns over one fixed money "
        f"text a cell, reset and scrolled to its end: {r.Ms(SCHEDULE, 'floor_ms')}",
        lambda r: r.Ratios(SCHEDULE, "ratio")),
    Row("start-up to the first painted frame, in fresh processes taken in turns",
        lambda r: f"{r.Ms(STARTUP, 'program_median_ms')}, peak "
        f"{r.Count(STARTUP, 'program_peak_MiB', 1, ' MiB')}",
        lambda r: f"a bare `QWidget`: {r.Ms(STARTUP, 'bare_median_ms')}, peak "
        f"{r.Count(STARTUP, 'bare_peak_MiB', 1, ' MiB')}", lambda r: r.Ratios(STARTUP, "ratio")),
]


def NamesOf(rows):
    """The benchmarks the rows read."""
    names = Names()
    for row in rows:
        row.ours(names)
        row.floor(names)
        row.ratios(names)
    return names.names


def Filter():
    """A --benchmark_filter that selects every benchmark the table reads (their
    names hold only letters, digits, "_" and "/", nothing a regex reads)."""
    return "^(" + "|".join(sorted(NamesOf(ROWS))) + ")(/|$)"


def Cell(function, run):
    return function(run).replace("|", "\\|")


def Table(run):
    lines = ["| what | ours | floor | ours / floor: median (min–max) |", "|---|---|---|---|"]
    for row in ROWS:
        # A row none of whose benchmarks ran (a run of some rows only) is left
        # out; a row with some of them shows what is missing.
        if not any(name in run.repetitions for name in NamesOf([row])):
            continue
        try:
            ratios = Spread(row.ratios(run))
        except (Missing, ValueError, ZeroDivisionError):
            ratios = "—"
        lines.append(f"| {row.what} | {Cell(row.ours, run)} | {Cell(row.floor, run)} | {ratios} |")
    return "\n".join(lines)


def Machine(run):
    """The machine and its load when the run began."""
    model = "unknown"
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as cpuinfo:
            for line in cpuinfo:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    load = ", ".join(f"{x:.2f}" for x in run.context.get("load_avg", []))
    return (f"`nproc` {len(os.sched_getaffinity(0))}, {model}, load average at the start "
            f"{load or 'unknown'}; {run.context.get('date', '')}")


def main(arguments):
    if arguments == ["--filter"]:
        print(Filter())
        return 0
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    run = Run(arguments[0])
    print(f"Machine: {Machine(run)}")
    print()
    print(Table(run))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
