#pragma once

#include <QObject>
#include <array>
#include <cstddef>

class QLineEdit;
class QWidget;

namespace kelvaro {

// The 21 ball cells of the game dialog: frames 1 to 9 have two, frame 10
// three (the last is "HCP"). They let a game be typed straight through: a
// character typed into a cell replaces its content, in capitals, and moves
// on to the next cell; a strike ('X' or '*') in the first cell of frames 1
// to 9 empties and skips the second. A '*' left in a first cell, or in
// either of the last two cells, turns into 'X' when the cell loses the
// focus. Backspace in an empty cell goes back to the cell typed before and
// clears it. The cells of frames refused by the game's check can be marked.
class FrameCells : public QObject {
  Q_OBJECT

 public:
  static constexpr std::size_t kCount = 21;
  static constexpr int kFrames = 10;

  // afterLast is where the focus goes once the last cell is typed.
  FrameCells(const std::array<QLineEdit*, kCount>& cells, QWidget* afterLast, QObject* parent = nullptr);

  QLineEdit* Cell(std::size_t index) const { return cells_[index]; }
  // The cell's character, '\0' when it is empty.
  char Ball(std::size_t index) const;
  void SetBall(std::size_t index, char ball);
  // The first, second and third ball of a frame (1..10); the third is the
  // "HCP" cell, whatever the frame.
  char First(int frame) const { return Ball(2 * (frame - 1)); }
  char Second(int frame) const { return Ball(2 * (frame - 1) + 1); }
  char Third() const { return Ball(kCount - 1); }

  // The '*' to 'X' rule on every cell that has it.
  void ApplyStrikeShorthand();
  // Marks the cells of each frame that is not valid and clears the marks
  // of the others; editing a cell takes its frame's mark off.
  void MarkFrames(const std::array<bool, kFrames>& valid);
  bool IsMarked(int frame) const { return marked_[frame - 1]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::size_t IndexOf(const QObject* cell) const;
  void BallTyped(std::size_t index);
  bool BackspaceInEmptyCell(std::size_t index);
  void ApplyStrikeShorthand(std::size_t index);
  void SetMarked(int frame, bool marked);

  std::array<QLineEdit*, kCount> cells_;
  QWidget* afterLast_;
  std::array<bool, kFrames> marked_{};
};

}  // namespace kelvaro
