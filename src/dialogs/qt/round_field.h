#pragma once

#include "dialogs/qt/checked_fields.h"

namespace kelvaro {

// The round of the game dialog: one or two digits naming a round from 1 to
// 99, the form the numeric field "RNr" holds and every reader reads. Only
// digits can be typed or pasted; the close check takes the round without
// leading zeros ("01" becomes "1", which counts in the ranking where "01"
// would not) and refuses any other text, such as a round 0 or a stored "AB".
class RoundField : public RequiredTextField {
  Q_OBJECT

 public:
  explicit RoundField(QWidget* parent = nullptr);
  bool CanClose() override;
};

}  // namespace kelvaro
