#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the browser build in headless Chromium as a phone (540x960, touch):

  - navigation to the first drawn frame of the home screen (Info), on a first visit and on a
    visit served by the offline copy, with the steps of the loading path in between (the
    files' transfers from the page's resource timing, and the page's own marks: the module
    compiled and instantiated, the data folder read, main() called and returned, the first
    main-loop callback);
  - the time inside the main-loop callback of each game's play screen during the play-through
    (median and 95th percentile, from the page's own performance.now()), and the frames over
    the budget with the script's step at or before each.

  python3 tools/web/measure.py build-web/site build/package/fernwick build/tools/fernwick-worddb \
      [--runs N] [--frame-runs N] [--no-frames]

Each figure is the median of its runs (the machine is shared). The transfer size is printed by
tools/web/build.sh (the sum of the gzip-compressed files).
"""
import argparse
import os
import re
import statistics
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import web_test  # noqa: E402
from cdp import Browser  # noqa: E402

# The frames of each game's play screen in tests/playthrough/playthrough.txt.
PLAY = {"meaning (play_SPDD)": (170, 600), "spelling (vhtt-play)": (1074, 2216),
        "pig quiz (play_CHRR)": (2382, 2927), "word board (PlayKNTT)": (3088, 3488)}
BUDGET_MS = 4.0

# The page's steps, in loading order, as (what, JS giving its time in ms from navigation).
TIMELINE = """(() => {
  const t = {};
  for (const r of performance.getEntriesByType('resource')) {
    const name = r.name.replace(/^.*\\//, '').replace(/\\?.*$/, '');
    if (/^fernwick\\.(js|wasm|data)$/.test(name)) {
      t[name + ' requested'] = r.startTime;
      t[name + ' received'] = r.responseEnd;
    }
  }
  for (const m of performance.getEntriesByType('mark'))
    if (m.name.startsWith('fw-')) t[m.name.slice(3)] = m.startTime;
  return t;
})()"""


def pct(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(round(p / 100 * (len(values) - 1))))]


def load_once(server):
    """(cold, cached): first frame times and timelines of a first visit and of the next one."""
    with Browser() as b:
        page = web_test.open_game(b, server.url, None)
        cold = page.wait_for("window.fernwick && fernwick.firstFrame", timeout=60)
        cold_steps = page.eval(TIMELINE)
        page.wait_for("navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active && "
                      "r.active.state === 'activated'))", timeout=120)
        # The first visit's pictures are in the picture cache (a page that has none goes on at once).
        page.wait_for("fernwick.picturesSaved === fernwick.pictureChanges || fernwick.pictureChanges === undefined",
                      timeout=60)
        page.close()
        again = web_test.open_game(b, server.url, None)
        cached = again.wait_for("window.fernwick && fernwick.firstFrame", timeout=60)
        cached_steps = again.eval(TIMELINE)
        again.close()
    return (cold, cold_steps), (cached, cached_steps)


def print_timeline(title, runs):
    firsts = [r[0] for r in runs]
    print(f"first frame of Info, {title}: median {statistics.median(firsts):.0f} ms "
          f"(runs: {', '.join(f'{f:.0f}' for f in firsts)})")
    names = {}
    for _, steps in runs:
        for name, t in steps.items():
            names.setdefault(name, []).append(t)
    for name, ts in sorted(names.items(), key=lambda kv: statistics.median(kv[1])):
        print(f"  {statistics.median(ts):7.0f} ms  {name}")


def script_steps(lines):
    """{frame: [steps of the input script at that frame]}."""
    steps = {}
    for line in lines:
        m = re.match(r"^(\d+) (.*)$", line)
        if m:
            steps.setdefault(int(m.group(1)), []).append(m.group(2))
    return steps


def frames_once(server, work, program, worddb):
    args = argparse.Namespace(work=work, program=program, worddb=worddb)
    with Browser() as b:
        lines = web_test.script_lines()
        page = web_test.open_game(b, server.url, {"files": web_test.data_folder(args), "seed": 1, "fixedFps": 60,
                                                  "input": "\n".join(lines) + "\n"})
        page.wait_for("window.fernwick && fernwick.ended", timeout=900)
        return page.eval("fernwick.frameTimes")


def print_frames(runs):
    steps = script_steps(web_test.script_lines())
    for name, (first, last) in PLAY.items():
        per_run = [times[first - 1:last] for times in runs]
        medians = [statistics.median(t) for t in per_run]
        p95s = [pct(t, 95) for t in per_run]
        print(f"{name}: frames {first}-{last}, median {statistics.median(medians):.2f} ms, "
              f"95th percentile {statistics.median(p95s):.2f} ms (runs: {', '.join(f'{p:.2f}' for p in p95s)}), "
              f"max {statistics.median(max(t) for t in per_run):.1f} ms")
        # Frames over the budget in most runs, with what the script did at or just before them.
        over = {}
        for t in per_run:
            for i, ms in enumerate(t):
                if ms > BUDGET_MS:
                    over.setdefault(first + i, []).append(ms)
        often = sorted(f for f, ms in over.items() if len(ms) * 2 > len(runs))
        print(f"  {sum(len(ms) for ms in over.values()) / len(runs):.0f} frames a run over {BUDGET_MS:g} ms, "
              f"{len(often)} of them in most runs")
        for f in often:
            before = max((s for s in steps if s <= f), default=None)
            what = "; ".join(steps[before]) if before is not None else ""
            print(f"    frame {f}: {statistics.median(over[f]):.1f} ms  (at {before}: {what})")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("program")
    ap.add_argument("worddb")
    ap.add_argument("--runs", type=int, default=3, help="first visits measured (each in a new profile)")
    ap.add_argument("--frame-runs", type=int, default=1, help="play-throughs timed")
    ap.add_argument("--no-frames", action="store_true", help="only the first frame of Info")
    a = ap.parse_args()
    server = web_test.Server(a.site)
    try:
        loads = [load_once(server) for _ in range(a.runs)]
        print_timeline("first visit", [cold for cold, _ in loads])
        print_timeline("from the offline copy", [cached for _, cached in loads])
        if not a.no_frames:
            work = tempfile.mkdtemp(prefix="fernwick-measure-")
            print_frames([frames_once(server, work, a.program, a.worddb) for _ in range(a.frame_runs)])
    finally:
        server.stop()


if __name__ == "__main__":
    main()
