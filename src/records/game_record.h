#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro {

// The game dialog's transfer record, 178 bytes: each text zero-terminated in
// a field of fixed size. The texts that the dialog only shows (the day's
// date, alley and lane, the player's names and date of birth) travel with
// it but are never stored.
class GameEntry {
 public:
  static constexpr std::size_t kSize = 178;
  struct Field {
    std::size_t offset;
    std::size_t size;
  };
  static constexpr Field kGameNumber{0, 9}, kRound{9, 3}, kCompDayNumber{12, 9}, kDayDate{21, 11},
      kFacility{32, 31}, kLane{63, 7}, kPlayerNumber{70, 9}, kName{79, 21}, kFirstname{100, 21}, kBorn{121, 11},
      kScore{174, 4};
  // 21 cells of one character and a zero byte: frame i (1..10) has its
  // first ball in cell 2(i-1) and its second in cell 2(i-1)+1; cell 20 is
  // the third ball of frame 10.
  static constexpr std::size_t kCells = 132, kCellCount = 21;

  std::string Text(Field field) const;
  void SetText(Field field, std::string_view text);
  char Cell(std::size_t cell) const { return bytes_[kCells + 2 * cell]; }
  void SetCell(std::size_t cell, char c);

  std::span<const char, kSize> Bytes() const { return bytes_; }

 private:
  std::array<char, kSize> bytes_{};
};

// One game in memory: the 66 bytes of a games record in the slot layout,
// and the running totals of its frames, computed once when first asked for.
class GameRecord {
 public:
  static constexpr std::size_t kRecordSize = 66;
  static constexpr std::size_t kStreamSize = 86;
  static constexpr std::uint16_t kStreamType = 150;
  // GameText kinds.
  static constexpr int kPlayerNumberText = 20, kRoundText = 21, kCompDayNumberText = 22;

  GameRecord() = default;
  // Copies the record; the stored score is taken over, not recomputed.
  static GameRecord FromRecord(std::span<const char> record);
  // From the game dialog: the numbers, the round and the cells; the score is
  // computed from the cells.
  static GameRecord FromEntry(const GameEntry& entry);
  // The form of the transfer file: the record, then the ten running totals
  // as 16-bit little-endian integers.
  static GameRecord FromStream(std::span<const char, kStreamSize> bytes);
  std::array<char, kStreamSize> StreamForm() const;

  // The 66 bytes for AppendRecord and UpdateRecord.
  const std::array<char, kRecordSize>& RecordOf() const { return record_; }

  std::string GameNumber() const;
  std::string CompDayNumber() const;
  std::string Round() const;
  std::string PlayerNumber() const;
  std::string Score() const;
  void SetGameNumber(std::string_view text);
  void SetCompDayNumber(std::string_view text);
  void SetRound(std::string_view text);
  void SetPlayerNumber(std::string_view text);
  void SetScore(std::string_view text);

  // The ball characters: frame 1..10; a cell without a ball is '\0' or ' '.
  char First(int frame) const { return record_[27 + 3 * frame]; }
  char Second(int frame) const { return record_[28 + 3 * frame]; }
  char Third() const { return record_[60]; }
  void SetFrame(int frame, char first, char second);
  void SetThird(char third);

  // The score as a number; 0 when it is not one.
  std::int16_t ScoreValue() const;
  // kPlayerNumberText, kRoundText or kCompDayNumberText; `otherwise` for
  // any other kind.
  std::string GameText(int kind, std::string otherwise = {}) const;
  // One character, or the empty text: frame 1..10 with ball 0 (first) or 1
  // (second); frame 11 is the third ball.
  std::string CellText(int frame, int ball) const;

  // Running total up to frame n (1..10), stored at its first computation.
  std::int16_t CachedTotal(int frame) const { return runningTotals_[frame - 1]; }
  void StoreTotal(int frame, std::int16_t total) { runningTotals_[frame - 1] = total; }

 private:
  std::array<char, kRecordSize> record_{};
  std::array<std::int16_t, 10> runningTotals_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace kelvaro
