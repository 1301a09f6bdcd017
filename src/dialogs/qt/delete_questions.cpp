/*
 * Builds the question from a name or date and a count of games, with separate wordings for none,
 * one and several.
 */
#include "dialogs/qt/delete_questions.h"

#include "base/ansi_text.h"

namespace kelvaro {

// The texts go in with one arg() each call, so that a "%1" in a name stays.

QString DeletePlayerQuestion(const std::string& displayName, std::int32_t games) {
  const QString name = FromAnsi(displayName);
  const QString question = QStringLiteral("Delete the player?");
  if (games == 0) return QStringLiteral("%1 has no games. %2").arg(name, question);
  if (games == 1) return QStringLiteral("%1 has 1 game. It stays, without a name. %2").arg(name, question);
  // The count is made a QString because the arg() that fills several places in one pass takes
  // strings. With "Ann %2" and 3 games the text begins "Ann %2 has 3 games."
  return QStringLiteral("%1 has %2 games. They stay, without a name. %3").arg(name, QString::number(games), question);
}

QString DeleteCompDayQuestion(const std::string& date, std::int32_t games) {
  const QString day = FromAnsi(date);
  const QString question = QStringLiteral("Delete the competition day?");
  if (games == 0) return QStringLiteral("No games were played on %1. %2").arg(day, question);
  // Here %1 is the day; in the plural text %1 is the count and %2 the day.
  if (games == 1) return QStringLiteral("1 game was played on %1. It stays, without a day. %2").arg(day, question);
  return QStringLiteral("%1 games were played on %2. They stay, without a day. %3")
      .arg(QString::number(games), day, question);
}

}  // namespace kelvaro
