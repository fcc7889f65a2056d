# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program in a real window and quits after its first frame, while the sound device is
# still opening on a thread of its own; fails when the program does not end cleanly.
#
#   cmake -DPROGRAM=... -DXVFB_RUN=... -DWORK_DIR=... [-DDISPLAY_FROM=N] -P quit_early.cmake
foreach(var PROGRAM XVFB_RUN WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "quit_early.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT DISPLAY_FROM)
  set(DISPLAY_FROM 99)
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data ${WORK_DIR}/cache)
set(ENV{XDG_CACHE_HOME} ${WORK_DIR}/cache)
foreach(round 1 2 3)
  execute_process(COMMAND ${XVFB_RUN} -a -n ${DISPLAY_FROM} ${PROGRAM} --data-dir ${WORK_DIR}/data --frames 1
                  RESULT_VARIABLE ran ERROR_VARIABLE log OUTPUT_QUIET TIMEOUT 300)
  file(WRITE ${WORK_DIR}/log-${round}.txt "${log}")
  if(NOT ran EQUAL 0)
    message(FATAL_ERROR "round ${round}: the program ended with ${ran}; its log is in ${WORK_DIR}/log-${round}.txt")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
