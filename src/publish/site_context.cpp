/*
 * Builds the frame shared by the pages and decides whether a day or player can be linked.
 * PageStart leaves the body and main elements open and PageEnd closes them, so a page needs both,
 * in that order. Titles, headings and the footer text pass through Html on their way into the
 * markup.
 */
#include "publish/site_context.h"

#include "publish/html_text.h"
#include "publish/site_names.h"
#include "records/conventions.h"

namespace kelvaro {

std::string SiteContext::DayHref(std::string_view dayNumber) const {
  // The set is searched by std::string, hence the copy of the view.
  return dayPages.contains(std::string(dayNumber)) ? DayPageName(dayNumber) : std::string();
}

std::string SiteContext::PlayerHref(std::string_view playerNumber) const {
  return playerPages.contains(std::string(playerNumber)) ? PlayerPageName(playerNumber) : std::string();
}

std::string PageStart(const SiteContext& site, std::string_view heading) {
  // With the site title "Bowling Results", the heading "Top 20" gives "Top 20 – Bowling Results",
  // while a heading equal to the site title is not doubled. The escaped bytes are the dash in
  // UTF-8, the encoding the page declares.
  const std::string title = heading == site.title ? Html(site.title) : Html(heading) + " \xE2\x80\x93 " + Html(site.title);
  return "<!DOCTYPE html>\n"
         "<html lang=\"en\">\n"
         "<head>\n"
         "<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<meta name=\"generator\" content=\"" + std::string(kProductText) + "\">\n"
         "<title>" + title + "</title>\n"
         "<link rel=\"stylesheet\" href=\"" + std::string(kStyleSheet) + "\">\n"
         "</head>\n"
         "<body>\n"
         "<header>\n"
         "<p class=\"site\"><a href=\"" + std::string(kIndexPage) + "\">" + Html(site.title) + "</a></p>\n"
         "<nav aria-label=\"Site\">\n"
         "<ul>\n"
         "<li><a href=\"" + std::string(kIndexPage) + "#ranking\">Ranking</a></li>\n"
         "<li><a href=\"" + std::string(kIndexPage) + "#top20\">Top 20</a></li>\n"
         "<li><a href=\"" + std::string(kIndexPage) + "#days\">Competition days</a></li>\n"
         "</ul>\n"
         "</nav>\n"
         "</header>\n"
         "<main>\n"
         "<h1>" + Html(heading) + "</h1>\n";
}

std::string PageEnd(const SiteContext& site) {
  return "</main>\n<footer>\n<p>" + Html(MadeText(site)) + "</p>\n</footer>\n</body>\n</html>\n";
}

// Plain text, not markup: PageEnd escapes it as a whole.
std::string MadeText(const SiteContext& site) {
  return "Made with " + std::string(kProductText) + " on " + site.madeDate + " at " + site.madeTime + ".";
}

}  // namespace kelvaro
