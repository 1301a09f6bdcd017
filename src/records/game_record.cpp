/*
 * Carries one game between the dialog's 178-byte entry, the 66-byte table record and the 86-byte
 * transfer form, with the table record as the form in the middle. The accessors work directly on
 * fixed slots of that record, so a table can take it without a conversion step. A game from the
 * dialog has its score computed once its cells are in; one from a table or transfer record keeps
 * the score it came with.
 */
#include "records/game_record.h"

#include <cstring>

#include "records/conventions.h"
#include "records/scoring.h"
#include "records/slot_text.h"

namespace kelvaro {
namespace {

// Slots of a games record.
constexpr std::size_t kGameNumberSlot = 0, kCompDaySlot = 9, kRoundSlot = 18, kPlayerSlot = 21, kThirdSlot = 60,
                      kScoreSlot = 62;

}  // namespace

std::string GameEntry::Text(Field field) const { return SlotText(bytes_, field.offset, field.size); }

void GameEntry::SetText(Field field, std::string_view text) { SetSlotText(bytes_, field.offset, field.size, text); }

void GameEntry::SetCell(std::size_t cell, char c) {
  bytes_[kCells + 2 * cell] = c;
  bytes_[kCells + 2 * cell + 1] = '\0';
}

GameRecord GameRecord::FromRecord(std::span<const char> record) {
  GameRecord game;
  // A shorter record leaves the remaining bytes zero; a longer one is cut at 66 bytes.
  std::memcpy(game.record_.data(), record.data(), std::min(record.size(), kRecordSize));
  return game;
}

GameRecord GameRecord::FromEntry(const GameEntry& entry) {
  GameRecord game;
  game.SetGameNumber(entry.Text(GameEntry::kGameNumber));
  game.SetRound(entry.Text(GameEntry::kRound));
  game.SetCompDayNumber(entry.Text(GameEntry::kCompDayNumber));
  game.SetPlayerNumber(entry.Text(GameEntry::kPlayerNumber));
  for (int frame = 1; frame <= 10; ++frame) game.SetFrame(frame, entry.Cell(2 * (frame - 1)), entry.Cell(2 * (frame - 1) + 1));
  game.SetThird(entry.Cell(20));
  // Needs every ball in place, so it follows the frames and the third ball; the entry's own score
  // text is not read.
  ComputeScore(game);
  return game;
}

GameRecord GameRecord::FromStream(std::span<const char, kStreamSize> bytes) {
  GameRecord game = FromRecord(bytes.first<kRecordSize>());
  for (std::size_t i = 0; i < 10; ++i) {
    const std::size_t at = kRecordSize + 2 * i;
    // Without the step through uint8_t, a low byte of 0x96 (total 150) in a signed char would
    // widen to a negative number and fill the high bits.
    game.runningTotals_[i] =
        static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
  }
  return game;
}

std::array<char, GameRecord::kStreamSize> GameRecord::StreamForm() const {
  std::array<char, kStreamSize> bytes{};
  std::memcpy(bytes.data(), record_.data(), kRecordSize);
  for (std::size_t i = 0; i < 10; ++i) {
    // 300 is written as 2C 01; the -1 of a total not yet computed becomes FF FF, which FromStream
    // turns back into -1.
    const auto total = static_cast<std::uint16_t>(runningTotals_[i]);
    bytes[kRecordSize + 2 * i] = static_cast<char>(total & 0xFF);
    bytes[kRecordSize + 2 * i + 1] = static_cast<char>(total >> 8);
  }
  return bytes;
}

std::string GameRecord::GameNumber() const { return SlotText(record_, kGameNumberSlot, 9); }
std::string GameRecord::CompDayNumber() const { return SlotText(record_, kCompDaySlot, 9); }
std::string GameRecord::Round() const { return SlotText(record_, kRoundSlot, 3); }
std::string GameRecord::PlayerNumber() const { return SlotText(record_, kPlayerSlot, 9); }
std::string GameRecord::Score() const { return SlotText(record_, kScoreSlot, 4); }
void GameRecord::SetGameNumber(std::string_view text) { SetSlotText(record_, kGameNumberSlot, 9, text); }
void GameRecord::SetCompDayNumber(std::string_view text) { SetSlotText(record_, kCompDaySlot, 9, text); }
void GameRecord::SetRound(std::string_view text) { SetSlotText(record_, kRoundSlot, 3, text); }
void GameRecord::SetPlayerNumber(std::string_view text) { SetSlotText(record_, kPlayerSlot, 9, text); }
void GameRecord::SetScore(std::string_view text) { SetSlotText(record_, kScoreSlot, 4, text); }

// Frame 1 starts at byte 30, right after the player number, and frame 10 at 57, ending just before
// the third ball; a frame outside 1..10 would overwrite those neighbours.
void GameRecord::SetFrame(int frame, char first, char second) {
  record_[27 + 3 * frame] = first;
  record_[28 + 3 * frame] = second;
  record_[29 + 3 * frame] = '\0';
}

void GameRecord::SetThird(char third) {
  record_[kThirdSlot] = third;
  record_[kThirdSlot + 1] = '\0';
}

std::int16_t GameRecord::ScoreValue() const { return TextToInt(Score()); }

std::string GameRecord::GameText(int kind, std::string otherwise) const {
  switch (kind) {
    case kPlayerNumberText: return PlayerNumber();
    case kRoundText: return Round();
    case kCompDayNumberText: return CompDayNumber();
    default: return otherwise;
  }
}

// Only a zero byte gives the empty text: a cell holding a blank comes back as one blank. For frame
// 11 the ball is ignored.
std::string GameRecord::CellText(int frame, int ball) const {
  char c = '\0';
  if (frame == 11) {
    c = Third();
  } else if (frame >= 1 && frame <= 10 && (ball == 0 || ball == 1)) {
    c = ball == 0 ? First(frame) : Second(frame);
  }
  return c == '\0' ? std::string() : std::string(1, c);
}

}  // namespace kelvaro
