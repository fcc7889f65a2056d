# SPDX-License-Identifier: GPL-3.0-or-later
# tools/spdx-headers.sh on a small tree of its own (not a git checkout, so the tree is walked):
# --check names exactly the source files without the licence line and fails; the plain run adds
# the line in each file's comment style, after a "#!" line, and --check then passes.
#
#   cmake -DSCRIPT=tools/spdx-headers.sh -DWORK_DIR=... -P spdx_headers_test.cmake
foreach(var SCRIPT WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "spdx_headers_test.cmake needs -D${var}=...")
  endif()
endforeach()
set(tag "SPDX-License-Identifier: GPL-3.0-or-later")
# file | content (no ";": it would split the case) | listed by --check | its first line after the plain run
set(cases
    "src/plain.cpp|int a\n|yes|// ${tag}"
    "src/CMakeLists.txt|add_library(a a.cpp)\n|yes|# ${tag}"
    "tools/run.sh|#!/bin/sh\necho hi\n|yes|#!/bin/sh"
    "tools/has.sh|#!/bin/sh\n# ${tag}\n|no|#!/bin/sh"
    "tests/third.py|#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\n# ${tag}\n|no|#!/usr/bin/env python3"
    "doc/game.6|.TH GAME 6\n|yes|.\\\" ${tag}"
    "build/made.cpp|int b\n|no|int b"
    "notes.txt|no licence here\n|no|no licence here")
file(REMOVE_RECURSE ${WORK_DIR})
set(listed "")
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 content)
  list(GET parts 2 expected)
  file(WRITE ${WORK_DIR}/${name} "${content}")
  if(expected STREQUAL "yes")
    list(APPEND listed ${name})
  endif()
endforeach()
list(SORT listed)

execute_process(COMMAND bash ${SCRIPT} --check ${WORK_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_QUIET)
string(REPLACE "\n" ";" got "${out}")
list(REMOVE_ITEM got "")
list(SORT got)
if(NOT status EQUAL 1 OR NOT got STREQUAL listed)
  message(FATAL_ERROR "--check: status ${status} (want 1), listed \"${got}\" (want \"${listed}\")")
endif()

execute_process(COMMAND bash ${SCRIPT} ${WORK_DIR} RESULT_VARIABLE status)
execute_process(COMMAND bash ${SCRIPT} --check ${WORK_DIR} RESULT_VARIABLE recheck OUTPUT_VARIABLE out ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT recheck EQUAL 0)
  message(FATAL_ERROR "after adding: status ${status}, --check ${recheck} (want 0 and 0), still listed: ${out}")
endif()
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 3 first)
  file(STRINGS ${WORK_DIR}/${name} lines)
  list(GET lines 0 line)
  if(NOT line STREQUAL first)
    message(FATAL_ERROR "${name} starts with \"${line}\", not \"${first}\"")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
