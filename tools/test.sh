#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
# With --sanitize: the same in build-sanitize/ with AddressSanitizer and UBSan.
# With --web: builds the browser version (tools/web/build.sh) and runs its tests in headless
# Chromium (the CTest label "web", which the other runs leave out).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/install-deps.sh"
if [ "${1:-}" = "--web" ]; then
  bash "$root/tools/web/build.sh"
  bash "$root/tools/build.sh"
  build="${FERNWICK_BUILD_DIR:-$root/build}"
  exec ctest --test-dir "$build" --output-on-failure -L web
fi
if [ "${1:-}" = "--sanitize" ]; then
  export FERNWICK_BUILD_DIR="${FERNWICK_BUILD_DIR:-$root/build-sanitize}"
  bash "$root/tools/build.sh" -DFERNWICK_SANITIZE=ON -DFERNWICK_BENCH=OFF
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
  bash "$root/tools/build.sh"
fi
build="${FERNWICK_BUILD_DIR:-$root/build}"
ctest --test-dir "$build" --output-on-failure -LE web -j "$(nproc 2>/dev/null || echo 2)"
