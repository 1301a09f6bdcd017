// The manual: built into the program with every picture it shows, a
// section for every dialog and drawing window, opened by "&Help →
// &Manual", and by F1 in a dialog at that dialog's section.
#include <QtTest>

#include <QDirIterator>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QXmlStreamReader>

#include "main_window_fixture.h"
#include "shell/about_dialog.h"
#include "shell/command_number.h"
#include "shell/main_window.h"
#include "shell/manual_sections.h"
#include "shell/manual_window.h"

namespace kelvaro {


namespace {

using Fixture = testing::MainWindowFixture;

// Runs the command and hands the modal dialog it opens to `look`, then
// closes it.
void InDialogOf(KVWindow& window, int command, const std::function<void(QDialog&)>& look) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    seen = true;
    look(*dialog);
    dialog->reject();
  });
  window.RunCommand(command);
  QVERIFY2(seen, "no dialog opened");
}

QString ManualText() {
  QFile manual(":/manual/index.html");
  return manual.open(QIODevice::ReadOnly) ? QString::fromUtf8(manual.readAll()) : QString();
}

// The name of the top widget of a .ui file.
QString TopWidgetName(const QString& uiFile) {
  QFile file(uiFile);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("widget"))
      return xml.attributes().value("name").toString();
  }
  return {};
}

QString SectionOf(const QString& objectName) {
  QWidget widget;
  widget.setObjectName(objectName);
  return ManualSection(widget);
}

}  // namespace

class ManualTest : public QObject {
  Q_OBJECT
 private slots:
  void everyPictureOfTheManualIsBuiltIn() {
    const QString text = ManualText();
    QVERIFY(text.contains("<h1 id=\"top\">Kelvaro Manual</h1>"));
    const QRegularExpression picture("<img src=\"([^\"]+)\" width=\"(\\d+)\" height=\"(\\d+)\" alt=\"[^\"]+\">");
    int pictures = 0;
    for (const QRegularExpressionMatch& match : picture.globalMatch(text)) {
      const QImage image(":/manual/" + match.captured(1));
      QVERIFY2(!image.isNull(), qPrintable(match.captured(1)));
      // Drawn at its own shape (a width and height of the other shape leave
      // a gap in the manual window).
      QVERIFY2(qAbs(image.width() * match.captured(3).toInt() - image.height() * match.captured(2).toInt()) <=
                   image.width(),
               qPrintable(match.captured(1)));
      ++pictures;
    }
    QVERIFY(pictures > 0);
    QVERIFY2(!text.contains("<img") || text.count("<img") == pictures, "an image without size or alt text");
  }

  void everySectionTheProgramOpensIsThere() {
    const QString text = ManualText();
    for (const QString& anchor : ManualSections())
      QVERIFY2(text.contains(QString("id=\"%1\"").arg(anchor)), qPrintable(anchor));
    for (const QRegularExpressionMatch& link : QRegularExpression("href=\"#([^\"]+)\"").globalMatch(text))
      QVERIFY2(text.contains(QString("id=\"%1\"").arg(link.captured(1))), qPrintable(link.captured(1)));
  }

  // Each dialog of the program (its .ui file) has its section, but About.
  void everyDialogHasASection() {
    int dialogs = 0;
    for (QDirIterator ui(KELVARO_DIALOGS_DIR, {"*.ui"}); ui.hasNext();) {
      const QString name = TopWidgetName(ui.next());
      QVERIFY2(!name.isEmpty(), qPrintable(ui.filePath()));
      if (name == "AboutDialog") continue;
      QVERIFY2(!SectionOf(name).isEmpty(), qPrintable(name));
      ++dialogs;
    }
    QVERIFY(dialogs >= 20);
    for (const char* window : {"CompDayWindow", "DevelopWindow", "CompareWindow", "SCompDayWindow"})
      QVERIFY2(!SectionOf(window).isEmpty(), window);
    QCOMPARE(SectionOf("SomethingElse"), QString());
  }

  void helpManualOpensTheManualInAWindowOfTheProgram() {
    Fixture fixture;
    KVWindow window(fixture.services);
    window.show();
    testing::CommandAction(window, kManual)->trigger();
    auto* manual = window.findChild<ManualWindow*>();
    QVERIFY(manual != nullptr);
    QVERIFY(manual->isVisible());
    QVERIFY(manual->isWindow());
    QCOMPARE(manual->windowTitle(), QString("Kelvaro Manual"));
    QCOMPARE(manual->Browser()->source(), QUrl("qrc:/manual/index.html"));
    QVERIFY(manual->Browser()->toPlainText().contains("Setting up"));
    // Again: the same window.
    testing::CommandAction(window, kManual)->trigger();
    QCOMPARE(window.findChildren<ManualWindow*>().size(), 1);

    // A link within the manual, and back again.
    manual->Browser()->setSource(QUrl("qrc:/manual/index.html#ranking"));
    QVERIFY(manual->findChild<QPushButton*>("back")->isEnabled());
    QVERIFY(manual->Browser()->verticalScrollBar()->value() > 0);
    manual->findChild<QPushButton*>("contents")->click();
    QCOMPARE(manual->Browser()->verticalScrollBar()->value(), 0);
  }

  void helpManualOpensAtTheActiveWindowsSection() {
    Fixture fixture;
    KVWindow window(fixture.services);
    window.show();
    auto* chart = new QWidget;
    chart->setObjectName("CompareWindow");
    window.MdiArea()->addSubWindow(chart)->show();
    window.MdiArea()->setActiveSubWindow(window.MdiArea()->subWindowList().front());
    window.RunCommand(kManual);
    QCOMPARE(window.findChild<ManualWindow*>()->Browser()->source().fragment(), QString("comparison"));
  }

  void helpAboutShowsTheAboutDialog() {
    Fixture fixture;
    KVWindow window(fixture.services);
    window.show();
    testing::CommandAction(window, kHelpAbout)->trigger();
    QVERIFY(window.findChild<AboutDialog*>() != nullptr);
  }

  // F1 in a modal dialog opens the manual at its section in a window that
  // belongs to the dialog, so that the dialog's modality leaves it usable;
  // it goes with the dialog.
  void f1InADialogOpensItsSection_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("section");
    QTest::newRow("New Player") << int(kNewPlayer) << "players";
    QTest::newRow("New Game") << int(kNewGame) << "entering-games";
    QTest::newRow("Page Format") << int(kPageFormat) << "printer";
  }
  void f1InADialogOpensItsSection() {
    QFETCH(int, command);
    QFETCH(QString, section);
    Fixture fixture;
    KVWindow window(fixture.services);
    window.show();
    QPointer<ManualWindow> manual;
    QString shown;
    int scrolled = -1;
    InDialogOf(window, command, [&](QDialog& dialog) {
      QWidget* focus = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
      QTest::keyClick(focus, Qt::Key_F1);
      manual = dialog.findChild<ManualWindow*>();
      if (manual == nullptr) return;
      shown = manual->Browser()->source().fragment();
      scrolled = manual->Browser()->verticalScrollBar()->value();
      QVERIFY(manual->isVisible());
      QCOMPARE(manual->parentWidget(), &dialog);
    });
    QCOMPARE(shown, section);
    QVERIFY(scrolled > 0);
    QTRY_VERIFY(manual.isNull());
    // F1 went to the manual, not to the dialog's fields: nothing was beeped.
    QCOMPARE(fixture.services.beeps, 0);
  }

  // The labels a new user misreads say what they mean where they appear.
  void misreadLabelsExplainThemselves_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("explained");
    QTest::newRow("HCP in the game") << int(kNewGame) << "hcpLabel" << "third ball of frame 10";
    QTest::newRow("the HCP cell") << int(kNewGame) << "cell251" << "not a handicap";
    QTest::newRow("HCP 's in the statistics") << int(kPlayerStatistics) << "hcpsLabel" << "third ball in frame 10";
    QTest::newRow("RNr in Edit Game") << int(kEditGames) << "roundLabel" << "round number";
    QTest::newRow("RNr in Show Games") << int(kShowGames) << "roundLabel" << "round number";
  }
  void misreadLabelsExplainThemselves() {
    QFETCH(int, command);
    QFETCH(QString, control);
    QFETCH(QString, explained);
    Fixture fixture;
    KVWindow window(fixture.services);
    window.show();
    QString tip;
    InDialogOf(window, command, [&](QDialog& dialog) {
      if (QWidget* widget = dialog.findChild<QWidget*>(control)) tip = widget->toolTip();
    });
    QVERIFY2(tip.contains(explained), qPrintable(tip));
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::ManualTest)
#include "manual_test.moc"
