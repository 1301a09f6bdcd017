#pragma once

#include <string>
#include <vector>

#include "print/coarse_page.h"
#include "print/page_format.h"

namespace kelvaro {

// The player ranking print: the first 40 places of the ranking on one page
// in coarse units (1/3.3 mm), under a page line and a title.

inline constexpr const char* kRankingPrintTitle = "Playerranking";
inline constexpr std::size_t kPrintedPlaces = 40;
// The width of a place's name and dots in the printed line.
inline constexpr std::size_t kRankingPrintWidth = 45;

// The page of the ranking lines (RankingLine (i, 45) in rank order); the
// lines past the 40th are left out.
CoarsePage RankingPage(const std::vector<std::string>& rankingLines, const PageFormat& format);

}  // namespace kelvaro
