# The files of the manual, relative to doc/manual: built into the program
# for its manual window (src/app) and installed under share/doc/kelvaro (doc/).
set(KELVARO_MANUAL_DIR ${CMAKE_CURRENT_LIST_DIR})
set(KELVARO_MANUAL_FILES
  index.html
)
