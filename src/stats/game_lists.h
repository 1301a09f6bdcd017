#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "records/game_record.h"

namespace kelvaro {

// One game prepared for listing, with the date of its competition day and
// its player's display name (each empty when not found).
struct GameListItem {
  GameRecord game;
  std::string dayText;
  std::string playerText;
};

// A list of games kept in one order. Insertion finds, by binary search,
// the first item that does not come before the new one, so a new item goes
// before the items equal to it: among equals the one inserted last comes
// first.
template <typename Item, typename Order>
class SortedGameList {
 public:
  explicit SortedGameList(Order order, std::size_t capacity = 0) : order_(order) { items_.reserve(capacity); }

  // The position the item went to.
  std::size_t Insert(Item item);
  void RemoveAt(std::size_t position) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position)); }

  std::size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  const Item& operator[](std::size_t position) const { return items_[position]; }
  Item& operator[](std::size_t position) { return items_[position]; }
  const Item& Last() const { return items_.back(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }

 private:
  Order order_;
  std::vector<Item> items_;
};

enum class GameItemOrder {
  ByScore,  // higher score first; equal scores: earlier day first
  ByDate,   // later day first; equal days: earlier round first (CompareRounds)
};

enum class GameRecordOrder {
  ByScore,       // higher score first
  ByRoundScore,  // earlier round first (CompareRounds); equal rounds: higher score first
};

// The orders as comparisons of an item in the list with the item being
// inserted: negative when the new item goes after the existing one.
int CompareItems(GameItemOrder order, const GameListItem& existing, const GameListItem& added);
int CompareItems(GameRecordOrder order, const GameRecord& existing, const GameRecord& added);

using GameItemList = SortedGameList<GameListItem, GameItemOrder>;
using GameRecordList = SortedGameList<GameRecord, GameRecordOrder>;

template <typename Item, typename Order>
std::size_t SortedGameList<Item, Order>::Insert(Item item) {
  std::size_t low = 0, high = items_.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (CompareItems(order_, items_[middle], item) < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(low), std::move(item));
  return low;
}

}  // namespace kelvaro
