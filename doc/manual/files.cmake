# The files of the manual, relative to doc/manual: built into the program
# for its manual window (src/shell) and installed under share/doc/kelvaro (doc/).
set(KELVARO_MANUAL_DIR ${CMAKE_CURRENT_LIST_DIR})
set(KELVARO_MANUAL_FILES
  index.html
  images/compare-players.png
  images/day-chart.png
  images/development-chart.png
  images/edit-games.png
  images/file-menu.png
  images/game-dialog.png
  images/help-menu.png
  images/main-window.png
  images/player-statistics.png
  images/ranking.png
  images/select-dialog.png
  images/top-20.png
)
