/*
 * Turns record numbers into page file names and recognises such names again. SiteFolder relies on
 * the recognising half when it reads its manifest, so a change to PageName must be matched in
 * IsPageName, or old pages would no longer be found and replaced.
 */
#include "publish/site_names.h"

namespace kelvaro {
namespace {

constexpr std::string_view kPageEnding = ".html";
constexpr std::string_view kDayPrefix = "day-";
constexpr std::string_view kPlayerPrefix = "player-";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLowerHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); }

std::string PageName(std::string_view prefix, std::string_view number) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name(prefix);
  // For example, the number "95/1" gives "day-95x2f1.html". A letter x is itself written as "x78",
  // so two different numbers cannot share a name.
  for (char c : number) {
    if (IsDigit(c)) {
      name += c;
    } else {
      // Without the cast a character above 0x7F could be negative and index outside kHex.
      const auto byte = static_cast<unsigned char>(c);
      name += 'x';
      name += kHex[byte >> 4];
      name += kHex[byte & 0xF];
    }
  }
  return name + std::string(kPageEnding);
}

// The part between prefix and ending is what PageName makes of a number.
bool IsPageName(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix) || !name.ends_with(kPageEnding)) return false;
  // The prefixes end in "-", which the ending does not contain, so the two cannot overlap and the
  // length cannot wrap below zero.
  std::string_view number = name.substr(prefix.size(), name.size() - prefix.size() - kPageEnding.size());
  while (!number.empty()) {
    if (IsDigit(number.front())) {
      number.remove_prefix(1);
    } else if (number.size() >= 3 && number[0] == 'x' && IsLowerHex(number[1]) && IsLowerHex(number[2])) {
      number.remove_prefix(3);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string DayPageName(std::string_view dayNumber) { return PageName(kDayPrefix, dayNumber); }

std::string PlayerPageName(std::string_view playerNumber) { return PageName(kPlayerPrefix, playerNumber); }

bool IsSiteFileName(std::string_view name) {
  return name == kIndexPage || name == kStyleSheet || IsPageName(name, kDayPrefix) || IsPageName(name, kPlayerPrefix);
}

}  // namespace kelvaro
