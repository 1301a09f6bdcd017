/*
 * Appends report pages to a deque, which never moves existing ones, and looks them up by checked
 * index.
 */
#include "print/item_document.h"

namespace kelvaro {

ItemPage& ItemDocument::AddPage() { return pages_.emplace_back(); }

const ItemPage* ItemDocument::Page(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  return &pages_[static_cast<std::size_t>(index)];
}

}  // namespace kelvaro
