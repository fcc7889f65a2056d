# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build's settings and libraries, included by the top CMakeLists.txt in place of the
# desktop's find_package() calls. The libraries are static archives that tools/web/build-libs.sh
# made with emscripten from Debian's source packages, under FERNWICK_WEB_PREFIX; they get the
# same target and variable names as the desktop's.
if(NOT FERNWICK_WEB_PREFIX)
  message(FATAL_ERROR "FERNWICK_WEB_PREFIX: the folder of the browser build's libraries (tools/web/build.sh sets it)")
endif()
set(web_lib ${FERNWICK_WEB_PREFIX}/lib)
set(web_inc ${FERNWICK_WEB_PREFIX}/include)

# fw_web_library(TARGET ARCHIVE [INCLUDES dir...] [LINKS target...])
function(fw_web_library target archive)
  cmake_parse_arguments(L "" "" "INCLUDES;LINKS" ${ARGN})
  if(NOT EXISTS ${web_lib}/${archive})
    message(FATAL_ERROR "${web_lib}/${archive} is missing: run tools/web/build.sh")
  endif()
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${web_lib}/${archive}
    INTERFACE_INCLUDE_DIRECTORIES "${web_inc};${L_INCLUDES}" INTERFACE_LINK_LIBRARIES "${L_LINKS}")
endfunction()

fw_web_library(fw_web_z libz.a)
fw_web_library(fw_web_freetype libfreetype.a INCLUDES ${web_inc}/freetype2)
fw_web_library(fw_web_harfbuzz libharfbuzz.a INCLUDES ${web_inc}/harfbuzz LINKS fw_web_freetype)
fw_web_library(SDL2::SDL2 libSDL2.a INCLUDES ${web_inc}/SDL2)
fw_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a LINKS "SDL2::SDL2;fw_web_harfbuzz;fw_web_freetype")
fw_web_library(PNG::PNG libpng16.a LINKS fw_web_z)
fw_web_library(SDL2_image::SDL2_image libSDL2_image.a LINKS "SDL2::SDL2;PNG::PNG")
fw_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a LINKS SDL2::SDL2)
fw_web_library(fw_web_sqlite3 libsqlite3.a)
fw_web_library(SQLiteCpp libSQLiteCpp.a LINKS fw_web_sqlite3)
fw_web_library(PkgConfig::LIBZIP libzip.a LINKS fw_web_z)
fw_web_library(PkgConfig::UTF8PROC libutf8proc.a)
fw_web_library(fw_web_flite libflite.a INCLUDES ${web_inc}/flite)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_inc})
target_compile_definitions(PkgConfig::UTF8PROC INTERFACE UTF8PROC_STATIC)

# The desktop opens flite at run time and takes only its headers.
set(FLITE_INCLUDE_DIR ${web_inc})
set(FLITE_LIBRARY ${web_lib}/libflite.a)
# The name of libzip that the desktop opens at run time; unused in the browser build.
set(LIBZIP_LINK_LIBRARIES ${web_lib}/libzip.a)

# Scripts' exceptions are caught by the engine: the browser build needs C++ exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Headers that emscripten 3.1.6's libc++ lacks (<coroutine>).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/tools/web/include)
