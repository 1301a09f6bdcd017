/*
 * Steers typing through a row of one-character fields by watching their key and focus events and
 * their edits. A printable key first selects the old character so that the new one replaces it;
 * the edit signal then clears the frame's mark and moves the focus on. Leaving a cell turns a '*'
 * into 'X' where that rule holds. Text set by the program sends no edit signal, so filling the
 * cells moves no focus and clears no mark.
 */
#include "dialogs/qt/frame_cells.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include "base/ansi_text.h"
#include "dialogs/qt/refusal_line.h"

namespace kelvaro {
namespace {

// Letters become capitals as they are typed (or pasted).
class CapitalsValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // The text is changed in place and always accepted, so whether a character makes sense is left
  // to the check of the whole frame.
  State validate(QString& input, int&) const override {
    input = input.toUpper();
    return Acceptable;
  }
};

// Index 17 gives 17 / 2 + 1 = 9. Index 20 would give 11, so the third ball of frame 10 needs its
// own case.
int FrameOf(std::size_t index) { return index < 20 ? static_cast<int>(index / 2) + 1 : 10; }

// Index 18 is left out: a strike there must not skip a cell, as frame 10 has further balls.
bool IsFirstOfOpenFrame(std::size_t index) { return index % 2 == 0 && index < 18; }

// The first cells of all frames and the second and third of frame 10.
bool TakesStrikeShorthand(std::size_t index) { return index % 2 == 0 || index == 19; }

// Both characters count, since a '*' becomes 'X' only later, when its cell loses the focus.
bool IsStrike(char ball) { return ball == 'X' || ball == '*'; }

}  // namespace

FrameCells::FrameCells(const std::array<QLineEdit*, kCount>& cells, QWidget* afterLast, QObject* parent)
    : QObject(parent), cells_(cells), afterLast_(afterLast) {
  for (std::size_t index = 0; index < kCount; ++index) {
    QLineEdit* cell = cells_[index];
    cell->setMaxLength(1);
    cell->setAlignment(Qt::AlignCenter);
    cell->setValidator(new CapitalsValidator(cell));
    cell->setFixedWidth(cell->fontMetrics().horizontalAdvance(QLatin1Char('W')) + 10);
    cell->installEventFilter(this);
    connect(cell, &QLineEdit::textEdited, this, [this, index] {
      SetMarked(FrameOf(index), false);
      BallTyped(index);
    });
  }
}

char FrameCells::Ball(std::size_t index) const {
  const std::string text = ToAnsi(cells_[index]->text());
  return text.empty() ? '\0' : text.front();
}

void FrameCells::SetBall(std::size_t index, char ball) {
  cells_[index]->setText(ball == '\0' ? QString() : FromAnsi(std::string(1, ball)));
}

void FrameCells::ApplyStrikeShorthand() {
  for (std::size_t index = 0; index < kCount; ++index) ApplyStrikeShorthand(index);
}

void FrameCells::ApplyStrikeShorthand(std::size_t index) {
  if (TakesStrikeShorthand(index) && cells_[index]->text() == QLatin1String("*")) {
    cells_[index]->setText(QStringLiteral("X"));
  }
}

void FrameCells::MarkFrames(const std::array<bool, kFrames>& valid) {
  for (int frame = 1; frame <= kFrames; ++frame) SetMarked(frame, !valid[frame - 1]);
}

void FrameCells::SetMarked(int frame, bool marked) {
  marked_[frame - 1] = marked;
  // Frame 4 covers cells 6 and 7; frame 10 covers 18 to 20.
  const std::size_t first = 2 * static_cast<std::size_t>(frame - 1);
  const std::size_t end = frame == kFrames ? kCount : first + 2;
  for (std::size_t index = first; index < end; ++index) MarkRefused(cells_[index], marked);
}

std::size_t FrameCells::IndexOf(const QObject* cell) const {
  for (std::size_t index = 0; index < kCount; ++index) {
    if (cells_[index] == cell) return index;
  }
  return kCount;
}

bool FrameCells::eventFilter(QObject* watched, QEvent* event) {
  const std::size_t index = IndexOf(watched);
  if (index == kCount) return false;
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier && cells_[index]->text().isEmpty()) {
      return BackspaceInEmptyCell(index);
    }
    // A typed character takes the place of the one in the cell.
    const QString typed = key->text();
    // Without the selection the maximum length of 1 would keep a new character out of a filled
    // cell. Control characters are not printable and leave the selection alone.
    if (!typed.isEmpty() && typed.front().isPrint()) cells_[index]->selectAll();
  } else if (event->type() == QEvent::FocusOut) {
    ApplyStrikeShorthand(index);
  }
  return false;
}

// Goes back the way typing came: to the previous cell, or past the empty
// second cell of a strike to the strike, and clears that cell as Backspace
// does (which counts as an edit of it).
bool FrameCells::BackspaceInEmptyCell(std::size_t index) {
  if (index == 0) return false;
  std::size_t previous = index - 1;
  // From cell 4, with cell 3 empty and a strike in cell 2, this goes back to cell 2. The test for
  // previous > 0 keeps the unsigned index from wrapping below zero.
  if (previous > 0 && IsFirstOfOpenFrame(previous - 1) && IsStrike(Ball(previous - 1)) && Ball(previous) == '\0') {
    --previous;
  }
  QLineEdit* cell = cells_[previous];
  cell->setFocus(Qt::BacktabFocusReason);
  cell->selectAll();
  cell->backspace();
  return true;
}

void FrameCells::BallTyped(std::size_t index) {
  const char ball = Ball(index);
  // A cell that was just emptied keeps the focus, which also holds for the one cleared by
  // BackspaceInEmptyCell.
  if (ball == '\0') return;
  std::size_t next = index + 1;
  // A strike in cell 4 empties cell 5 and goes to cell 6; one in cell 18 just goes to 19.
  if (IsFirstOfOpenFrame(index) && IsStrike(ball)) {
    cells_[index + 1]->clear();
    next = index + 2;
  }
  QWidget* target = next < kCount ? cells_[next] : afterLast_;
  target->setFocus(Qt::TabFocusReason);
}

}  // namespace kelvaro
