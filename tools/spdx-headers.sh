#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line "SPDX-License-Identifier: GPL-3.0-or-later" at the top of every source
# file of the project that lacks one (after a "#!" line), in the file's own comment style.
#   bash tools/spdx-headers.sh [ROOT]          add the line where it is missing
#   bash tools/spdx-headers.sh --check [ROOT]  list the files without it; status 1 when there are any
# ROOT is the tree (default: this project's). In a git checkout the files are git's, with the new
# ones not yet added (but not the ignored ones); elsewhere (an unpacked copy) the tree is walked,
# without its build folders.
set -euo pipefail
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
root="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
cd "$root"
patterns=('*.cpp' '*.h' '*.c' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' '*.6')
sources() {
  if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
    git ls-files -z --cached --others --exclude-standard -- "${patterns[@]}"
  else
    find . -mindepth 1 \( -name '.*' -o -name 'build*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \
      -o -name '*.sh' -o -name '*.py' -o -name '*.cmake' -o -name CMakeLists.txt -o -name '*.6' \) -printf '%P\0'
  fi
}
tag="SPDX-License-Identifier: GPL-3.0-or-later"
missing=0
while IFS= read -r -d '' file; do
  head -n 3 "$file" | grep -q "SPDX-License-Identifier:" && continue
  missing=1
  if [ $check -eq 1 ]; then
    echo "$file"
    continue
  fi
  case "$file" in
    *.cpp|*.h|*.c) line="// $tag" ;;
    *.6) line=".\\\" $tag" ;;
    *) line="# $tag" ;;
  esac
  tmp="$(mktemp)"
  if head -n 1 "$file" | grep -q '^#!'; then
    { head -n 1 "$file"; echo "$line"; tail -n +2 "$file"; } >"$tmp"
  else
    { echo "$line"; cat "$file"; } >"$tmp"
  fi
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
done < <(sources | sort -zu)
if [ $check -eq 1 ] && [ $missing -eq 1 ]; then
  echo "spdx-headers: these files lack the line \"$tag\" in their first three lines" \
    "(bash tools/spdx-headers.sh adds it)" >&2
  exit 1
fi
exit 0
