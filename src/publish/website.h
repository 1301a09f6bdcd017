#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "export/league_tables.h"

namespace kelvaro {

inline constexpr const char* kDefaultSiteTitle = "Bowling Results";

struct WebsiteOptions {
  std::string title = kDefaultSiteTitle;  // Windows-1252
  // Every competition day gets a page, not only those of the ranked twelve
  // months.
  bool allDays = false;
  // When the site is made: DD.MM.YYYY and HH:MM.
  std::string madeDate;
  std::string madeTime;
};

struct WebsiteSummary {
  std::filesystem::path index;  // the start page
  std::size_t dayPages = 0;
  std::size_t playerPages = 0;
};

// Pages written so far of all pages, and the page being written.
using WebsiteProgress = std::function<void(std::size_t done, std::size_t total, const std::string& page)>;

// Writes a static results website into the folder (see SiteFolder): an
// index with the ranking, the Top 20 and the days; a page per competition
// day of the ranked twelve months (or of every day) with its score sheets
// and player figures; a page per player with the statistics, the
// development chart and the games; and one style sheet. Each kind of page
// is computed in one walk over the games table. Throws FileError (or
// TableError) without touching the old site when it cannot be written.
WebsiteSummary PublishWebsite(const LeagueTables& league, const std::filesystem::path& folder, const WebsiteOptions& options,
                              const WebsiteProgress& progress = {});

}  // namespace kelvaro
