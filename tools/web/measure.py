#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the browser build in headless Chromium as a phone (540x960, touch):

  - navigation to the first drawn frame of the home screen (Info), on a first visit and on a
    visit served by the offline copy;
  - the time inside the main-loop callback of each game's play screen during the play-through
    (median and 95th percentile, from the page's own performance.now()).

  python3 tools/web/measure.py build-web/site build/package/fernwick build/tools/fernwick-worddb

The transfer size is printed by tools/web/build.sh (the sum of the gzip-compressed files).
"""
import argparse
import os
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


def pct(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(round(p / 100 * (len(values) - 1))))]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("program")
    ap.add_argument("worddb")
    a = ap.parse_args()
    args = argparse.Namespace(work=tempfile.mkdtemp(prefix="fernwick-measure-"), program=a.program, worddb=a.worddb)
    server = web_test.Server(a.site)
    try:
        with Browser() as b:
            page = web_test.open_game(b, server.url, None)
            cold = page.wait_for("window.fernwick && fernwick.firstFrame", timeout=60)
            page.wait_for("navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active && "
                          "r.active.state === 'activated'))", timeout=120)
            page.close()
            again = web_test.open_game(b, server.url, None)
            cached = again.wait_for("window.fernwick && fernwick.firstFrame", timeout=60)
            again.close()
        print(f"first frame of Info: {cold:.0f} ms on a first visit, {cached:.0f} ms from the offline copy")
        with Browser() as b:
            lines = web_test.script_lines()
            page = web_test.open_game(b, server.url, {"files": web_test.data_folder(args), "seed": 1, "fixedFps": 60,
                                                      "input": "\n".join(lines) + "\n"})
            page.wait_for("window.fernwick && fernwick.ended", timeout=900)
            times = page.eval("fernwick.frameTimes")
        for name, (first, last) in PLAY.items():
            t = times[first - 1:last]
            print(f"{name}: frames {first}-{last}, median {statistics.median(t):.2f} ms, "
                  f"95th percentile {pct(t, 95):.2f} ms, max {max(t):.1f} ms")
    finally:
        server.stop()


if __name__ == "__main__":
    main()
