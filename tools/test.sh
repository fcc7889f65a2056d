#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test through CTest.
# With --sanitize: the same in build-sanitize/ with AddressSanitizer and UBSan.
# With --thread: the play-through (label tsan) in build-thread/ with ThreadSanitizer; only the
# program and the word table tool are built there.
# With --web: builds the browser version (tools/web/build.sh) and runs its tests in headless
# Chromium (the label web, which the other runs leave out).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/install-deps.sh"
ctest_args=(-LE web)
case "${1:-}" in
  --sanitize)
    export FERNWICK_BUILD_DIR="${FERNWICK_BUILD_DIR:-$root/build-sanitize}"
    bash "$root/tools/build.sh" -DFERNWICK_SANITIZE=ON -DFERNWICK_BENCH=OFF
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ;;
  --thread)
    export FERNWICK_BUILD_DIR="${FERNWICK_BUILD_DIR:-$root/build-thread}"
    cmake -S "$root" -B "$FERNWICK_BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFERNWICK_SANITIZE_THREAD=ON \
      -DFERNWICK_BENCH=OFF >/dev/null
    cmake --build "$FERNWICK_BUILD_DIR" -j "$(nproc 2>/dev/null || echo 2)" --target fernwick fernwick-worddb
    ctest_args=(-L tsan)
    ;;
  --web)
    bash "$root/tools/web/build.sh"
    bash "$root/tools/build.sh"
    # A browser test that loses a race with the page's service worker is run again, up to three
    # times in all; a fault of the game fails every time.
    ctest_args=(-L web --repeat until-pass:3)
    ;;
  "") bash "$root/tools/build.sh" ;;
  *)
    echo "usage: $0 [--sanitize | --thread | --web]" >&2
    exit 2
    ;;
esac
build="${FERNWICK_BUILD_DIR:-$root/build}"
# The tests get a temporary folder of their own, which must be empty again when they end: every
# test removes what it makes.
tmp="$build/test-tmp"
rm -rf "$tmp"
mkdir -p "$tmp"
status=0
TMPDIR="$tmp" TEST_TMPDIR="$tmp" ctest --test-dir "$build" --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" \
  "${ctest_args[@]}" || status=$?
left="$(find "$tmp" -mindepth 1 -maxdepth 1 | sort)"
if [ -n "$left" ]; then
  echo "The tests left these behind in the temporary folder:" >&2
  printf '%s\n' "$left" | sed 's/^/  /' >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
