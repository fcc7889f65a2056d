# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the browser build's scripts: where the cache lives and how emscripten is called.
FW_WEB_CACHE="${FW_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fernwick-web}"
FW_WEB_PREFIX="$FW_WEB_CACHE/prefix"
# The machine's node is not Debian's: emscripten's JS optimizer finds acorn through NODE_PATH.
if [ -d /usr/share/nodejs ]; then
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
fi
FW_EMSCRIPTEN_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
export FW_WEB_CACHE FW_WEB_PREFIX FW_EMSCRIPTEN_TOOLCHAIN
