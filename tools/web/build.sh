#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser version of the game into build-web/site/ (or $FERNWICK_WEB_DIR/site): a
# static site with the page, the compiled game, its packed assets, the web app manifest, icons
# and the offline service worker. The libraries come from Debian's source packages, built once
# into ${XDG_CACHE_HOME:-~/.cache}/fernwick-web ($FW_WEB_CACHE) and reused. The word archive,
# sounds and icons come from the desktop build in build/ ($FERNWICK_BUILD_DIR), made here if
# missing. Extra arguments go to CMake's configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/tools/web"
. "$here/env.sh"
out="${FERNWICK_WEB_DIR:-$root/build-web}"
desktop="${FERNWICK_BUILD_DIR:-$root/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

bash "$here/install-deps.sh"
bash "$here/fetch-sources.sh"
bash "$here/build-libs.sh"

# What the desktop build generates (the word archive, sounds, the icon rasters) is the same for
# the browser: take it from there.
if [ ! -f "$desktop/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$desktop" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$desktop" -j "$jobs" --target fw_word_db fw_assets fw_icons

cmake -S "$root" -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$FW_EMSCRIPTEN_TOOLCHAIN" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" \
  -DFERNWICK_TESTS=OFF -DFERNWICK_BENCH=OFF -DFERNWICK_WEB_PREFIX="$FW_WEB_PREFIX" \
  -DFERNWICK_WEB_ASSETS="$desktop/package/assets" "$@" >/dev/null
cmake --build "$out/cmake" -j "$jobs" --target fernwick

mkdir -p "$out/icons"
"$desktop/tools/fernwick-icongen" "$root/packaging/linux/fernwick.svg" "$out/icons" 192 512
python3 "$here/make_site.py" --game "$out/cmake/package" --page "$here/site" --icons "$out/icons" \
  --out "$out/site"
echo "web: the site is in $out/site (serve it with tools/web/serve.sh)"
