# The screens of the word database: the companion dictionary link ("aa") and the own-words editor in it.
add_library(fw_words_screens
  companion_link.cpp
  companion_scene.cpp
  own_words_editor.cpp
  own_words_panel.cpp
)
target_include_directories(fw_words_screens PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(fw_words_screens PRIVATE FERNWICK_COMPANION_PACKAGE="${FERNWICK_COMPANION_PACKAGE}")
target_link_libraries(fw_words_screens PUBLIC fw_words fw_shell)
