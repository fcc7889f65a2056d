# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the four games in a real window under xvfb-run from the home screen to their results and
# back home, with the input script playthrough.txt, and checks that every screen the script looks
# at is the one it expects. The screenshots stay in WORK_DIR/shots for a reviewer.
#
#   cmake -DPROGRAM=... -DWORDDB=... -DXVFB_RUN=... -DSOURCE_DIR=... -DWORK_DIR=... -DWINDOW=WxH
#         [-DDISPLAY_FROM=N] [-DSCRIPT=keyboard.txt -DSTRICT=ON] -P playthrough.cmake
#
# SCRIPT: another input script of SOURCE_DIR (keyboard.txt plays with the keyboard alone). STRICT:
# the script may only use the keyboard (no click, down, up or type lines), and an input line that
# found nothing to act on fails the run.
#
# The script names each screenshot and dump "NN.SCENE.WHAT": the dump must show SCENE as the
# active scene. The run is repeatable: a fixed frame time, a fixed seed (which also fixes the
# database's random order) and a data folder made afresh from words.tsv (the built-in words) and
# user_words.csv (the player's own), so the script knows which words come and where.
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is not installed (bash tools/install-deps.sh installs it)")
endif()
if(NOT SCRIPT)
  set(SCRIPT playthrough.txt)
endif()
foreach(var PROGRAM WORDDB SOURCE_DIR WORK_DIR WINDOW)
  if(NOT ${var})
    message(FATAL_ERROR "playthrough.cmake needs -D${var}=...")
  endif()
endforeach()

if(STRICT)
  file(STRINGS ${SOURCE_DIR}/${SCRIPT} pointer REGEX "^[0-9]+ (click|clicklabel|down|up|type) ")
  if(pointer)
    message(FATAL_ERROR "${SCRIPT} is to use the keyboard alone, but has: ${pointer}")
  endif()
endif()

set(data ${WORK_DIR}/data)
set(shots ${WORK_DIR}/shots)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${shots} ${WORK_DIR}/cache)
set(DATA_DIR ${data})
set(WORDS_DIR ${WORK_DIR}/words)
include(${CMAKE_CURRENT_LIST_DIR}/fixture.cmake)

if(NOT DISPLAY_FROM)
  set(DISPLAY_FROM 99)
endif()
# The X screen holds the whole window: the program shrinks a window that does not fit its screen.
string(REGEX REPLACE "^([0-9]+)x([0-9]+)$" "\\1;\\2" size ${WINDOW})
list(GET size 0 window_w)
list(GET size 1 window_h)
set(screen_w 1920)
set(screen_h 1080)
if(window_w GREATER 1800)
  math(EXPR screen_w "${window_w} + 120")
endif()
if(window_h GREATER 1000)
  math(EXPR screen_h "${window_h} + 120")
endif()
set(ENV{XDG_CACHE_HOME} ${WORK_DIR}/cache)
execute_process(COMMAND ${XVFB_RUN} -a -n ${DISPLAY_FROM} -s "-screen 0 ${screen_w}x${screen_h}x24"
                        ${PROGRAM} --data-dir ${data} --fixed-fps 60 --seed 1 --window ${WINDOW}
                        --input ${SOURCE_DIR}/${SCRIPT}
                WORKING_DIRECTORY ${shots}
                RESULT_VARIABLE ran ERROR_VARIABLE log OUTPUT_VARIABLE out TIMEOUT 900)
file(WRITE ${WORK_DIR}/log.txt "${log}")
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the program ended with ${ran}; its log is in ${WORK_DIR}/log.txt")
endif()

# Inputs that found nothing to act on are told, to help find where a run went its own way.
string(REPLACE ";" "," flat "${log}")  # a list separator to CMake
string(REGEX MATCHALL "input line [0-9]+: [^\n]*" skipped "${flat}")
foreach(line ${skipped})
  message(STATUS "${line}")
endforeach()
if(STRICT AND skipped)
  message(FATAL_ERROR "input lines found nothing to act on (log in ${WORK_DIR}/log.txt)")
endif()

file(STRINGS ${SOURCE_DIR}/${SCRIPT} lines REGEX "^[0-9]+ (dump|screenshot) ")
set(failures "")
set(checked 0)
foreach(line ${lines})
  string(REGEX REPLACE "^[0-9]+ (dump|screenshot) " "" file "${line}")
  if(NOT EXISTS ${shots}/${file})
    string(APPEND failures "\n  ${file} was not written")
    continue()
  endif()
  if(NOT line MATCHES " dump ")
    continue()
  endif()
  if(NOT file MATCHES "^[0-9]+\\.([^.]+)\\.")
    message(FATAL_ERROR "dump name ${file} does not say which scene it expects (NN.SCENE.WHAT.json)")
  endif()
  set(expected ${CMAKE_MATCH_1})
  file(READ ${shots}/${file} json)
  string(JSON active ERROR_VARIABLE bad GET "${json}" scenes 0 name)
  if(bad)
    string(APPEND failures "\n  ${file}: not a scene dump (${bad})")
  elseif(NOT active STREQUAL expected)
    string(APPEND failures "\n  ${file}: the screen is ${active}, not ${expected}")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()

# Lines "# expect FILE PATH TEXT" (comments to the game): the dump FILE shows TEXT on the active
# object PATH, "\t" and "\n" standing for a tab and a line break. The makers write one for each
# results screen, which must show every answer right.
file(STRINGS ${SOURCE_DIR}/${SCRIPT} expectations ENCODING UTF-8 REGEX "^# expect ")
foreach(line ${expectations})
  if(NOT line MATCHES "^# expect ([^ ]+) ([^ ]+) ")
    message(FATAL_ERROR "${SCRIPT}: \"# expect\" needs a dump, an object and a text: ${line}")
  endif()
  set(file ${CMAKE_MATCH_1})
  set(path ${CMAKE_MATCH_2})
  string(LENGTH "# expect ${file} ${path} " skip)
  string(SUBSTRING "${line}" ${skip} -1 want)
  if(NOT EXISTS ${shots}/${file})
    continue()  # told above
  endif()
  file(READ ${shots}/${file} json)
  set(seen "nothing (no active object ${path})")
  string(JSON count ERROR_VARIABLE bad LENGTH "${json}" scenes 0 objects)
  if(NOT bad AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON at GET "${json}" scenes 0 objects ${i} path)
      string(JSON shown GET "${json}" scenes 0 objects ${i} active)
      if(at STREQUAL path AND shown)
        string(JSON text ERROR_VARIABLE none GET "${json}" scenes 0 objects ${i} label)
        string(REPLACE "\\" "\\\\" text "${text}")
        string(REPLACE "\t" "\\t" text "${text}")
        string(REPLACE "\n" "\\n" text "${text}")
        set(seen "\"${text}\"")
        break()
      endif()
    endforeach()
  endif()
  if(NOT seen STREQUAL "\"${want}\"")
    string(APPEND failures "\n  ${file}: ${path} reads ${seen}, not \"${want}\"")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()
if(failures)
  message(FATAL_ERROR "the play-through went wrong:${failures}\n(screens in ${shots}, log in ${WORK_DIR}/log.txt)")
endif()
message(STATUS "${checked} screens and results as expected; screenshots in ${shots}")
