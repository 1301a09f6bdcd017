/*
 * Cleans the contents in place in one pass over days, players and games, with one Changes object
 * handed by reference to every helper. A helper works out the sound form of a value and gives it
 * to Changes::Apply, which stores and counts it only when it differs, so sound contents come back
 * untouched with a count of 0. A bad day date ends the pass at once, leaving the days before it
 * already altered.
 */
#include "transfer/transfer_sanitising.h"

#include <algorithm>
#include <span>
#include <string>

#include "records/conventions.h"
#include "records/rounds.h"
#include "records/scoring.h"
#include "records/slot_text.h"

namespace kelvaro {
namespace {

// Bytes from 0x80 up pass whether char is signed or not: 0xFC (ü) is -4 or 252, and neither lies
// between 0 and ' '.
bool IsControlByte(char c) { return (c > '\0' && c < ' ') || c == '\x7F'; }

// Counts the values a pass changed.
class Changes {
 public:
  // Replaces a text by its sound form.
  void Apply(std::string& text, const std::string& sound) {
    if (text == sound) return;
    text = sound;
    ++count_;
  }
  // The same for a cell of one character.
  void Apply(char& cell, char sound) {
    if (cell == sound) return;
    cell = sound;
    ++count_;
  }
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

std::string WithoutControlBytes(std::string text) {
  std::replace_if(text.begin(), text.end(), IsControlByte, ' ');
  return text;
}

char WithoutControlByte(char cell) { return IsControlByte(cell) ? ' ' : cell; }

// A text in a fixed slot of a record, cleaned in place.
void CleanSlot(std::span<char> record, std::size_t offset, std::size_t size, Changes& changes) {
  std::string text = SlotText(record, offset, size);
  changes.Apply(text, WithoutControlBytes(text));
  SetSlotText(record, offset, size, text);
}

// DD.MM.YYYY of a day of the calendar.
bool IsDisplayedDate(std::string_view date) {
  // The length is checked first, so that the two separators can be indexed. "31.02.1980" passes
  // this line and fails only as the stored date 19800231.
  if (date.size() != 10 || date[2] != '.' || date[5] != '.') return false;
  return IsStoredDate(DateToStored(date));
}

void CleanPlayer(PlayerEntry& player, Changes& changes) {
  changes.Apply(player.name, WithoutControlBytes(player.name));
  changes.Apply(player.firstname, WithoutControlBytes(player.firstname));
  if (!player.born.empty() && !IsDisplayedDate(player.born)) changes.Apply(player.born, "");
}

// The frames are cleaned before the score, because ComputeScore reads them.
void CleanGame(GameRecord& game, Changes& changes) {
  for (int frame = 1; frame <= 10; ++frame) {
    char first = game.First(frame), second = game.Second(frame);
    changes.Apply(first, WithoutControlByte(first));
    changes.Apply(second, WithoutControlByte(second));
    game.SetFrame(frame, first, second);
  }
  char third = game.Third();
  changes.Apply(third, WithoutControlByte(third));
  game.SetThird(third);

  std::string round = game.Round();
  if (!round.empty() && !IsDigitText(round)) changes.Apply(round, "");
  game.SetRound(round);

  if (!IsDigitText(game.Score())) {
    std::string score = game.Score();
    // Computed on a copy, so that the score alone is taken over into the game.
    GameRecord computed = game;
    ComputeScore(computed);
    changes.Apply(score, computed.Score());
    game.SetScore(score);
  }
}

}  // namespace

std::optional<int> SanitiseTransferContents(TransferContents& contents) {
  Changes changes;
  for (CompDayItem& day : contents.days) {
    if (!IsStoredDate(SlotText(day.bytes, CompDayItem::kDate, 9))) return std::nullopt;
    CleanSlot(day.bytes, CompDayItem::kFacility, 31, changes);
    CleanSlot(day.bytes, CompDayItem::kLane, 7, changes);
  }
  for (std::optional<PlayerEntry>& player : contents.players) {
    if (player) CleanPlayer(*player, changes);
  }
  for (GameRecord& game : contents.games) CleanGame(game, changes);
  return changes.Count();
}

}  // namespace kelvaro
