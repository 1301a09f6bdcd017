# Installs the build into a fresh prefix and checks that the program, its
# desktop entry and its icon are where a desktop looks for them, and
# kelvaro-cli beside the program.
# Expects BUILD_DIR and PREFIX.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/bin/kelvaro")
set(entry "${PREFIX}/share/applications/kelvaro.desktop")
set(icon "${PREFIX}/share/icons/hicolor/scalable/apps/kelvaro.svg")
foreach(path "${program}" "${entry}" "${icon}" "${PREFIX}/bin/kelvaro-cli")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

execute_process(COMMAND desktop-file-validate "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "the desktop entry does not validate:\n${out}")
endif()

file(READ "${entry}" text)
foreach(line "Exec=sh -c \"mkdir -p ~/Kelvaro && cd ~/Kelvaro && exec '${program}'\"" "TryExec=${program}"
             "Icon=kelvaro")
  string(FIND "${text}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}:\n${text}")
  endif()
endforeach()
