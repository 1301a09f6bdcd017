#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace kelvaro {

// What every page of a results website shares: the site's title, when it
// was made, and which pages it has, so that a page links only to pages
// that exist. Texts in the core's character set.
struct SiteContext {
  std::string title;
  std::string madeDate;  // DD.MM.YYYY
  std::string madeTime;  // HH:MM
  std::unordered_set<std::string> dayPages;     // numbers of the days with a page
  std::unordered_set<std::string> playerPages;  // numbers of the players with a page

  // The file of the page, or the empty text when there is none.
  std::string DayHref(std::string_view dayNumber) const;
  std::string PlayerHref(std::string_view playerNumber) const;
};

// The start of a page up to its main heading, with the site's navigation:
// `heading` is the page's own title (the site's title is added).
std::string PageStart(const SiteContext& site, std::string_view heading);
// The end of the main part, the footer saying when the site was made, and
// the end of the page.
std::string PageEnd(const SiteContext& site);

// "Made with Kelvaro 1.1 on 12.03.1995 at 14:05."
std::string MadeText(const SiteContext& site);

}  // namespace kelvaro
