#include "ranking/rank_order.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace kelvaro {

std::int32_t RankOrder::RankOf(std::int32_t total) const {
  const auto greater = std::lower_bound(sorted_.begin(), sorted_.end(), total, std::greater<>()) - sorted_.begin();
  return static_cast<std::int32_t>(greater) + 1;
}

void RankOrder::Replace(const std::vector<std::pair<std::int32_t, std::int32_t>>& changes) {
  if (changes.empty()) return;
  removed_.clear();
  added_.clear();
  for (const auto& [from, to] : changes) {
    removed_.push_back(from);
    added_.push_back(to);
  }
  std::sort(removed_.begin(), removed_.end(), std::greater<>());
  std::sort(added_.begin(), added_.end(), std::greater<>());
  // A total that one change brings and another takes away (a player changed
  // twice) is no change; every total left to remove is held.
  onlyRemoved_.clear();
  onlyAdded_.clear();
  std::set_difference(removed_.begin(), removed_.end(), added_.begin(), added_.end(), std::back_inserter(onlyRemoved_),
                      std::greater<>());
  std::set_difference(added_.begin(), added_.end(), removed_.begin(), removed_.end(), std::back_inserter(onlyAdded_),
                      std::greater<>());

  // One merge of the kept totals with the new ones, all in descending order.
  next_.clear();
  auto removed = onlyRemoved_.begin();
  auto added = onlyAdded_.begin();
  for (const std::int32_t total : sorted_) {
    if (removed != onlyRemoved_.end() && *removed == total) {
      ++removed;
      continue;
    }
    for (; added != onlyAdded_.end() && *added > total; ++added) next_.push_back(*added);
    next_.push_back(total);
  }
  next_.insert(next_.end(), added, onlyAdded_.end());
  sorted_.swap(next_);
}

}  // namespace kelvaro
