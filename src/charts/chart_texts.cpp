/*
 * Puts chart data into sentences, one string for each chart, its lines parted by line breaks with
 * none at the end. Comparison and day chart values are taken over as the text already laid out for
 * the drawing, so the words and the picture agree; the development figures are formatted here.
 * Data with nothing to show gives a single sentence saying so.
 */
#include "charts/chart_texts.h"

#include <array>

#include "records/conventions.h"

namespace kelvaro {
namespace {

// The columns as a reader says them, in the order of kComparisonColumnList.
constexpr std::array<const char*, kComparisonColumns> kSpokenColumns = {
    "average", "best game", "worst game", "strike rate", "spare rate", "gutterball rate"};

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  // Only an empty text so far suppresses the comma, so the list has none in front.
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// "best 180.50 (A. Berger)": the value of the cells with this mark and the
// players who have it.
std::string Extreme(const ComparisonTable& table, std::size_t column, CellMark mark) {
  std::vector<std::string> names;
  std::string value;
  for (const ComparisonTable::Row& row : table.rows) {
    if (row.cells[column].mark != mark) continue;
    names.push_back(row.name);
    // The last marked cell gives the value told for all the names, so cells with the same mark in
    // a column are taken to show the same text.
    value = row.cells[column].text;
  }
  // The empty text tells the caller that no cell of the column has this mark.
  if (names.empty()) return {};
  return std::string(mark == CellMark::Best ? "best " : "worst ") + value + " (" + JoinNames(names) + ")";
}

std::string Mark(CellMark mark) {
  switch (mark) {
    case CellMark::Best: return " (best)";
    case CellMark::Worst: return " (worst)";
    case CellMark::Plain: break;
  }
  return {};
}

std::string ThisDayAgainstEarlier(const std::string& what, const std::string& day, const std::string& earlier) {
  return "\n" + what + ": this day " + day + ", earlier days " + earlier + ".";
}

}  // namespace

std::string DescribeComparison(const ComparisonTable& table) {
  if (table.rows.empty()) return "No player has games yet.";
  std::string text = std::to_string(table.rows.size()) + (table.rows.size() == 1 ? " player." : " players.");
  // A column whose values are all equal has only one of the two marks.
  for (std::size_t c = 0; c < kComparisonColumns; ++c) {
    std::vector<std::string> extremes;
    // An absent mark is left out here, so that no stray comma appears. With both marks the line
    // reads like "average: best 180.50 (A. Berger), worst ...", JoinNames serving to join the two
    // parts as well.
    for (CellMark mark : {CellMark::Best, CellMark::Worst})
      if (std::string extreme = Extreme(table, c, mark); !extreme.empty()) extremes.push_back(std::move(extreme));
    text += std::string("\n") + kSpokenColumns[c] + ": " + JoinNames(extremes) + ".";
  }
  // A row reads like "A. Berger: average 180.50 (best), best game ...", with every column named
  // again so that each value can be understood by ear alone.
  for (const ComparisonTable::Row& row : table.rows) {
    text += "\n" + row.name + ":";
    for (std::size_t c = 0; c < kComparisonColumns; ++c)
      text += std::string(c == 0 ? " " : ", ") + kSpokenColumns[c] + " " + row.cells[c].text + Mark(row.cells[c].mark);
    text += ".";
  }
  return text;
}

std::string DescribeDevelopment(const DevelopmentData& data) {
  const std::size_t count = data.Count();
  // This return also guards the code below, where count - 1 would wrap around for an empty set.
  if (count < 2) return "Fewer than two dates with games: there is no chart to draw.";
  std::size_t best = 0, worst = 0;
  for (std::size_t i = 1; i < count; ++i) {
    // The strict comparisons keep the earliest date on a tie: maxima of 200, 230 and 230 leave
    // best at index 1.
    if (data.Maximum(i) > data.Maximum(best)) best = i;
    if (data.Minimum(i) < data.Minimum(worst)) worst = i;
  }
  const std::size_t last = count - 1;
  // Games are told without decimals and averages with two.
  return std::to_string(count) + " dates from " + data.Label(0) + " to " + data.Label(last) + ".\nBest game " +
         RealText(data.Maximum(best), 0) + " on " + data.Label(best) + ", worst game " +
         RealText(data.Minimum(worst), 0) + " on " + data.Label(worst) + ".\nOn " + data.Label(last) +
         ": average " + RealText(data.Average(last), 2) + ", average up to that date " +
         RealText(data.UpToDateAverage(last), 2) + ".";
}

std::string DescribeDayChartPage(const DayChartPage& page) {
  // The names follow the order in which LayOutDayChartPage fills the scores: maximum, average,
  // minimum.
  static constexpr std::array<const char*, 3> kScoreNames = {"Best game", "Average", "Worst game"};
  std::string text = page.pageText + ". " + page.titleText + ".";
  for (std::size_t i = 0; i < page.scores.size(); ++i) {
    const ScoreBars& bars = page.scores[i];
    // The laid-out text of a missing earlier score is "0", which would sound like a real result,
    // so "none" is said instead.
    text += ThisDayAgainstEarlier(kScoreNames[i], bars.dayText, bars.priorMissing ? "none" : bars.priorText);
  }
  const auto rates = [](const std::optional<RatePie>& pie) {
    // LayOutDayChartPage leaves a pie unset exactly when there were no spare chances.
    return pie ? "strikes " + pie->strikeText + "%, spares " + pie->spareText + "%" : std::string("no spare chances");
  };
  text += ThisDayAgainstEarlier("Strike and spare rates", rates(page.dayPie), rates(page.priorPie));
  text += ThisDayAgainstEarlier("First-shot pins", page.firstShotPins.dayText, page.firstShotPins.priorText);
  text += ThisDayAgainstEarlier("Pins per frame", page.framePins.dayText, page.framePins.priorText);
  return text;
}

}  // namespace kelvaro
