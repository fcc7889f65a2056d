#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the browser's play-through screenshots beside the desktop's, one PNG per step, to look at.

    /usr/bin/python3 tools/web/side_by_side.py DESKTOP_SHOTS BROWSER_SHOTS OUT

DESKTOP_SHOTS: build/playthrough/phone/shots (ctest -R PlayThrough.EveryGameToItsResultsAndHome.phone);
BROWSER_SHOTS: build/web/playthrough/shots (ctest -L web -R Web.playthrough). Each OUT/NAME.png
holds the desktop's screen on the left, the browser's in the middle and, on the right, where
they differ (black where they are alike). Prints how much of each pair differs. Uses Debian's
Pillow (python3-pil, which tools/web/install-deps.sh installs).
"""
import os
import sys

from PIL import Image, ImageChops, ImageDraw

GAP = 12
CAPTION = 28


def pair(desktop, browser, name):
    a = Image.open(desktop).convert("RGB")
    b = Image.open(browser).convert("RGB")
    if b.size != a.size:
        b = b.resize(a.size)
    diff = ImageChops.difference(a, b)
    # Where any channel differs by more than a little: a marked pixel.
    mask = diff.convert("L").point(lambda v: 255 if v > 24 else 0)
    changed = sum(1 for v in mask.getdata() if v) / (a.width * a.height)
    shown = Image.new("RGB", a.size)
    shown.paste(Image.new("RGB", a.size, (255, 40, 200)), mask=mask)
    w, h = a.width, a.height
    out = Image.new("RGB", (3 * w + 2 * GAP, h + CAPTION), (255, 255, 255))
    for i, (im, title) in enumerate(((a, "desktop"), (b, "browser"), (shown, f"differs: {changed:.1%}"))):
        out.paste(im, (i * (w + GAP), CAPTION))
        ImageDraw.Draw(out).text((i * (w + GAP) + 8, 6), f"{name}  {title}", fill=(0, 0, 0))
    return out, changed


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    desktop, browser, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    names = sorted(n for n in os.listdir(desktop) if n.endswith(".png"))
    missing = 0
    for n in names:
        if not os.path.exists(os.path.join(browser, n)):
            print(f"{n}: no browser screenshot")
            missing += 1
            continue
        image, changed = pair(os.path.join(desktop, n), os.path.join(browser, n), n[:-4])
        image.save(os.path.join(out, n))
        print(f"{n}: {changed:.1%} of the screen differs")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
