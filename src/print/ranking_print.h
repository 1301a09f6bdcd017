#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "print/coarse_page.h"
#include "print/page_format.h"

namespace kelvaro {

class Ranking;

// The player ranking print: the first 40 places of the ranking on one page
// in coarse units (1/3.3 mm), under a page line and a title.

inline constexpr const char* kRankingPrintTitle = "Playerranking";
inline constexpr std::size_t kPrintedPlaces = 40;
// The width of a place's name and dots in the printed line.
inline constexpr std::size_t kRankingPrintWidth = 45;

// RankingLine (i, width) for the places in rank order, at most `limit`.
std::vector<std::string> RankingLines(const Ranking& ranking, std::size_t width, std::size_t limit = SIZE_MAX);

// The page of the ranking lines (RankingLine (i, 45) in rank order); the
// lines past the 40th are left out.
CoarsePage RankingPage(const std::vector<std::string>& rankingLines, const PageFormat& format);

}  // namespace kelvaro
