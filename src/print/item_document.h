#pragma once

#include <deque>
#include <vector>

#include "print/print_item.h"

namespace kelvaro {

// One page of positioned items, drawn in the order they were added.
class ItemPage {
 public:
  void Add(PrintItem item) { items_.push_back(std::move(item)); }
  const std::vector<PrintItem>& Items() const { return items_; }

 private:
  std::vector<PrintItem> items_;
};

// The pages of a report made of positioned items, in order.
class ItemDocument {
 public:
  // Appends an empty page and gives it to be filled; the reference stays
  // valid while the document lives.
  ItemPage& AddPage();
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // The page of the index (from 0), or nullptr outside 0 … PageCount() − 1.
  const ItemPage* Page(int index) const;

 private:
  std::deque<ItemPage> pages_;
};

}  // namespace kelvaro
