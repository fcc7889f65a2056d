#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails (status 1) when a C++ file of the source tree differs from .clang-format, and lists it.
# The formatter is pinned: Debian's clang-format-14, which tools/install-deps.sh installs.
# Works on any tree (a git checkout or an unpacked copy): the files are found by walking it.
set -euo pipefail
root="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
formatter="${CLANG_FORMAT:-clang-format-14}"
if ! command -v "$formatter" >/dev/null; then
  echo "check-format: $formatter is missing (bash tools/install-deps.sh installs it)" >&2
  exit 1
fi
cd "$root"
mapfile -d '' files < <(find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
# One run over every file; the formatter names each file that differs in its messages.
status=0
report="$("$formatter" --style=file --dry-run -Werror "${files[@]}" 2>&1)" || status=$?
if [ "$status" -eq 0 ]; then
  echo "check-format: ${#files[@]} files formatted"
  exit 0
fi
mapfile -t bad < <(printf '%s\n' "$report" |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#bad[@]} -eq 0 ]; then
  printf '%s\n' "$report" >&2
  echo "check-format: $formatter failed (status $status)" >&2
  exit 1
fi
if [ ${#bad[@]} -gt 0 ]; then
  echo "Not formatted (run: $formatter -i FILE):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
