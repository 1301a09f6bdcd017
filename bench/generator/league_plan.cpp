/*
 * Works out a whole league in memory before any table is written: the numbered, dated days with
 * their attendance and games, and the members with their skill and the day they leave. PlanLeague
 * checks the parameters, then settles the day count, the dates, the members and last the
 * attendance, since each step needs results of earlier ones. Days and members draw from separate
 * random streams, so a change in how members are drawn does not move the dates. Parameters that
 * make no league end in std::invalid_argument.
 */
#include "generator/league_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <stdexcept>

#include "generator/league_names.h"

namespace kelvaro {
namespace {

// Each purpose has its own random stream for a seed; league_generator.cpp uses 3 and 4, so a
// further one needs a new value.
constexpr std::uint64_t kPlayersPurpose = 1;
constexpr std::uint64_t kCalendarPurpose = 2;
// Record numbers carry two digits of the year: after a century they repeat.
constexpr int kMaxMonths = 1200;
// The counter in a record number has four digits; 10000 would make the number nine characters long
// instead of eight.
constexpr int kNumbersPerMonth = 9999;
// A federation holds several competition days on one date.
constexpr int kMaxDaysPerMonth = 999;
// The automatic day count keeps a month well below 9999 games, whatever
// the attendance of its days.
constexpr int kPlannedGamesPerMonth = 6000;

// The reason is put together by the caller even when the condition holds.
void Check(bool condition, const std::string& reason) {
  if (!condition) throw std::invalid_argument(reason);
}

// `month` must be 1 to 12, as it indexes the table. By the century rule 1900 has no 29 February,
// while 2000 has one.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Steps over the year's start: January 2024 becomes December 2023. The day is kept as it is.
CalendarDate MonthBefore(CalendarDate date) {
  if (--date.month == 0) {
    date.month = 12;
    --date.year;
  }
  return date;
}

std::string Displayed(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
  return text;
}

void Validate(const LeagueParameters& p) {
  Check(p.games >= 0, "the number of games must not be negative");
  Check(p.players >= 1 && p.players <= 999999, "the number of players must be between 1 and 999999");
  Check(p.days >= 0, "the number of days must not be negative");
  Check(p.rounds >= 1 && p.rounds <= 20, "the rounds per day must be between 1 and 20");
  Check(p.daysPerMonth >= 1 && p.daysPerMonth <= kMaxDaysPerMonth,
        "the days per month must be between 1 and " + std::to_string(kMaxDaysPerMonth));
  const CalendarDate& r = p.referenceDate;
  // The month is tested before DaysInMonth is called, which relies on it.
  Check(r.year >= 1900 && r.year <= 2099 && r.month >= 1 && r.month <= 12 && r.day >= 1 &&
            r.day <= DaysInMonth(r.year, r.month),
        "the reference date is not a date between 1900 and 2099");
}

// Nobody leaves a club of fewer than 10; 10 to 49 players give 1, and 100 give 4.
std::int32_t DeletedPlayerCount(std::int32_t players) { return players >= 10 ? std::max(1, players / 25) : 0; }

// As many days as the games need with about half of the members playing.
std::int32_t AutomaticDayCount(const LeagueParameters& p) {
  if (p.games == 0) return 0;
  const std::int64_t members = p.players - DeletedPlayerCount(p.players);
  // With 40 players, 3 rounds and 4 days per month: 39 members, 19 of them playing, 57 games a day
  // (the cap is 1500), so 1000 games need 18 days. The cap is at least 6000 / 999 = 6, so the
  // division below never meets a zero.
  const std::int64_t perDay =
      std::min<std::int64_t>(p.rounds * std::max<std::int64_t>(1, members / 2), kPlannedGamesPerMonth / p.daysPerMonth);
  return static_cast<std::int32_t>((p.games + perDay - 1) / perDay);
}

// daysPerMonth dates in each month (between the 1st and the 28th, one in
// each part of the month; past 28 days several share a date), from the
// reference date back.
std::vector<CalendarDate> CompetitionDates(SyntheticRandom& random, const LeagueParameters& p, std::int32_t count) {
  const CalendarDate& last = p.referenceDate;
  std::vector<CalendarDate> dates;  // newest first
  CalendarDate month{last.year, last.month, 1};
  for (int months = 0; static_cast<std::int32_t>(dates.size()) < count; ++months) {
    Check(months < kMaxMonths, "the competition days would reach back more than 100 years; "
                               "give more players or more days per month");
    std::vector<CalendarDate> ofMonth;
    // Four days per month give parts of 7 days starting on the 1st, 8th, 15th and 22nd. Past 28
    // days a part is one day long and the draw adds nothing.
    const int part = std::max(1, 28 / p.daysPerMonth);
    for (int i = 0; i < p.daysPerMonth; ++i) {
      const int day = 1 + i * 28 / p.daysPerMonth + static_cast<int>(random.Below(static_cast<std::uint32_t>(part)));
      // The days of a month rise with i, so once one lies after the reference date the later ones
      // do too.
      if (months == 0 && day > last.day) break;
      ofMonth.push_back({month.year, month.month, day});
    }
    // Taken from the end of the month, so that when the count is reached midway, the earliest days
    // of the oldest month are the ones dropped.
    for (auto it = ofMonth.rbegin(); it != ofMonth.rend() && static_cast<std::int32_t>(dates.size()) < count; ++it)
      dates.push_back(*it);
    month = MonthBefore(month);
  }
  // Oldest first from here on: the numbering of the days and the day a member leaves both count in
  // this order.
  std::reverse(dates.begin(), dates.end());
  return dates;
}

std::vector<PlannedPlayer> Members(SyntheticRandom& random, const LeagueParameters& p, const CalendarDate& firstMonth,
                                   std::int32_t dayCount) {
  // Registered in the month of the first day and, when they need more than
  // one month's numbers, the months before it.
  const int months = (p.players + kNumbersPerMonth - 1) / kNumbersPerMonth;
  std::vector<PlannedPlayer> players(static_cast<std::size_t>(p.players));
  for (std::int32_t i = 0; i < p.players; ++i) {
    CalendarDate month = firstMonth;
    // With 25,000 players, three months are needed: the first 9999 register two months before the
    // first day's month, the next 9999 one month before, the rest in that month itself.
    for (int back = months - 1 - i / kNumbersPerMonth; back > 0; --back) month = MonthBefore(month);
    PlannedPlayer& player = players[static_cast<std::size_t>(i)];
    const PersonName person = RandomPersonName(random);
    player.entry.number = RecordNumber(NumberPrefix(month), i % kNumbersPerMonth + 1);
    player.entry.name = person.name;
    player.entry.firstname = person.firstname;
    player.entry.male = person.male ? 1 : 0;
    player.entry.female = person.male ? 0 : 1;
    if (random.Chance(0.85)) {
      // Ages run from 16 to 70 by year. Braces evaluate from left to right, which fixes the order
      // of the three draws; day 28 exists in every month.
      const CalendarDate born{p.referenceDate.year - 16 - static_cast<int>(random.Below(55)),
                              1 + static_cast<int>(random.Below(12)), 1 + static_cast<int>(random.Below(28))};
      player.entry.born = Displayed(born);
    }
    player.skill = RandomSkill(random);
  }
  // The ones who left the club during the league.
  std::vector<std::int32_t> order(players.size());
  std::iota(order.begin(), order.end(), 0);
  // A partial shuffle: entries before k are settled and not drawn again, so no member is picked
  // twice.
  for (std::int32_t k = 0; k < DeletedPlayerCount(p.players); ++k) {
    const auto pick = k + static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(p.players - k)));
    std::swap(order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(pick)]);
    // With 100 days a member leaves on day 20 to 79, counted from 0. The lower limit of 1 keeps
    // the range from being empty in a league with few or no days.
    players[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])].leavesOnDay =
        dayCount / 5 + static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(std::max(1, 3 * dayCount / 5))));
  }
  return players;
}

// Members still in the club on each day.
std::vector<std::int32_t> PresentMembers(const std::vector<PlannedPlayer>& players, std::size_t dayCount) {
  std::vector<std::int32_t> present(dayCount, static_cast<std::int32_t>(players.size()));
  for (const PlannedPlayer& player : players) {
    // A negative day marks a member who stays.
    if (player.leavesOnDay < 0) continue;
    // The day of leaving itself no longer counts, just as WriteGames removes the member before it
    // draws that day's players.
    for (auto d = static_cast<std::size_t>(player.leavesOnDay); d < dayCount; ++d) --present[d];
  }
  return present;
}

// The remaining games of the last day, in whole rounds when some split fits
// the members present, else with a short final round. False when they need
// more rounds than a day has.
bool PlanLastDay(const LeagueParameters& p, std::int32_t games, std::int32_t present, PlannedDay& day) {
  day.games = games;
  if (games == 0) return true;
  // The most rounds come first: 50 games with 3 rounds and 40 members do not divide by 3, so they
  // become 2 rounds of 25 players.
  for (std::int32_t rounds = p.rounds; rounds >= 1; --rounds) {
    if (games % rounds == 0 && games / rounds <= present) {
      day.rounds = rounds;
      day.players = games / rounds;
      return true;
    }
  }
  // No even split: 47 games in up to 3 rounds with 20 members give 16 players and rounds of 16, 16
  // and 15 games.
  day.players = std::min(present, (games + p.rounds - 1) / p.rounds);
  // Without members present there are no players; the test avoids dividing by zero, and the return
  // below reports failure.
  day.rounds = day.players == 0 ? 0 : (games + day.players - 1) / day.players;
  return day.players > 0 && day.rounds <= p.rounds;
}

// Attendance varies from day to day around the mean the games need; what
// the rounding leaves goes to the last day.
void PlanAttendance(SyntheticRandom& random, const LeagueParameters& p, const std::vector<std::int32_t>& present,
                    std::vector<PlannedDay>& days) {
  // No days means no games here, as the automatic count is 0 only for 0 games.
  if (days.empty()) return;
  std::vector<double> weights(days.size());
  double total = 0;
  for (double& weight : weights) total += weight = 0.8 + 0.4 * random.Unit();
  double cumulative = 0;
  std::int64_t planned = 0;
  for (std::size_t d = 0; d + 1 < days.size(); ++d) {
    cumulative += weights[d];
    // The target is the running total and not the day's own share, so rounding does not add up.
    // With 3 rounds and targets of 100 and 200, the first day gets 33 players (99 games) and the
    // second 34, which makes 201.
    const double target = static_cast<double>(p.games) * cumulative / total;
    const double wanted = std::round((target - static_cast<double>(planned)) / p.rounds);
    // Limited by the members present and by the full rounds still left, so the games planned never
    // exceed the total.
    const std::int64_t room = std::min<std::int64_t>(present[d], (p.games - planned) / p.rounds);
    days[d].players = static_cast<std::int32_t>(std::clamp(wanted, 0.0, static_cast<double>(room)));
    days[d].rounds = days[d].players > 0 ? p.rounds : 0;
    days[d].games = days[d].players * p.rounds;
    planned += days[d].games;
  }
  Check(PlanLastDay(p, static_cast<std::int32_t>(p.games - planned), present.back(), days.back()),
        std::to_string(p.games) + " games do not fit into " + std::to_string(days.size()) + " days of " +
            std::to_string(p.rounds) + " rounds with " + std::to_string(p.players) + " players");
}

// Adds up by the first four characters of the day number, the same prefix under which WriteGames
// counts its games from 1.
void CheckNumbersPerMonth(const std::vector<PlannedDay>& days) {
  std::map<std::string, std::int64_t> games;
  for (const PlannedDay& day : days) {
    const std::string prefix = day.entry.number.substr(0, 4);
    games[prefix] += day.games;
    Check(games[prefix] <= kNumbersPerMonth, "more than 9999 games would fall into the month of " + day.entry.date +
                                                 "; give more days or more days per month");
  }
}

}  // namespace

// June 2024 gives "2406".
std::string NumberPrefix(const CalendarDate& date) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d%02d", date.year % 100, date.month);
  return text;
}

// "2406" and 7 give "24060007". Callers must keep the counter at 9999 or below, since a longer one
// is not cut.
std::string RecordNumber(std::string_view prefix, int counter) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04d", counter);
  return std::string(prefix) + digits;
}

LeaguePlan PlanLeague(const LeagueParameters& parameters) {
  Validate(parameters);
  const std::int32_t dayCount = parameters.days > 0 ? parameters.days : AutomaticDayCount(parameters);
  SyntheticRandom calendar = SyntheticRandom::ForPurpose(parameters.seed, kCalendarPurpose);
  const std::vector<CalendarDate> dates = CompetitionDates(calendar, parameters, dayCount);

  LeaguePlan plan;
  // Without any day, the members register by the month of the reference date.
  CalendarDate firstMonth = dates.empty() ? parameters.referenceDate : dates.front();
  firstMonth.day = 1;
  SyntheticRandom members = SyntheticRandom::ForPurpose(parameters.seed, kPlayersPurpose);
  plan.players = Members(members, parameters, firstMonth, dayCount);

  std::string prefix;
  int counter = 0;
  for (const CalendarDate& date : dates) {
    const std::string monthPrefix = NumberPrefix(date);
    // Equal prefixes stand side by side because the dates are in order, so comparing with the
    // previous one is enough to restart at 1 each month.
    counter = monthPrefix == prefix ? counter + 1 : 1;
    prefix = monthPrefix;
    PlannedDay& day = plan.days.emplace_back();
    day.entry.number = RecordNumber(prefix, counter);
    day.entry.date = Displayed(date);
    day.entry.facility = RandomFacility(calendar);
    day.entry.lane = RandomLane(calendar);
  }
  // Needs both the finished list of days and the members' leaving days, and goes on drawing from
  // the calendar stream after the places.
  PlanAttendance(calendar, parameters, PresentMembers(plan.players, plan.days.size()), plan.days);
  CheckNumbersPerMonth(plan.days);
  return plan;
}

}  // namespace kelvaro
