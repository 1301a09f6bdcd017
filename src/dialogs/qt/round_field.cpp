/*
 * Limits typing to digits, then has EnteredRound judge the text at close and writes the accepted
 * form back before reporting through Check.
 */
#include "dialogs/qt/round_field.h"

#include <QRegularExpressionValidator>

#include "base/ansi_text.h"
#include "records/rounds.h"

namespace kelvaro {

RoundField::RoundField(QWidget* parent) : RequiredTextField(parent) {
  // Qt applies a validator to typed and pasted input but not to setText, so CanClose checks again.
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

bool RoundField::CanClose() {
  if (text().isEmpty()) return Check(MissingText());
  const std::optional<std::string> round = EnteredRound(ToAnsi(text()));
  if (!round) return Check(text() + QStringLiteral(" is not a round from 1 to 99."));
  setText(FromAnsi(*round));
  return Check(QString());
}

}  // namespace kelvaro
