#pragma once

#include <QString>
#include <cstdint>

#include "dialogs/qt/checked_fields.h"

namespace kelvaro {

// A field of dialog 1016 "Pageformat". It shows the stored value whole,
// however long, and gives it back exactly while the user leaves the field
// as it was shown; only what the user typed is checked: at most four
// characters and a number not below 0.
class PageFormatField : public NumberField {
  Q_OBJECT

 public:
  static constexpr int kTypedLength = 4;

  explicit PageFormatField(QWidget* parent = nullptr);

  void ShowValue(std::int16_t value);
  // The stored value when the text is the one shown, else the typed text
  // read with TextToInt.
  std::int16_t Value() const;
  bool CanClose() override;

 private:
  bool Edited() const { return text() != shown_; }

  std::int16_t stored_ = 0;
  QString shown_;
};

}  // namespace kelvaro
