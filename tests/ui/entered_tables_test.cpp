// Players and competition days entered through the dialogs, refused dates
// included, leave tables that another dBase reader reads: Python's dbfread
// stops at the first date that is not a day of the calendar.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "command_fixture.h"
#include "dialog_driver.h"
#include "dialogs/qt/comp_day_browser_dialog_controls.h"
#include "dialogs/qt/comp_day_dialog_controls.h"
#include "dialogs/qt/data_commands.h"
#include "dialogs/qt/player_dialog_controls.h"

namespace kelvaro {

using namespace testing;

namespace {

// Prints every record of the tables named as JSON, dates as YYYY-MM-DD and
// empty ones as null, deleted records left out, as dbfread reads them.
constexpr const char* kReadTables = R"(
import json, sys, dbfread
tables = {}
for name in sys.argv[1:]:
    records = dbfread.DBF(name, encoding="cp850")
    tables[name] = [{k: (v.isoformat() if hasattr(v, "isoformat") else v) for k, v in r.items()} for r in records]
print(json.dumps(tables))
)";

QJsonObject ReadWithDbfread(const QStringList& files) {
  QProcess python;
  python.start(QStringLiteral(KELVARO_PYTHON3), QStringList{"-c", kReadTables} + files);
  if (!python.waitForFinished(30000) || python.exitCode() != 0) {
    qWarning().noquote() << python.readAllStandardError();
    return {};
  }
  return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

void EnterPlayer(CommandFixture& f, const QString& name, const QString& firstname, const QStringList& births) {
  f.runner.Then([=](QDialog& dialog) {
    Type(&dialog, player_dialog::kName, name);
    Type(&dialog, player_dialog::kFirstname, firstname);
    // Every date but the last is refused.
    for (const QString& born : births) {
      Type(&dialog, player_dialog::kBorn, born);
      Click(&dialog, kOk);
    }
  });
  NewPlayerCommand(f.context, f.runner);
}

void EnterCompDay(CommandFixture& f, const QStringList& dates, const QString& facility) {
  f.runner.Then([=](QDialog& dialog) {
    Type(&dialog, comp_day_dialog::kFacility, facility);
    Type(&dialog, comp_day_dialog::kLane, QStringLiteral("1-2"));
    for (const QString& date : dates) {
      Type(&dialog, comp_day_dialog::kDate, date);
      Click(&dialog, kOk);
    }
  });
  NewCompDayCommand(f.context, f.runner);
}

}  // namespace

class EnteredTablesTest : public QObject {
  Q_OBJECT

 private slots:
  void dbfreadReadsThePlayersAndDaysEnteredThroughTheDialogs() {
    CommandFixture f("20261224");
    EnterPlayer(f, QStringLiteral("Berger"), QStringLiteral("Anna"), {"31.2.1980", "29.2.1980"});
    EnterPlayer(f, QStringLiteral("Cerny"), QStringLiteral("Jan"), {"3.4.45"});
    EnterPlayer(f, QStringLiteral("Dvorak"), QStringLiteral("Eva"), {"1.1.2030", ""});
    EnterCompDay(f, {"29.2.2023", "99.99.2023", "28.2.23"}, QStringLiteral("Kegelhalle"));
    EnterCompDay(f, {"", "24.12."}, QStringLiteral("Bowlingtreff"));
    // "&Save" refuses a day that does not exist and stores one that does.
    f.runner.Then([&](QDialog& dialog) {
      Type(&dialog, comp_day_browser_dialog::kDate, QStringLiteral("30.2.26"));
      Click(&dialog, comp_day_browser_dialog::kSave);
      Type(&dialog, comp_day_browser_dialog::kDate, QStringLiteral("1.3.26"));
      Click(&dialog, comp_day_browser_dialog::kSave);
      Click(&dialog, kOk);
    });
    EditCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.services.beeps, 6);

    const QJsonObject tables = ReadWithDbfread({"DATEN/PLAYER.DBF", "DATEN/COMPDAY.DBF"});
    const QJsonArray players = tables["DATEN/PLAYER.DBF"].toArray();
    QCOMPARE(players.size(), 3);
    const QStringList names{"Berger", "Cerny", "Dvorak"};
    const QJsonValue births[] = {QStringLiteral("1980-02-29"), QStringLiteral("1945-04-03"), QJsonValue::Null};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(players[i]["NAME"].toString(), names[i]);
      QCOMPARE(players[i]["BORN"], births[i]);
    }
    const QJsonArray days = tables["DATEN/COMPDAY.DBF"].toArray();
    QCOMPARE(days.size(), 2);
    QCOMPARE(days[0]["DATE"].toString(), QStringLiteral("2026-03-01"));
    QCOMPARE(days[0]["FACILITY"].toString(), QStringLiteral("Kegelhalle"));
    QCOMPARE(days[1]["DATE"].toString(), QStringLiteral("2026-12-24"));
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::EnteredTablesTest)
#include "entered_tables_test.moc"
