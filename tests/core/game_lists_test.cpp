/*
 * Checks where the sorted game lists put a new entry, for lists of dated items and for lists of
 * bare records. The helpers build games that differ in number, score and round, and Numbers reads
 * a filled list back as game numbers. The expected sequences therefore show both the sort order
 * and the place of equal entries. The last test checks the comparison behind these orders
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "stats/game_lists.h"

namespace kelvaro {
namespace {

using testing::GameScoring;

// Each game carries its insertion number as its game number, so that the
// order among equals shows.
GameRecord Numbered(int n, int score, const std::string& round = "1") {
  // The cells are the same for every game; just the stored score text differs.
  GameRecord game = GameScoring(score, "94030001", "95030001", round);
  game.SetGameNumber(std::to_string(n));
  return game;
}

GameListItem Item(int n, int score, const std::string& day, const std::string& round = "1") {
  return {Numbered(n, score, round), day, ""};
}

template <typename List>
std::vector<std::string> Numbers(const List& list) {
  std::vector<std::string> numbers;
  for (const auto& item : list) {
    // The branch not taken is discarded at compile time, so each list type needs only the members
    // its own branch uses. The decay strips the const reference from the loop variable's type.
    if constexpr (std::is_same_v<std::decay_t<decltype(item)>, GameListItem>) {
      numbers.push_back(item.game.GameNumber());
    } else {
      numbers.push_back(item.GameNumber());
    }
  }
  return numbers;
}

TEST(GameItemList, ByScoreThenEarlierDay) {
  GameItemList list(GameItemOrder::ByScore);
  list.Insert(Item(1, 180, "05.03.1995"));
  list.Insert(Item(2, 200, "05.03.1995"));
  list.Insert(Item(3, 180, "04.03.1995"));
  list.Insert(Item(4, 180, "05.03.1995"));
  // The latest date but the smallest as text, so this catches dates compared as strings.
  list.Insert(Item(5, 180, "01.01.1996"));
  EXPECT_EQ(Numbers(list), (std::vector<std::string>{"2", "3", "4", "1", "5"}))
      << "an earlier day first; among equals the one inserted last first";
}

TEST(GameItemList, ByDateThenEarlierRound) {
  GameItemList list(GameItemOrder::ByDate);
  list.Insert(Item(1, 100, "05.03.1995", "2"));
  list.Insert(Item(2, 100, "12.03.1995", "1"));
  list.Insert(Item(3, 100, "05.03.1995", "1"));
  list.Insert(Item(4, 100, "05.03.1995", "2"));
  // As text "10" would come before "2".
  list.Insert(Item(5, 100, "05.03.1995", "10"));
  list.Insert(Item(6, 100, "05.03.1995", " 2"));
  EXPECT_EQ(Numbers(list), (std::vector<std::string>{"2", "3", "6", "4", "1", "5"}))
      << "rounds by number: 1 < 2 = \" 2\" < 10";
}

TEST(GameRecordList, ByScore) {
  GameRecordList list(GameRecordOrder::ByScore);
  EXPECT_EQ(list.Insert(Numbered(1, 150)), 0u);
  EXPECT_EQ(list.Insert(Numbered(2, 210)), 0u);
  // Insert returns the index taken: after 210 at 0, the new 150 goes to 1 and pushes the older 150
  // to 2.
  EXPECT_EQ(list.Insert(Numbered(3, 150)), 1u) << "before the equal one";
  EXPECT_EQ(list.Insert(Numbered(4, 99)), 3u);
  EXPECT_EQ(Numbers(list), (std::vector<std::string>{"2", "3", "1", "4"}));
}

TEST(GameRecordList, ByRoundThenScore) {
  GameRecordList list(GameRecordOrder::ByRoundScore);
  list.Insert(Numbered(1, 150, "2"));
  list.Insert(Numbered(2, 180, "1"));
  list.Insert(Numbered(3, 200, "2"));
  list.Insert(Numbered(4, 150, "2"));
  list.Insert(Numbered(5, 120, "1"));
  EXPECT_EQ(Numbers(list), (std::vector<std::string>{"2", "5", "3", "4", "1"}));
  // Takes out game 2, so game 5 moves up to index 0.
  list.RemoveAt(0);
  EXPECT_EQ(list.Count(), 4u);
  EXPECT_EQ(list[0].GameNumber(), "5");
  EXPECT_EQ(list.Last().GameNumber(), "1");
}

TEST(CompareItems, SignsOfTheOrders) {
  // Negative: the new item goes after the existing one.
  EXPECT_LT(CompareItems(GameRecordOrder::ByScore, Numbered(1, 200), Numbered(2, 100)), 0);
  // The first argument sorts behind the second here, hence the positive sign.
  EXPECT_GT(CompareItems(GameRecordOrder::ByScore, Numbered(1, 100), Numbered(2, 200)), 0);
  EXPECT_EQ(CompareItems(GameRecordOrder::ByScore, Numbered(1, 100), Numbered(2, 100)), 0);
  // The later day comes first, so the year must outweigh day and month.
  EXPECT_LT(CompareItems(GameItemOrder::ByDate, Item(1, 0, "02.01.1995"), Item(2, 0, "01.02.1994")), 0);
  EXPECT_EQ(CompareItems(GameItemOrder::ByDate, Item(1, 0, "02.01.1995"), Item(2, 9, "02.01.1995")), 0)
      << "scores do not count by date";
}

}  // namespace
}  // namespace kelvaro
