#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "dialogs/qt/dialog_runner.h"

namespace kelvaro {

namespace {

// A dialog like the program's: two fields that open with a text, then Ok.
struct FieldsDialog {
  FieldsDialog() {
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(date);
    layout->addWidget(alley);
    layout->addWidget(ok);
  }
  QDialog dialog;
  QLineEdit* date = new QLineEdit(QStringLiteral("14.03.2025"));
  QLineEdit* alley = new QLineEdit(QStringLiteral("Kegelhalle"));
  QPushButton* ok = new QPushButton(QStringLiteral("Ok"));
};

// Runs the dialog modally; once it is the active window, types the keys
// into the control that has the focus and closes it.
int RunAndType(QDialog& dialog, const QString& keys) {
  QTimer::singleShot(0, &dialog, [&dialog, keys] {
    if (QTest::qWaitForWindowActive(&dialog)) QTest::keyClicks(QApplication::focusWidget(), keys);
    dialog.accept();
  });
  return ModalRunner().Run(dialog);
}

}  // namespace

class DialogRunnerTest : public QObject {
  Q_OBJECT

 private slots:
  void whatIsTypedFirstReplacesTheTextOfTheFirstField() {
    FieldsDialog f;
    QCOMPARE(RunAndType(f.dialog, QStringLiteral("7.3.25")), int(QDialog::Accepted));
    QCOMPARE(f.date->text(), QStringLiteral("7.3.25"));
    QCOMPARE(f.alley->text(), QStringLiteral("Kegelhalle"));
  }

  void aFocusChosenByTheDialogStays() {
    FieldsDialog f;
    f.alley->setFocus(Qt::OtherFocusReason);
    RunAndType(f.dialog, QStringLiteral("Bowlingtreff"));
    QCOMPARE(f.date->text(), QStringLiteral("14.03.2025"));
    QCOMPARE(f.alley->text(), QStringLiteral("Bowlingtreff"));
  }

  void controlsThatTakeNoFocusAreSkipped() {
    FieldsDialog f;
    f.date->setEnabled(false);
    FocusFirstControl(f.dialog);
    QCOMPARE(f.dialog.focusWidget(), f.alley);
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::DialogRunnerTest)
#include "dialog_runner_test.moc"
