#pragma once

#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro {

// Texts in fixed fields of a record in the slot layout (and of the other
// fixed-size records of the system): the text, a zero byte, zeros to the end.

inline std::string_view SlotView(std::span<const char> record, std::size_t offset, std::size_t size) {
  const char* field = record.data() + offset;
  return std::string_view(field, strnlen(field, size));
}

inline std::string SlotText(std::span<const char> record, std::size_t offset, std::size_t size) {
  return std::string(SlotView(record, offset, size));
}

// Writes at most size - 1 characters, so that the terminating zero fits.
inline void SetSlotText(std::span<char> record, std::size_t offset, std::size_t size, std::string_view text) {
  char* field = record.data() + offset;
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

}  // namespace kelvaro
