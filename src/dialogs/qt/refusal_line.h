#pragma once

#include <QLabel>
#include <QPointer>

namespace kelvaro {

class Services;

// The line above a dialog's buttons that says why the dialog refused what
// the user did (an Ok, a typed character): a refusal beeps, as it always
// did, shows its reason here and marks the field concerned; the next edit
// in the dialog clears both. The beep alone is often silent.
class RefusalLine : public QLabel {
  Q_OBJECT

 public:
  explicit RefusalLine(QWidget* parent = nullptr);

  // Watches the edit fields of the dialog the line is in: an edit clears
  // the line, a character refused by a checked field is shown. Called once
  // the dialog's controls exist.
  void Watch(Services& services);

  // Beeps, shows the reason and marks the field (nothing is marked without one).
  void Refuse(const QString& reason, QWidget* field = nullptr);
  void Clear();

 private:
  Services* services_ = nullptr;
  QPointer<QWidget> marked_;
};

// Marks an edit field (or takes the mark off) as refused, in the colour
// that the refused frames of the game dialog have.
void MarkRefused(QWidget* field, bool marked);

}  // namespace kelvaro
