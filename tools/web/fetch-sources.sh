#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches and unpacks Debian's source packages of the libraries that the browser build links,
# into $FW_WEB_CACHE/src/<package>/. The system's apt configuration is left alone: apt reads a
# private sources file and keeps its lists in the cache. A package already unpacked is skipped.
set -euo pipefail
cache="${FW_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fernwick-web}"
mkdir -p "$cache/apt/lists/partial" "$cache/src"

# The same Debian archive, suite and keyring as the system's own sources, for deb-src.
. /etc/os-release
suite="${VERSION_CODENAME:-bookworm}"
cat > "$cache/apt/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main
LIST
apt_opts=(-o "Dir::Etc::sourcelist=$cache/apt/sources.list" -o Dir::Etc::sourceparts=/nonexistent
  -o "Dir::State::Lists=$cache/apt/lists" -o APT::Sandbox::User=root)

packages=("$@")
if [ ${#packages[@]} -eq 0 ]; then
  packages=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer
    sqlite3 sqlitecpp libzip utf8proc nlohmann-json3 flite)
fi

todo=()
for p in "${packages[@]}"; do
  [ -f "$cache/src/$p/.unpacked" ] || todo+=("$p")
done
[ ${#todo[@]} -eq 0 ] && exit 0

if [ -z "$(ls "$cache/apt/lists" 2>/dev/null | grep -v partial)" ] ||
  [ -n "$(find "$cache/apt/lists" -maxdepth 1 -name '*Sources*' -mtime +7)" ]; then
  apt-get "${apt_opts[@]}" -qq update
fi

for p in "${todo[@]}"; do
  dir="$cache/src/$p"
  rm -rf "$dir" && mkdir -p "$dir/dl"
  if (cd "$dir/dl" && apt-get "${apt_opts[@]}" -qq source --download-only "$p"); then
    dsc="$(ls "$dir"/dl/*.dsc | head -n1)"
    (cd "$dir" && dpkg-source -x "$dsc" tree >/dev/null)
  else
    # The mirror lacks a part of the package (seen: flite's debian.tar.xz). The upstream
    # tarball still comes from Debian: check it against the .dsc's checksum and use it unpatched.
    dsc="$(ls "$dir"/dl/*.dsc 2>/dev/null | head -n1)"
    orig="$(ls "$dir"/dl/*.orig.tar.* 2>/dev/null | head -n1)"
    [ -n "$dsc" ] && [ -n "$orig" ] || { echo "$p: no source from the archive" >&2; exit 1; }
    sum="$(awk -v f="$(basename "$orig")" '/^Checksums-Sha256:/{s=1;next} /^[^ ]/{s=0} s&&$3==f{print $1}' "$dsc")"
    echo "$sum  $orig" | sha256sum -c --quiet - || { echo "$p: $orig: checksum mismatch" >&2; exit 1; }
    mkdir -p "$dir/tree" && tar -xf "$orig" -C "$dir/tree" --strip-components=1
    echo "$p: unpacked without Debian's patches (upstream tarball only)" >&2
  fi
  touch "$dir/.unpacked"
done
