#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the C/C++ libraries of the browser build with emscripten, from Debian's source packages
# (fetch-sources.sh), as static libraries under $FW_WEB_CACHE/prefix. Each library is built once
# and stamped; delete $FW_WEB_CACHE/prefix/stamps/NAME to build it again.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/env.sh"
src="$FW_WEB_CACHE/src"
work="$FW_WEB_CACHE/work"
prefix="$FW_WEB_PREFIX"
jobs="$(nproc 2>/dev/null || echo 2)"
mkdir -p "$work" "$prefix/lib" "$prefix/include" "$prefix/stamps"

cflags=(-O2 -I"$prefix/include")

# Compiles the given C or C++ files into lib$1.a. Extra flags come after "--".
compile_lib() {
  local name="$1" dir="$work/$1"; shift
  local files=() flags=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do files+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift && flags=("$@")
  rm -rf "$dir" && mkdir -p "$dir"
  printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c '
    f="$1"; shift; o="$0/$(echo "$f" | md5sum | cut -c1-12)_$(basename "${f%.*}").o"
    case "$f" in *.c) exec emcc -c "$f" -o "$o" "$@";; *) exec em++ -c "$f" -o "$o" "$@";; esac
  ' "$dir" {} "${cflags[@]}" "${flags[@]}"
  rm -f "$prefix/lib/lib$name.a"
  emar rcs "$prefix/lib/lib$name.a" "$dir"/*.o
}

cmake_lib() {
  local name="$1" srcdir="$2"; shift 2
  rm -rf "$work/$name"
  # Not emcmake: configure checks that run a program need node without its own fetch(), which
  # emscripten 3.1.6's loader mistakes for a browser's.
  cmake -S "$srcdir" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$FW_EMSCRIPTEN_TOOLCHAIN" -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.configure.log"
  cmake --build "$work/$name" -j "$jobs" >"$work/$name.build.log"
  cmake --install "$work/$name" >/dev/null
}

only=("$@")  # names of steps to build (default: all)

step() {
  local name="$1"; shift
  [ -f "$prefix/stamps/$name" ] && return 0
  if [ ${#only[@]} -gt 0 ] && [[ " ${only[*]} " != *" $name "* ]]; then return 0; fi
  echo "web: building $name" >&2
  local t0=$SECONDS
  "$@"
  touch "$prefix/stamps/$name"
  echo "web: $name built in $((SECONDS - t0)) s" >&2
}

build_zlib() {
  local d="$src/zlib/tree"
  compile_lib z "$d"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c \
    -- -DHAVE_UNISTD_H -DHAVE_STDARG_H
  cp "$d/zlib.h" "$d/zconf.h" "$prefix/include/"
}

build_png() {
  cmake_lib png "$src/libpng1.6/tree" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_EXECUTABLES=ON -DSKIP_INSTALL_PROGRAMS=ON
}

build_freetype() {
  cmake_lib freetype "$src/freetype/tree" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_harfbuzz() {
  local d="$src/harfbuzz/tree/src"
  compile_lib harfbuzz "$d/harfbuzz.cc" -- -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 \
    -DHB_NO_MT -I"$prefix/include/freetype2"
  mkdir -p "$prefix/include/harfbuzz"
  cp "$d"/hb.h "$d"/hb-*.h "$prefix/include/harfbuzz/"
}

build_sdl2() {
  cmake_lib sdl2 "$src/libsdl2/tree" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

sdl_flags=(-I"$prefix/include/SDL2")

build_sdl2_ttf() {
  local d="$src/libsdl2-ttf/tree"
  compile_lib SDL2_ttf "$d/SDL_ttf.c" -- "${sdl_flags[@]}" -I"$prefix/include/freetype2" \
    -I"$prefix/include/harfbuzz" -DTTF_USE_HARFBUZZ=1
  cp "$d/SDL_ttf.h" "$prefix/include/SDL2/"
}

build_sdl2_image() {
  local d="$src/libsdl2-image/tree"
  compile_lib SDL2_image "$d"/IMG.c "$d"/IMG_png.c "$d"/IMG_svg.c "$d"/IMG_bmp.c \
    "$d"/{IMG_avif,IMG_gif,IMG_jpg,IMG_jxl,IMG_lbm,IMG_pcx,IMG_pnm,IMG_qoi,IMG_stb,IMG_tga,IMG_tif,IMG_webp,IMG_xcf,IMG_xpm,IMG_xv,IMG_xxx}.c \
    -- "${sdl_flags[@]}" -DLOAD_PNG -DLOAD_SVG -DLOAD_BMP -DSDL_IMAGE_SAVE_PNG=1 -DSDL_IMAGE_USE_COMMON_BACKEND
  cp "$d/SDL_image.h" "$prefix/include/SDL2/"
}

build_sdl2_mixer() {
  local d="$src/libsdl2-mixer/tree"
  compile_lib SDL2_mixer "$d"/src/{mixer,music,effect_position,effect_stereoreverse,effects_internal,utils}.c \
    "$d"/src/codecs/{load_aiff,load_voc,music_wav,mp3utils}.c \
    -- "${sdl_flags[@]}" -I"$d/include" -I"$d/src" -I"$d/src/codecs" -DMUSIC_WAV
  cp "$d/include/SDL_mixer.h" "$prefix/include/SDL2/"
}

build_sqlite() {
  # Debian ships SQLite's full tree: make the one-file amalgamation with the host's tools.
  local d="$work/sqlite-host"
  rm -rf "$d" && mkdir -p "$d"
  (cd "$d" && "$src/sqlite3/tree/configure" --disable-tcl >configure.log 2>&1 && make -j "$jobs" sqlite3.c >make.log 2>&1)
  compile_lib sqlite3 "$d/sqlite3.c" -- -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
    -DSQLITE_ENABLE_COLUMN_METADATA
  cp "$d/sqlite3.h" "$d/sqlite3ext.h" "$prefix/include/"
}

build_sqlitecpp() {
  local d="$src/sqlitecpp/tree"
  compile_lib SQLiteCpp "$d"/src/*.cpp -- -std=c++11 -fexceptions -w -I"$d/include"
  cp -r "$d/include/SQLiteCpp" "$prefix/include/"
}

build_libzip() {
  cmake_lib libzip "$src/libzip/tree" -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF \
    -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF \
    -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF \
    -DBUILD_DOC=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_utf8proc() {
  local d="$src/utf8proc/tree"
  compile_lib utf8proc "$d/utf8proc.c" -- -DUTF8PROC_STATIC
  cp "$d/utf8proc.h" "$prefix/include/"
}

build_json() {
  cp -r "$src/nlohmann-json3/tree/single_include/nlohmann" "$prefix/include/"
}

build_flite() {
  # The library, the US English language and lexicon, and the game's voice (cmu_us_rms); no
  # audio of its own (the game plays the samples).
  local d="$src/flite/tree"
  local files=()
  for sub in cg hrg lexicon regex speech stats synth utils wavesynth; do
    files+=("$d"/src/$sub/*.c)
  done
  files+=("$d"/src/audio/{audio,au_none,au_streaming}.c)
  files+=("$d"/lang/usenglish/*.c "$d"/lang/cmulex/*.c "$d"/lang/cmu_us_rms/*.c)
  local keep=()
  for f in "${files[@]}"; do
    case "$(basename "$f")" in
      *_main.c | *_server.c | cmu_lex_data_raw.c | cmu_lex_num_bytes.c | *_huff_table.c | cst_file_wince.c | cst_file_palmos.c | cst_mmap_posix.c | cst_mmap_win32.c) ;;
      *) keep+=("$f") ;;
    esac
  done
  compile_lib flite "${keep[@]}" -- -I"$d/include" -I"$d/lang/usenglish" -I"$d/lang/cmulex" \
    -DCST_AUDIO_NONE -DCST_NO_SOCKETS -Wno-implicit-function-declaration
  mkdir -p "$prefix/include/flite"
  cp "$d"/include/*.h "$prefix/include/flite/"
}

step zlib build_zlib
step png build_png
step freetype build_freetype
step harfbuzz build_harfbuzz
step sdl2 build_sdl2
step sdl2_ttf build_sdl2_ttf
step sdl2_image build_sdl2_image
step sdl2_mixer build_sdl2_mixer
step sqlite build_sqlite
step sqlitecpp build_sqlitecpp
step libzip build_libzip
step utf8proc build_utf8proc
step json build_json
step flite build_flite
