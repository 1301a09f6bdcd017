/*
 * Builds the player statistics print from the games. PlayerStatsPages first has the figures of the
 * players summed, then turns each player into a block of source lines and hands the joined blocks
 * to Paginate, which uses their markers to choose the page ends.
 */
#include "print/player_stats_print.h"

#include "records/conventions.h"

namespace kelvaro {
namespace {

// The integer right-aligned in at least `width` characters, then padded
// with blanks to at least `length`.
std::string N(std::int32_t value, int width, std::size_t length) {
  // N(42, 6, 9) gives four blanks, 42 and three blanks, so what follows starts in the same column
  // on each line as long as the numbers fit.
  return PadRight(FormatReal(value, width, 0), length);
}

}  // namespace

std::vector<PrintLine> PlayerStatsBlock(std::string_view number, std::string_view displayName,
                                        const PlayerStats& s) {
  const std::string space = "     ";
  // Only the first line carries the block start, which lets FillPage move all eight lines
  // together. The blank line at the end is also needed by Paginate: it stops when a single source
  // line is left, and that must not be a line of figures.
  return {
      SourceLine(kBlockStart, "Player   : " + std::string(number) + "  " + std::string(displayName), PrintLine::kBold),
      SourceLine(kBlockLine, "Games    : " + N(s.games, 6, 25) + "Max Score : " + FormatReal(s.maxScore, 6, 0)),
      SourceLine(kBlockLine, "Frames   : " + N(s.frames, 6, 25) + "Avg Score : " + FormatReal(AveragePoints(s), 6, 2)),
      SourceLine(kBlockLine, "Shots    : " + N(s.shots, 6, 25) + "Min Score : " + FormatReal(ShownMinScore(s.minScore), 6, 0)),
      SourceLine(kBlockLine, "Strikes  : " + N(s.strikes, 6, 9) + "( " + FormatReal(StrikeRate(s), 6, 2) + "% )"),
      SourceLine(kBlockLine, "Spares   : " + N(s.spares, 6, 9) + "( " + FormatReal(SpareRate(s), 6, 2) + "% )" + space +
                                 "1st Shot Pins  : " + FormatReal(FirstShotPinsPerChance(s), 4, 2)),
      SourceLine(kBlockLine, "HCP      : " + N(s.thirdBalls, 6, 9) + "( " + FormatReal(HcpRate(s), 6, 2) + "% )" + space +
                                 "Pins per Frame : " + FormatReal(PinsPerFrame(s), 4, 2)),
      SourceLine(kBlockLine, ""),
  };
}

LineHeader PlayerStatsHeader() {
  // The empty second line counts as a header line, so it takes a row from the body of each page.
  return LineHeader{{"------------ Player Statistics from " + TodayText() + " ------------", ""}};
}

std::vector<LinePage> PlayerStatsPages(GameTable& games, const PlayerTable& players,
                                       const std::vector<std::string>& numbers, const PageFormat& format,
                                       const WalkProgress& progress) {
  // The loop below relies on stats[i] belonging to numbers[i].
  const std::vector<PlayerStats> stats = CollectPlayersStats(games, numbers, progress);
  std::vector<PrintLine> source;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::vector<PrintLine> block = PlayerStatsBlock(numbers[i], players.PlayerDisplayName(numbers[i]), stats[i]);
    source.insert(source.end(), block.begin(), block.end());
  }
  // Without numbers the source stays empty and there are no pages, not even one with the header.
  return Paginate(source, PlayerStatsHeader(), format);
}

}  // namespace kelvaro
