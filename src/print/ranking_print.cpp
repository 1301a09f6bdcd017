/*
 * Turns a computed ranking into text lines and lays such lines out on a single page. The two steps
 * are separate: RankingLines can deliver the whole ranking, while RankingPage cuts it to what the
 * page holds.
 */
#include "print/ranking_print.h"

#include <algorithm>

#include "print/page_line.h"
#include "ranking/ranking.h"
#include "records/conventions.h"

namespace kelvaro {
namespace {

constexpr int kLeftTop = 0;

const MarkFont kPageLineFont{"Times New Roman", 400, 10};
const MarkFont kTitleFont{"Courier New", 700, 16};
const MarkFont kPlaceFont{"Courier New", 400, 15};

}  // namespace

std::vector<std::string> RankingLines(const Ranking& ranking, std::size_t width, std::size_t limit) {
  std::vector<std::string> lines;
  // The default limit is SIZE_MAX, so without one the number of ranked players decides.
  const std::size_t count = std::min(ranking.RankedCount(), limit);
  for (std::size_t i = 0; i < count; ++i) lines.push_back(ranking.RankingLine(i, width));
  return lines;
}

CoarsePage RankingPage(const std::vector<std::string>& rankingLines, const PageFormat& format) {
  CoarsePage page;
  const int x = ToCoarseUnits(format.left);
  int y = ToCoarseUnits(format.up);
  page.Add(CoarseMark::Text(x, y, kPageLineFont, kLeftTop, PageLineText(1, 1)));
  y += 25;
  page.Add(CoarseMark::Text(x, y, kTitleFont, kLeftTop,
                            "*** *** ***     Playerranking from " + TodayText() + "     *** *** ***"));
  y += 30;
  // Places start 55 units below the top margin, 18 apart, so the 40th stands at 55 + 39 * 18 =
  // 757.
  const std::size_t places = std::min(rankingLines.size(), kPrintedPlaces);
  for (std::size_t i = 0; i < places; ++i) {
    page.Add(CoarseMark::Text(x, y, kPlaceFont, kLeftTop, rankingLines[i]));
    y += 18;
  }
  return page;
}

}  // namespace kelvaro
