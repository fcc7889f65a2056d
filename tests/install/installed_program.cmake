# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and runs the installed program headless on the home
# screen from an unrelated working folder: it must find its assets.
# -DBUILD_DIR=... -DWORK_DIR=... (with SDL_VIDEODRIVER=dummy and SDL_AUDIODRIVER=dummy set)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/elsewhere ${WORK_DIR}/data)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
foreach(file bin/fernwick share/fernwick/assets/tudien.zip share/applications/com.fernwick.Fernwick.desktop
             share/metainfo/com.fernwick.Fernwick.metainfo.xml
             share/icons/hicolor/scalable/apps/com.fernwick.Fernwick.svg
             share/icons/hicolor/48x48/apps/com.fernwick.Fernwick.png
             share/icons/hicolor/256x256/apps/com.fernwick.Fernwick.png
             share/fernwick/assets/icon.bmp share/man/man6/fernwick.6.gz
             share/doc/fernwick/copyright share/doc/fernwick/changelog.gz)
  if(NOT EXISTS ${WORK_DIR}/prefix/${file})
    message(FATAL_ERROR "the installation lacks ${file}")
  endif()
endforeach()
execute_process(COMMAND ${WORK_DIR}/prefix/bin/fernwick --headless --frames 10 --scene Info
                        --data-dir ${WORK_DIR}/data
                WORKING_DIRECTORY ${WORK_DIR}/elsewhere
                RESULT_VARIABLE ran ERROR_VARIABLE log)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the installed program exited with ${ran}:\n${log}")
endif()
# In a window (SDL's dummy video driver in tests) it draws the home screen from the installed pictures.
execute_process(COMMAND ${WORK_DIR}/prefix/bin/fernwick --frames 10 --scene Info --data-dir ${WORK_DIR}/data
                        --screenshot ${WORK_DIR}/info.png
                WORKING_DIRECTORY ${WORK_DIR}/elsewhere
                RESULT_VARIABLE drawn ERROR_VARIABLE log)
if(NOT drawn EQUAL 0 OR NOT EXISTS ${WORK_DIR}/info.png)
  message(FATAL_ERROR "the installed program did not draw the home screen (${drawn}):\n${log}")
endif()
if(log MATCHES "not loaded")
  message(FATAL_ERROR "the installed program did not find its pictures:\n${log}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
