#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
# With --sanitize: the same in build-sanitize/ with AddressSanitizer and UBSan.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/install-deps.sh"
if [ "${1:-}" = "--sanitize" ]; then
  export FERNWICK_BUILD_DIR="${FERNWICK_BUILD_DIR:-$root/build-sanitize}"
  bash "$root/tools/build.sh" -DFERNWICK_SANITIZE=ON -DFERNWICK_BENCH=OFF
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
  bash "$root/tools/build.sh"
fi
build="${FERNWICK_BUILD_DIR:-$root/build}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
