#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the browser build (build-web/site, or the folder given) on 127.0.0.1 and prints the
# address. --port N picks the port (default 8540; 0: any free one).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
site="${FERNWICK_WEB_DIR:-$root/build-web}/site"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then site="$1"; shift; fi
[ -f "$site/index.html" ] || { echo "no site in $site: run tools/web/build.sh" >&2; exit 1; }
exec python3 "$root/tools/web/serve.py" "$site" "$@"
