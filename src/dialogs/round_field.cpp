/*
 * Limits typing to digits and allows the close only for text that EnteredRound accepts. Accepted
 * text is replaced by the returned form; refused text stays as typed.
 */
#include "dialogs/round_field.h"

#include <QRegularExpressionValidator>

#include "app/ansi_text.h"
#include "records/rounds.h"

namespace kelvaro {

RoundField::RoundField(QWidget* parent) : RequiredTextField(parent) {
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

bool RoundField::CanClose() {
  const std::optional<std::string> round = EnteredRound(ToAnsi(text()));
  if (round) setText(FromAnsi(*round));
  return round.has_value();
}

}  // namespace kelvaro
