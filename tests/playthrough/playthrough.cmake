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
set(app ${data}/.zuvovovez)
set(shots ${WORK_DIR}/shots)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${app}/thongtin ${shots} ${WORK_DIR}/words ${WORK_DIR}/cache)

# The word database: ten built-in words (the word board shows all ten pairs) and ten of the player's.
# It carries the package's own built-in version, so that the game keeps it rather than bringing in
# the package's full list.
execute_process(COMMAND ${WORDDB} ${SOURCE_DIR}/words.tsv ${WORK_DIR}/words ${SOURCE_DIR}/word_topics.tsv
                        ${SOURCE_DIR}/../../data/words.version RESULT_VARIABLE made OUTPUT_QUIET)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "fernwick-worddb failed: ${made}")
endif()
file(COPY ${WORK_DIR}/words/tudien.db DESTINATION ${app})
execute_process(COMMAND ${PROGRAM} --data-dir ${data} words import ${SOURCE_DIR}/user_words.csv
                RESULT_VARIABLE imported OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT imported EQUAL 0)
  message(FATAL_ERROR "words import failed (${imported}):\n${out}")
endif()
# Level 1 already shown, 100 coins, two of every item.
file(WRITE ${app}/thongtin/thongtin.txt "1\n0\n100\n")
file(WRITE ${app}/thongtin/info.txt "1\n")
file(WRITE ${app}/thongtin/muatimer.txt "2\n2\n2\n")
file(WRITE ${app}/thongtin/muatien.txt "2\n2\n2\n")

if(NOT DISPLAY_FROM)
  set(DISPLAY_FROM 99)
endif()
set(ENV{XDG_CACHE_HOME} ${WORK_DIR}/cache)
execute_process(COMMAND ${XVFB_RUN} -a -n ${DISPLAY_FROM} -s "-screen 0 1920x1080x24"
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
if(failures)
  message(FATAL_ERROR "the play-through went wrong:${failures}\n(screens in ${shots}, log in ${WORK_DIR}/log.txt)")
endif()
message(STATUS "${checked} screens as expected; screenshots in ${shots}")
