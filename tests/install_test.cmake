# Installs the build into a fresh prefix and checks each file a desktop and
# a user look for: the programs (stripped) and the installer launcher, the
# desktop entry and its icon, the AppStream metainfo, the man pages and the
# manual.
# Expects BUILD_DIR, PREFIX and MANUAL_FILES (the manual's files, relative
# to its folder).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

function(expect_file path)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endfunction()

# Runs a checking tool, which must succeed; its output is left in run_output.
function(expect_clean_run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} fails:\n${out}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

set(program "${PREFIX}/bin/kelvaro")
set(programs "${program}" "${PREFIX}/bin/kelvaro-cli" "${PREFIX}/libexec/kelvaro/install")
foreach(path IN LISTS programs)
  expect_file("${path}")
  # A stripped program has no symbol table.
  execute_process(COMMAND readelf --section-headers --wide "${path}" OUTPUT_VARIABLE sections RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR sections MATCHES "\\.symtab|\\.debug_info")
    message(FATAL_ERROR "not stripped: ${path}")
  endif()
endforeach()

set(entry "${PREFIX}/share/applications/kelvaro.desktop")
expect_file("${entry}")
expect_file("${PREFIX}/share/icons/hicolor/scalable/apps/kelvaro.svg")
expect_clean_run("desktop-file-validate" desktop-file-validate "${entry}")
if(NOT run_output STREQUAL "")
  message(FATAL_ERROR "the desktop entry does not validate:\n${run_output}")
endif()
file(READ "${entry}" text)
foreach(line "Exec=\"${program}\" --last" "TryExec=${program}" "Icon=kelvaro")
  string(FIND "${text}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}:\n${text}")
  endif()
endforeach()

set(metainfo "${PREFIX}/share/metainfo/org.kelvaro.kelvaro.metainfo.xml")
expect_file("${metainfo}")
expect_clean_run("appstreamcli validate" appstreamcli validate --no-net --pedantic "${metainfo}")
file(READ "${metainfo}" text)
string(FIND "${text}" "<launchable type=\"desktop-id\">kelvaro.desktop</launchable>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the metainfo does not name the desktop entry")
endif()

# Each man page describes its program's options.
foreach(page_and_option "kelvaro.1;--last" "kelvaro-cli.1;--data")
  list(GET page_and_option 0 page)
  list(GET page_and_option 1 option)
  set(path "${PREFIX}/share/man/man1/${page}")
  expect_file("${path}")
  file(READ "${path}" text)
  string(REPLACE "--" "\\-\\-" escaped "${option}")
  string(FIND "${text}" "${escaped}" at)
  if(at EQUAL -1 OR NOT text MATCHES "\\.SH NAME")
    message(FATAL_ERROR "the man page ${page} lacks its NAME or ${option}")
  endif()
  expect_clean_run("man ${page}" man --warnings -E UTF-8 -l -P cat "${path}")
endforeach()

foreach(file IN LISTS MANUAL_FILES)
  expect_file("${PREFIX}/share/doc/kelvaro/manual/${file}")
endforeach()
