#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second tab of the game, waiting for the first one to go, starts from the data folder as the
first tab last saved it, not from a copy read while the first tab was still playing.

    python3 handover_test.py --site build-web/site --program build/package/fernwick \
        --worddb build/tools/fernwick-worddb --work DIR
"""
import argparse
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from cdp import Browser  # noqa: E402
from web_test import Failure, Server, check, data_folder, open_game  # noqa: E402

MARK = "/data/handover.txt"


def handover(args, browser, url):
    first = open_game(browser, url, {"files": data_folder(args)})
    first.wait_for("window.fernwick && fernwick.firstFrame && fernwick.savedAll()", timeout=60)
    second = open_game(browser, url, None)
    second.wait_for("window.fernwick && fernwick.elsewhere", timeout=60)
    # The first tab changes its folder while the second one waits, and saves the change.
    first.eval("FS.writeFile(%r, 'saved by the first tab'), true" % MARK)
    first.wait_for("fernwick.changes > 0 && fernwick.savedAll()", timeout=60)
    first.close()
    second.wait_for("!fernwick.elsewhere && fernwick.firstFrame", timeout=60)
    check(second.eval("FS.analyzePath(%r).exists" % MARK),
          "the second tab started from a data folder older than the first tab's last save")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--site", required=True)
    ap.add_argument("--program", required=True)
    ap.add_argument("--worddb", required=True)
    ap.add_argument("--work", required=True)
    args = ap.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    server = Server(args.site)
    try:
        with Browser() as browser:
            handover(args, browser, server.url)
    except Failure as e:
        print("FAILED:", e)
        return 1
    finally:
        server.stop()
    print("the second tab started from the first tab's last save")
    return 0


if __name__ == "__main__":
    sys.exit(main())
