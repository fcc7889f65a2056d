#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lays out the static site: the page, the compiled game, its icons and the service worker.

The version that the page and the worker carry is a hash of every file of the site, so that a
changed game is a new version. Each file also gets a gzip copy (NAME.gz) for servers that can
send it as it is (tools/web/serve.py does).
"""
import argparse
import gzip
import hashlib
import json
import os
import shutil

GAME_FILES = ["fernwick.js", "fernwick.wasm", "fernwick.data"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True, help="folder with fernwick.js, .wasm and .data")
    ap.add_argument("--page", required=True, help="tools/web/site")
    ap.add_argument("--icons", required=True, help="folder with 192.png and 512.png")
    ap.add_argument("--out", required=True)
    a = ap.parse_args()

    if os.path.isdir(a.out):
        shutil.rmtree(a.out)
    os.makedirs(os.path.join(a.out, "icons"))
    for name in GAME_FILES:
        shutil.copyfile(os.path.join(a.game, name), os.path.join(a.out, name))
    shutil.copyfile(os.path.join(a.page, "manifest.webmanifest"), os.path.join(a.out, "manifest.webmanifest"))
    for size in (192, 512):
        shutil.copyfile(os.path.join(a.icons, f"{size}.png"), os.path.join(a.out, "icons", f"icon-{size}.png"))

    with open(os.path.join(a.page, "index.html"), encoding="utf-8") as f:
        page = f.read()
    with open(os.path.join(a.page, "sw.js"), encoding="utf-8") as f:
        worker = f.read()

    h = hashlib.sha256()
    kept = sorted(os.path.relpath(os.path.join(d, n), a.out) for d, _, ns in os.walk(a.out) for n in ns)
    for rel in kept:
        h.update(rel.encode())
        with open(os.path.join(a.out, rel), "rb") as f:
            h.update(f.read())
    h.update(page.encode())
    h.update(worker.encode())
    version = h.hexdigest()[:16]

    page = page.replace("@VERSION@", version)
    with open(os.path.join(a.out, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    files = ["./", "manifest.webmanifest", "icons/icon-192.png", "icons/icon-512.png"]
    files += [f"{name}?v={version}" for name in GAME_FILES]
    worker = worker.replace("'@VERSION@'", json.dumps(version)).replace("@FILES@", json.dumps(files))
    with open(os.path.join(a.out, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    with open(os.path.join(a.out, "version.txt"), "w") as f:
        f.write(version + "\n")

    total = 0
    for d, _, ns in os.walk(a.out):
        for n in ns:
            path = os.path.join(d, n)
            with open(path, "rb") as f:
                data = gzip.compress(f.read(), 9, mtime=0)
            with open(path + ".gz", "wb") as f:
                f.write(data)
            total += len(data)
    print(f"web: site version {version}, {total / 1e6:.2f} MB gzip-compressed")


if __name__ == "__main__":
    main()
