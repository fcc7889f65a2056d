# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the play-throughs' data folder in DATA_DIR afresh: the word database of words.tsv (ten
# built-in words: the word board shows all ten pairs) with the ten words of user_words.csv as the
# player's own, level 1 already shown, 100 coins and two of every item. playthrough.cmake plays on
# it, and the script makers (make_script.py, make_keyboard_script.py) play on copies of it, so that
# a script is made on the very words that the test then draws.
#
#   cmake -DPROGRAM=... -DWORDDB=... -DSOURCE_DIR=... -DDATA_DIR=... -P fixture.cmake
#
# (or include() it with those variables set). WORDS_DIR, where the database is built, defaults to
# DATA_DIR/../words.
foreach(var PROGRAM WORDDB SOURCE_DIR DATA_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "fixture.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT WORDS_DIR)
  get_filename_component(WORDS_DIR ${DATA_DIR}/../words ABSOLUTE)
endif()
set(app ${DATA_DIR}/.zuvovovez)
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${app}/thongtin ${WORDS_DIR})

# The database carries the package's own built-in version, so that the game keeps it rather than
# bringing in the package's full list.
execute_process(COMMAND ${WORDDB} ${SOURCE_DIR}/words.tsv ${WORDS_DIR} ${SOURCE_DIR}/word_topics.tsv
                        ${SOURCE_DIR}/../../data/words.version RESULT_VARIABLE made OUTPUT_QUIET)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "fernwick-worddb failed: ${made}")
endif()
file(COPY ${WORDS_DIR}/tudien.db DESTINATION ${app})
execute_process(COMMAND ${PROGRAM} --data-dir ${DATA_DIR} words import ${SOURCE_DIR}/user_words.csv
                RESULT_VARIABLE imported OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT imported EQUAL 0)
  message(FATAL_ERROR "words import failed (${imported}):\n${out}")
endif()
# Level 1 already shown, 100 coins, two of every item.
file(WRITE ${app}/thongtin/thongtin.txt "1\n0\n100\n")
file(WRITE ${app}/thongtin/info.txt "1\n")
file(WRITE ${app}/thongtin/muatimer.txt "2\n2\n2\n")
file(WRITE ${app}/thongtin/muatien.txt "2\n2\n2\n")
