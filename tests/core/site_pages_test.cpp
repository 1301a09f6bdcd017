// The pages of a results website: their file names, their text and the
// pages written for a league.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "charts/development_chart.h"
#include "publish/development_svg.h"
#include "publish/html_text.h"
#include "publish/site_folder.h"
#include "publish/site_names.h"
#include "publish/website.h"
#include "storage/replacing_file.h"
#include "test_league.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::Frames;
using testing::GameOf;
using testing::ReadText;

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A page name becomes a path in the site folder and a link in the HTML, so characters with a
// meaning in either must not get into it. Where the number is not made of digits, its bytes are
// written as x and two hex digits, letters too: '.' becomes x2e and 'a' becomes x61.
TEST(SiteNames, PagesAreNamedAfterNumbersAndNothingElse) {
  EXPECT_EQ(DayPageName("95030001"), "day-95030001.html");
  EXPECT_EQ(PlayerPageName("95010017"), "player-95010017.html");
  // A number no table should hold cannot lead out of the folder.
  EXPECT_EQ(PlayerPageName("../a b"), "player-x2ex2ex2fx61x20x62.html");
  // The names that are written must also be recognised, even the one for an empty number, since a
  // manifest entry without the form of a page name is not removed.
  for (const std::string& name :
       {DayPageName("95030001"), PlayerPageName("../a b"), DayPageName(""), std::string(kIndexPage), std::string(kStyleSheet)})
    EXPECT_TRUE(IsSiteFileName(name)) << name;
  // Near misses: a wrong ending, a letter among digits, half a hex code, a code with a G, a
  // capital letter. The manifest's own name is not a page name either.
  for (const char* name : {"notes.txt", "../index.html", "day-1.htm", "day-1a.html", "player-x2.html", "day-x2G.html",
                           ".kelvaro-site", "index.html.bak", "Day-1.html", ""})
    EXPECT_FALSE(IsSiteFileName(name)) << name;
}

TEST(HtmlText, EscapesMarkupAndWritesUtf8) {
  // The tables hold one byte per letter, so \xFC has to become the two UTF-8 bytes of ü. The
  // markup characters are escaped in the same pass, and both kinds of quotes too, as the text may
  // stand in an attribute.
  EXPECT_EQ(Html("<b>M\xFCller & 'S\xF8ren' \"Jr.\"</b>"),
            "&lt;b&gt;Müller &amp; &#39;Søren&#39; &quot;Jr.&quot;&lt;/b&gt;");
  EXPECT_EQ(Link("player-1.html", "A&B"), "<a href=\"player-1.html\">A&amp;B</a>");
  // An empty page name means there is no page to link to: the text is still escaped but gets no
  // anchor.
  EXPECT_EQ(Link("", "A&B"), "A&amp;B");
  // The attribute takes the date as year, month, day; the visible text stays as stored.
  EXPECT_EQ(DateElement("05.03.1995"), "<time datetime=\"1995-03-05\">05.03.1995</time>");
  EXPECT_EQ(DateElement("31.02.1995"), "31.02.1995");  // no calendar day
  EXPECT_EQ(DateElement(""), "");
}

TEST(DevelopmentSvg, TheCurvesGoThroughThePointsOfTheWindowsLayout) {
  std::vector<DevelopmentPoint> points;
  for (int i = 0; i < 3; ++i) {
    DevelopmentPoint point{"0" + std::to_string(i + 1) + ".03.1995", {}};
    point.stats.games = 2;
    // With two games a day the averages are 150, 170 and 190, between the lowest and the highest
    // score of each day, so the curves differ in their heights.
    point.stats.points = 300 + 40 * i;
    point.stats.maxScore = static_cast<std::int16_t>(180 + 20 * i);
    point.stats.minScore = static_cast<std::int16_t>(120 + 20 * i);
    points.push_back(point);
  }
  const DevelopmentData data("p", std::move(points));
  const std::optional<DevelopmentChart> chart = LayOutDevelopmentChart(data);
  // Stops the test here, since the chart is dereferenced below and an empty optional must not be.
  ASSERT_TRUE(chart);
  const std::string svg = DevelopmentSvg(*chart);
  // Builds the points attribute of each curve from the same layout, as "x,y x,y x,y", and looks
  // for it whole. A missing, moved or swapped point would therefore be noticed.
  for (DevelopmentCurve curve : kCurveOrder) {
    std::string line;
    for (const DevelopmentChart::Point& point : chart->points)
      line += (line.empty() ? "" : " ") + std::to_string(point.x) + "," + std::to_string(CurveY(point, curve));
    EXPECT_TRUE(Holds(svg, "points=\"" + line + "\"")) << line;
  }
  for (const CurveLegend& entry : kDevelopmentLegend) EXPECT_TRUE(Holds(svg, std::string(">") + entry.text + "<"));
  EXPECT_TRUE(Holds(svg, ">Skilldevelopment of player<"));
  for (const std::string& tick : chart->axisTexts) EXPECT_TRUE(Holds(svg, ">" + tick + "<")) << tick;
  // The labels shorten the year to two digits: 01.03.1995 becomes 01.03.95.
  for (const char* label : {">01.03.95<", ">02.03.95<", ">03.03.95<"}) EXPECT_TRUE(Holds(svg, label));
  // Four curves, each with a pattern of its own (the last one solid).
  std::set<std::string> patterns;
  // The only group is the optional dash attribute. A solid line matches with an empty group, which
  // counts as a pattern as well. The expression and the SVG text are named variables because the
  // iterator refers to both while it runs.
  const std::regex dashes("<polyline fill=\"none\" stroke=\"[^\"]+\" stroke-width=\"\\d\"( stroke-dasharray=\"[^\"]+\")? points");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), dashes); it != std::sregex_iterator(); ++it)
    patterns.insert((*it)[1]);
  // The set drops duplicates, so two curves with the same pattern would leave fewer than four.
  EXPECT_EQ(patterns.size(), 4u);
}

// Two players of the club and one who left, two competition days in the
// ranked twelve months and one long before.
class SiteLeague : public ::testing::Test {
 protected:
  // The names carry markup characters and one-byte umlauts to be escaped and converted on the
  // pages. Positions count from 0, so DeletePlayer(2) removes Dora. On 05.03.1995 Anna scores 300
  // and Søren 90; Søren's game of 1990 scores 17 a frame, 170 in all.
  SiteLeague() {
    league.AddPlayer("95010001", "Anna <b>", "Berger & Co");
    league.AddPlayer("95010002", "S\xF8ren", "M\xFCller");
    league.AddPlayer("95010003", "Dora", "Ems");
    league.players.DeletePlayer(2);
    league.AddDay("95030001", "05.03.1995");
    league.AddDay("95030002", "10.03.1995");
    league.AddDay("90010001", "05.01.1990");
    Add(Frames("X ", 9) + "XXX", "95010001", "95030001", "1");
    Add(Frames("81", 10), "95010002", "95030001", "1");
    Add(Frames("5/", 10) + "5", "95010001", "95030002", "1");
    Add(Frames("9-", 10), "95010002", "95030002", "1");
    Add(Frames("7/", 10) + "7", "95010002", "90010001", "1");
  }
  void Add(const std::string& cells, const char* player, const char* day, const char* round) {
    testing::AppendGame(league.games, GameOf(cells, player, day, round));
  }
  WebsiteSummary Publish(bool allDays = false) {
    // Date and time are passed in, not taken from the clock, so the line at the foot of the index
    // can be compared word for word. The quotes in the title test its escaping.
    const WebsiteOptions options{"Kegelclub \"Alle Neune\"", allDays, "12.03.1995", "20:15"};
    return PublishWebsite(LeagueTables{league.players, league.days, league.games}, "site", options);
  }

  testing::TestLeague league;
};

// A set, because a directory iterator gives its entries in no fixed order. Hidden files and
// folders are included, so a staging folder left behind would show.
std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

TEST_F(SiteLeague, APageForEachPlayerAndRankedDayAndTheIndex) {
  const WebsiteSummary summary = Publish();
  EXPECT_EQ(summary.index, fs::current_path() / "site/index.html");
  EXPECT_EQ(summary.dayPages, 2u);
  EXPECT_EQ(summary.playerPages, 2u);
  EXPECT_EQ(FilesIn("site"), (std::set<std::string>{".kelvaro-site", "day-95030001.html", "day-95030002.html",
                                                     "index.html", "kelvaro.css", "player-95010001.html",
                                                     "player-95010002.html"}));
  // Publishing opens the games table itself and must close it again.
  EXPECT_FALSE(league.games.IsOpen());
  // With all days asked for, the day outside the ranked months gets its page too, in the same
  // folder as the site before.
  Publish(true);
  EXPECT_TRUE(fs::exists("site/day-90010001.html"));
}

TEST_F(SiteLeague, PagesNameTheirPlayersEscapedAndLinkOnlyToWrittenPages) {
  Publish();
  const std::string index = ReadText("site/index.html");
  EXPECT_TRUE(Holds(index, "<title>Kegelclub &quot;Alle Neune&quot;</title>"));
  EXPECT_TRUE(Holds(index, "<a href=\"player-95010001.html\">Anna &lt;b&gt; Berger &amp; Co</a>"));
  EXPECT_TRUE(Holds(index, "<a href=\"player-95010002.html\">Søren Müller</a>"));
  EXPECT_TRUE(Holds(index, "Made with Kelvaro 1.1 on 12.03.1995 at 20:15."));
  EXPECT_FALSE(Holds(index, "Dora"));
  // The 1990 game is in the Top 20 but its day has no page: its date is no link.
  EXPECT_TRUE(Holds(index, "<td><time datetime=\"1990-01-05\">05.01.1990</time></td>"));
  EXPECT_FALSE(Holds(index, "day-90010001.html"));
  const std::string soren = ReadText("site/player-95010002.html");
  EXPECT_TRUE(Holds(soren, "<h1>Søren Müller</h1>"));
  EXPECT_TRUE(Holds(soren, "<svg "));
  EXPECT_TRUE(Holds(soren, "<a href=\"day-95030002.html\"><time datetime=\"1995-03-10\">10.03.1995</time></a>"));
  const std::string day = ReadText("site/day-95030001.html");
  EXPECT_TRUE(Holds(day, "<h1>Competition day 05.03.1995</h1>"));
  // Anna's 300 is the higher of the two games of that day.
  EXPECT_TRUE(Holds(day, "300 <span class=\"mark best\">best of the day</span>"));
}

TEST(Website, AClubWithoutPlayersOrGamesHasAnIndexWithoutEmptyTables) {
  testing::TestLeague league;
  const WebsiteSummary summary =
      PublishWebsite(LeagueTables{league.players, league.days, league.games}, "site", WebsiteOptions{});
  // Both counts are unsigned, so their sum is 0 only if each is.
  EXPECT_EQ(summary.dayPages + summary.playerPages, 0u);
  const std::string index = ReadText("site/index.html");
  for (const char* note : {"No players yet.", "No games yet.", "No competition day has a page."})
    EXPECT_TRUE(Holds(index, note)) << note;
  // A table without rows would appear as this pair of tags; the notes above stand in its place.
  EXPECT_FALSE(Holds(index, "<tbody>\n</tbody>"));
}

TEST_F(SiteLeague, AFolderThatCannotTakeTheSiteLeavesTheOldOneAsItWas) {
  Publish();
  const std::string before = ReadText("site/index.html");
  // A page of the new site would replace a file Kelvaro did not write.
  league.AddPlayer("95010004", "Eva", "Fink");
  // The file is not in the manifest of the first site, so it counts as foreign although its name
  // has the form of a player page. Eva has no games, yet the new site wants a page for her, and
  // that is where the names clash.
  std::ofstream("site/player-95010004.html") << "Eva's own page";
  EXPECT_THROW(Publish(), FileError);
  EXPECT_EQ(ReadText("site/index.html"), before);
  EXPECT_EQ(ReadText("site/player-95010004.html"), "Eva's own page");
  // The refused attempt must leave no staging folder behind.
  EXPECT_FALSE(fs::exists(fs::path("site") / SiteFolder::kStaging));
}

}  // namespace
}  // namespace kelvaro
