/*
 * Checks two incremental structures, BestDays and RankOrder, against slow calculations that are
 * easy to see through. For BestDays, results go in by rising day, AddZeroDaysBefore then fills in
 * the days passed over, and the kept list must equal what TwelveOf gets by sorting the whole
 * season. For RankOrder, batches of old and new totals are applied and each rank is counted
 * afresh. The random tests use fixed seeds, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "ranking/best_days.h"
#include "ranking/rank_order.h"

namespace kelvaro {
namespace {

using Result = BestDays::Result;

// The plain rule: every day up to `days` has a result (0 when none is
// given), highest points first, the later of equal points first, twelve kept.
std::vector<Result> TwelveOf(const std::vector<Result>& given, std::int32_t days) {
  std::vector<Result> all;
  for (std::int32_t day = 0; day < days; ++day) {
    const auto it = std::find_if(given.begin(), given.end(), [&](const Result& r) { return r.day == day; });
    all.push_back({it != given.end() ? it->points : 0, day});
  }
  // No two entries share a day, so the order has no ties and the expected list is unique.
  std::sort(all.begin(), all.end(),
            [](const Result& a, const Result& b) { return a.points != b.points ? a.points > b.points : a.day > b.day; });
  if (all.size() > BestDays::kCounted) all.resize(BestDays::kCounted);
  return all;
}

void ExpectSame(std::span<const Result> kept, const std::vector<Result>& expected) {
  // The assertion leaves only this helper, before the loop could index past the shorter list; the
  // calling test goes on.
  ASSERT_EQ(kept.size(), expected.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i].points, expected[i].points) << i;
    EXPECT_EQ(kept[i].day, expected[i].day) << i;
  }
}

TEST(BestDays, DaysPassedOverCountAsZeroPointsInTheirPlace) {
  struct Case {
    const char* what;
    std::vector<Result> given;  // in day order
    std::int32_t days;
  };
  // With -500 on day 0 and 13 days, the zeros of days 1 to 12 fill the twelve places and the total
  // is 0; with 12 days there are only eleven zeros, so -500 stays and is the total.
  const Case cases[] = {
      {"no day", {}, 0},
      {"days without points only", {}, 30},
      {"fewer than twelve days", {{5, 0}, {7, 2}}, 4},
      {"a result after a long gap", {{300, 1}, {200, 40}}, 41},
      {"thirteen equal results keep the latest", {{100, 0}, {100, 1}, {100, 2}, {100, 3}, {100, 4}, {100, 5},
                                                  {100, 6}, {100, 7}, {100, 8}, {100, 9}, {100, 10}, {100, 11},
                                                  {100, 12}}, 13},
      {"a negative result pushed out by days without points", {{-500, 0}}, 13},
      {"a negative result still held", {{-500, 0}}, 12},
      {"negatives among positives", {{-5, 0}, {50, 3}, {-1, 4}, {20, 20}}, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BestDays best;
    // Add takes the day first, while Result holds the points first.
    for (const Result& r : c.given) best.Add(r.day, r.points);
    best.AddZeroDaysBefore(c.days);
    const std::vector<Result> expected = TwelveOf(c.given, c.days);
    ExpectSame(best.Results(), expected);
    std::int64_t sum = 0;
    for (const Result& r : expected) sum += r.points;
    EXPECT_EQ(best.Total(), sum);
  }
}

TEST(BestDays, ManyRandomSeasonsFollowThePlainRule) {
  std::mt19937 random(15);
  for (int season = 0; season < 300; ++season) {
    SCOPED_TRACE(season);
    const std::int32_t days = static_cast<std::int32_t>(random() % 60);
    std::vector<Result> given;
    BestDays best;
    for (std::int32_t day = 0; day < days; ++day) {
      if (random() % 3 != 0) continue;
      // Gives -200 to 400 in steps of 100, few enough values that ties are frequent.
      const auto points = static_cast<std::int32_t>(random() % 7) * 100 - 200;  // equal values and negatives
      given.push_back({points, day});
      best.Add(day, points);
      if (random() % 4 == 0) best.AddZeroDaysBefore(day + 1);  // an early catching up changes nothing
    }
    best.AddZeroDaysBefore(days);
    ExpectSame(best.Results(), TwelveOf(given, days));
  }
}

TEST(BestDays, HoldsNegativeWhileALowResultIsKept) {
  BestDays best;
  best.Add(0, -3);
  EXPECT_TRUE(best.HoldsNegative());
  // Days 0 to 10 make eleven results, one place short of full. The call for 13 days below brings
  // twelve zeros, which push -3 out.
  best.AddZeroDaysBefore(11);
  EXPECT_TRUE(best.HoldsNegative());
  EXPECT_EQ(best.Total(), -3);
  best.AddZeroDaysBefore(13);
  EXPECT_FALSE(best.HoldsNegative());
  EXPECT_EQ(best.Total(), 0);
}

TEST(RankOrder, RanksAreOnePlusTheGreaterTotalsAfterEveryChange) {
  std::mt19937 random(3);
  std::vector<std::int32_t> totals(40, 0);
  RankOrder order(totals.size());
  for (int day = 0; day < 200; ++day) {
    std::vector<std::pair<std::int32_t, std::int32_t>> changes;
    for (int k = static_cast<int>(random() % 6); k > 0; --k) {
      // The same total can be drawn twice in a batch, giving a chain such as 0 to 50, then 50 to
      // -100. Replace must also take an empty batch and a pair whose values are equal.
      std::int32_t& total = totals[random() % totals.size()];
      const auto next = static_cast<std::int32_t>(random() % 9) * 50 - 100;
      changes.emplace_back(total, next);
      total = next;
    }
    order.Replace(changes);
    for (const std::int32_t total : totals) {
      // Equal totals share a rank: 300, 300 and 250 rank 1, 1 and 3.
      const auto greater = std::count_if(totals.begin(), totals.end(), [&](std::int32_t t) { return t > total; });
      ASSERT_EQ(order.RankOf(total), greater + 1) << "day " << day << ", total " << total;
    }
  }
}

}  // namespace
}  // namespace kelvaro
