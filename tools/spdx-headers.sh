#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line "SPDX-License-Identifier: GPL-3.0-or-later" at the top of every source
# file of the project that lacks one (after a "#!" line), in the file's own comment style.
#   bash tools/spdx-headers.sh          add the line where it is missing
#   bash tools/spdx-headers.sh --check  list the files without it; status 1 when there are any
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
check=0
[ "${1:-}" = "--check" ] && check=1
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
done < <(git ls-files -z -- '*.cpp' '*.h' '*.c' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' '*.6')
[ $check -eq 1 ] && exit $missing
exit 0
