#!/usr/bin/env python3
"""The performance goals and how each is measured, in one place, and the run
that prints each benchmark's figure beside its goal and the goal's verdict:

    benchmark | figure | goal | verdict

Each goal names the benchmark program, the cases it reads, the figure (a
counter, a case's time, or the ratio of two cases' times), the bound and how
the program is run so that its verdict holds on a loaded machine: on cores of
its own (taskset) and with repetitions, the figure their median (min and max
beside it). A goal measured beside a baseline reads both in the same run.

Called by scripts/vantor-bench --goals with the folder of the benchmark
programs; VANTOR_BENCH_CORES names the cores (default: the last two), and
VANTOR_BENCH_GOALS a regular expression of the goals' names to run.
A machine's load can double a ratio measured beside a baseline: read the
table with the load it prints, and run it on a quiet machine for a verdict
to go by.
"""

import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

# How each program is run for its goals: the cases it runs and how many
# times (repetitions; a case that fixes its own iterations runs them in each).
PROGRAMS = {
    "KVNetCoreBench": ("BM_RouterBesideBareQueue", 5),
    "HomeMeteringBench": ("BM_HomeScreenWithMetersMoving", 3),
    "IdleBench": ("BM_IdleMainTab/|BM_IdleTouchScreenEnlarged|BM_IdleWindowedTouchScreen", 3),
    "QuitBench": ("BM_Quit", 5),
    "StartupBench": ("BM_StartupToHomeShown|BM_FirstOpeningAtRest/.*/1/|BM_StartupToAtRestAtHome/", 1),
    "ScreenChangeBench": ("BM_KeyToPaintedScreenEveryScreenAhead", 1),
    "KVNetTransportBench": ("BM_KVNetRoundTripBesideRaw", 5),
    "ValueControlsBench": ("BM_ValueControlsBeside", 5),
    "ShowBench": ("BM_ShowFileManager_StoreShowOfStoredScenes/0/", 5),
}

# name, program, figure, bound, cores, unit
#   figure: ("counter", case regex, counter name, scale)
#           ("time", case regex)                        -- the case's time
#           ("ratio", case regex, baseline case regex)  -- time over time
#   bound: (comparison, value); over several matching cases the worst counts.
#   cores: how many cores of its own the program runs on.
# A ratio of two cases run one after the other (not paired, iteration by
# iteration, in one case) swings with the load between them: those goals need
# a quiet machine, and the table says so beside their figure. The router is
# paired with the bare queue burst for burst. The bare queue ran at one of two
# speeds from one build or run to the next (58 or 85-90 ns an item) with the
# address it was made at, until its hot words got lines of their own; both
# sides still follow where the host puts the two cores of the virtual machine
# (a cache line's round trip between them 50-120 ns on one core complex,
# 330-410 ns across two, and the host moves them within seconds), which the
# case gives as "cores_round_trip_ns" beside the ratio: its ratio needs a
# quiet machine too. The value controls' forms
# are paired with their baselines tick for tick: a busy loop on each of their
# cores moved the 200-control form's figure by 7 to 13 per cent (where the
# ratio of the cases run one after the other moved by up to a quarter), the
# 800-control form's by a sixth: its ten-millisecond tick is cut by the other
# programs' turns on its core more often than the baseline's, each time
# finding less of its window and pictures in the caches. The 800-control
# form's own tick also varies by a fifth or more from one run (one form built)
# to the next even on a quiet machine, which pairing does not take out. Each
# side ticks once in a 20 ms period and rests for the rest of it, as the
# program ticks a form: ticked twice back to back, the smaller form would find
# its window and pictures still in the caches far more often than the larger
# (its tick a quarter cheaper, the larger's a tenth), which the program never
# gives either, and taking turns at going first would tick each side four
# times in a row every other iteration (two kinds of iteration, with ratios
# near 4 and near 6). And its ratio is bound by the shared last-level cache:
# with that cache to itself the larger form keeps its window (8 MB, repainted
# whole each tick) and pictures there from tick to tick as the smaller form
# does (2 MB); where other programs hold most of it, only the smaller one's
# still fit, and the ratio climbs with the load (pairing takes out the other
# programs' time, not their use of the cache). Its goal needs a quiet machine,
# its five runs' range read beside the median.
# Goals whose verdict needs a quiet machine, and why.
QUIET = {
    "registry router beside a bare queue": "both hand-offs follow where the host puts the two cores",
    "value controls, 800 beside 200": "bound by the shared last-level cache",
}
GOALS = [
    ("registry router beside a bare queue", "KVNetCoreBench",
     ("counter", r"BM_RouterBesideBareQueue/", "ratio", 1.0), ("<=", 1.5), 2, "x"),
    ("home meters: GUI share of a 20 ms tick", "HomeMeteringBench",
     ("counter", r"BM_HomeScreenWithMetersMoving", "tick_share", 100.0), ("<", 10.0), 2, "%"),
    ("idle at home, offscreen (Main tab)", "IdleBench",
     ("counter", r"BM_IdleMainTab/", "cpu_percent", 1.0), ("<=", 2.0), 2, "%"),
    ("idle at home, offscreen (touch screen enlarged)", "IdleBench",
     ("counter", r"BM_IdleTouchScreenEnlarged", "cpu_percent", 1.0), ("<=", 2.0), 2, "%"),
    ("idle at home, offscreen (windowed touch screen)", "IdleBench",
     ("counter", r"BM_IdleWindowedTouchScreen", "cpu_percent", 1.0), ("<=", 2.0), 2, "%"),
    ("quit by SIGTERM, to the process gone", "QuitBench",
     ("counter", r"BM_QuitBySigterm", "quit_ms", 1.0), ("<=", 500.0), 2, "ms"),
    ("quit by closing the main window, to the process gone", "QuitBench",
     ("counter", r"BM_QuitByClosingTheWindow", "quit_ms", 1.0), ("<=", 300.0), 2, "ms"),
    ("start to the home screen shown", "StartupBench",
     ("time", r"BM_StartupToHomeShown"), ("<=", 450.0), 2, "ms"),
    ("first opening of every screen built ahead (slowest)", "StartupBench",
     ("time", r"BM_FirstOpeningAtRest/\d+/1/"), ("<=", 12.0), 2, "ms"),
    ("building ahead: longest hold of the GUI thread", "ScreenChangeBench",
     ("counter", r"BM_KeyToPaintedScreenEveryScreenAhead", "ahead_longest_block_ms", 1.0), ("<=", 50.0), 2, "ms"),
    ("KVNet round trip beside raw TCP, two cores", "KVNetTransportBench",
     ("counter", r"BM_KVNetRoundTripBesideRaw", "ratio", 1.0), ("<=", 1.2), 2, "x"),
    ("KVNet round trip beside raw TCP, one core", "KVNetTransportBench",
     ("counter", r"BM_KVNetRoundTripBesideRaw", "ratio", 1.0), ("<=", 1.5), 1, "x"),
    ("value controls, 200, beside plain readouts", "ValueControlsBench",
     ("counter", r"BM_ValueControlsBesidePlainReadouts/", "ratio", 1.0), ("<=", 3.0), 2, "x"),
    ("value controls, 800 beside 200", "ValueControlsBench",
     ("counter", r"BM_ValueControlsBesideSmallerForm/800/", "ratio", 1.0), ("<=", 4.5), 2, "x"),
    ("resident at home, every screen built ahead", "StartupBench",
     ("counter", r"BM_StartupToAtRestAtHome/", "rss_KiB", 1024.0 / 1e6), ("<", 250.0), 2, "MB"),
    ("resident at home (later goal)", "StartupBench",
     ("counter", r"BM_StartupToAtRestAtHome/", "rss_KiB", 1024.0 / 1e6), ("<", 150.0), 2, "MB"),
    ("an empty show's store", "ShowBench",
     ("counter", r"BM_ShowFileManager_StoreShowOfStoredScenes/0/", "store_ms", 1.0), ("<=", 100.0), 2, "ms"),
]


def default_cores(count):
    cpus = sorted(os.sched_getaffinity(0))
    return ",".join(str(c) for c in cpus[-count:])


def run(folder, program, case_filter, cores, repetitions):
    """The runs of the program's matching cases: name -> list of runs."""
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as out:
        path = out.name
    command = [os.path.join(folder, program), "--benchmark_filter=" + case_filter,
               "--benchmark_out_format=json", "--benchmark_out=" + path,
               "--benchmark_repetitions=%d" % repetitions]
    command = ["taskset", "-c", cores] + command
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    runs = {}
    try:
        with open(path) as handle:
            data = json.load(handle)
    except (OSError, ValueError):
        return runs
    finally:
        os.unlink(path)
    for entry in data.get("benchmarks", []):
        if entry.get("run_type") == "aggregate" or entry.get("error_occurred"):
            continue
        runs.setdefault(entry.get("run_name", entry["name"]), []).append(entry)
    return runs


def times(entries):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    return [e["real_time"] * scale.get(e.get("time_unit", "ns"), 1e-6) for e in entries]


def figures(goal, runs):
    """The figure's values over the repetitions, the worst case's; None when absent."""
    kind = goal[2]
    candidates = []
    for name, entries in runs.items():
        if kind[0] == "counter" and re.search(kind[1], name + "/"):
            values = [e[kind[2]] * kind[3] for e in entries if kind[2] in e]
            if values:
                candidates.append(values)
        elif kind[0] == "time" and re.search(kind[1], name + "/"):
            candidates.append(times(entries))
        elif kind[0] == "ratio":
            match = re.search(kind[1], name + "/")
            if not match:
                continue
            baseline_pattern = kind[2].format(*match.groups())
            for other, baseline in runs.items():
                if re.fullmatch(baseline_pattern + "(/.*)?", other):
                    mine, theirs = times(entries), times(baseline)
                    count = min(len(mine), len(theirs))
                    candidates.append([mine[i] / theirs[i] for i in range(count) if theirs[i] > 0])
    candidates = [c for c in candidates if c]
    if not candidates:
        return None
    comparison = goal[3][0]
    # The worst case of several: the largest figure against an upper bound.
    return max(candidates, key=statistics.median) if comparison in ("<", "<=") else min(candidates, key=statistics.median)


def verdict(value, bound):
    comparison, limit = bound
    return {"<": value < limit, "<=": value <= limit, ">": value > limit, ">=": value >= limit}[comparison]


def main():
    folder = sys.argv[1]
    wanted = re.compile(os.environ.get("VANTOR_BENCH_GOALS", "."))
    load = os.getloadavg()
    print("Load average %.2f %.2f %.2f on %d cores" % (load[0], load[1], load[2], os.cpu_count()))
    print("benchmark | figure | goal | verdict")
    print("--- | --- | --- | ---")
    cache = {}
    failed = False
    for goal in GOALS:
        name, program, _, bound, core_count, unit = goal
        if not wanted.search(name):
            continue
        case_filter, repetitions = PROGRAMS[program]
        cores = os.environ.get("VANTOR_BENCH_CORES") or default_cores(core_count)
        cores = ",".join(cores.split(",")[:core_count])
        key = (program, cores)
        if key not in cache:
            # The load while the program ran, its start's and end's: the
            # table's first line tells only the load before the first.
            before = os.getloadavg()[0]
            runs = run(folder, program, case_filter, cores, repetitions) if os.path.exists(
                os.path.join(folder, program)) else {}
            cache[key] = (runs, before, os.getloadavg()[0])
        runs, load_before, load_after = cache[key]
        values = figures(goal, runs)
        how = "%s, cores %s, %d run%s, load %.1f to %.1f%s" % (
            program, cores, repetitions, "s" if repetitions > 1 else "", load_before, load_after,
            ", needs a quiet machine: %s" % QUIET[name] if name in QUIET else "")
        goal_text = "%s %g %s" % (bound[0], bound[1], unit)
        if values is None:
            print("%s (%s) | none | %s | no figure" % (name, how, goal_text))
            failed = True
            continue
        median = statistics.median(values)
        figure = "%.3g %s" % (median, unit)
        if len(values) > 1:
            figure += " (%.3g to %.3g)" % (min(values), max(values))
        met = verdict(median, bound)
        failed = failed or not met
        print("%s (%s) | %s | %s | %s" % (name, how, figure, goal_text, "met" if met else "NOT MET"))
        sys.stdout.flush()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
