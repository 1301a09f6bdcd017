/*
 * Checks the common chart window through a small subclass with a striped drawing, then the saving
 * of pictures and the opening of several windows at once. Each stripe is as high as one scroll
 * unit, so the colour at a fixed pixel tells how far the window is scrolled. For saving, the file
 * name is handed to the fake services before the call, and the written file is read back from
 * disk.
 */
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include "base/qt/command_context.h"
#include "charts/qt/chart_window.h"
#include "charts/qt/child_windows.h"
#include "charts/qt/image_file.h"
#include "fake_services.h"
#include "paint/chart_primitives.h"
#include "paint/colors.h"
#include "paint/device_context.h"
#include "print/settings.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "work_dir.h"

namespace kelvaro {

// A window that fills one 20-pixel band per unit of its drawing.
class BandWindow : public ChartWindow {
 public:
  BandWindow(Services& services, int range) : ChartWindow("BandWindow", "Bands", services) {
    resize(200, 100);
    // The first number is the height of a scroll unit in pixels, the second the last position that
    // scrolling can reach.
    SetScroller(20, range);
  }
  using ChartWindow::DrawingArea;
  using ChartWindow::ScrollBy;
  QSize DrawingSize() const override { return {200, 400}; }
  // The area given to the latest Draw, in coordinates of the drawing and not of the window: its
  // top is 20 after scrolling by one unit.
  QRect lastArea;

 protected:
  void Draw(DeviceContext& dc, const QRect& area) override {
    lastArea = area;
    // Even bands are yellow and odd ones navy. Row 5 lies in band 0 and is yellow, row 25 in band
    // 1 and is navy, and row 395 in band 19 and is navy.
    for (int band = 0; band < 20; ++band) FillBox(dc, 0, 20 * band, 200, 20 * band + 20, band % 2 ? kNavy : kYellow);
  }
};

class ChartWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void drawsItsPictureScrolledByWholeUnits() {
    testing::FakeServices services;
    BandWindow window(services, 10);
    QImage image = window.RenderImage();
    QCOMPARE(image.size(), window.DrawingArea().size());
    QCOMPARE(image.pixelColor(5, 5), kYellow);
    QCOMPARE(image.pixelColor(5, 25), kNavy);
    window.ScrollBy(1);
    QCOMPARE(window.ScrollPosition(), 1);
    image = window.RenderImage();
    // Row 5 of the window now shows row 25 of the drawing.
    QCOMPARE(image.pixelColor(5, 5), kNavy);
    QCOMPARE(window.lastArea.top(), 20);
    // Positions are held within the range: 1 + 100 stops at 10, and 10 - 100 below stops at 0.
    window.ScrollBy(100);
    QCOMPARE(window.ScrollPosition(), 10);
    window.ScrollBy(-100);
    QCOMPARE(window.ScrollPosition(), 0);
  }

  // The whole drawing, also what is scrolled away or below the window, as
  // "<caption>.png" in the working directory unless another name is typed.
  void savesTheWholeDrawing() {
    testing::WorkDir work;
    testing::FakeServices services;
    BandWindow window(services, 10);
    window.setWindowTitle("95030001 (12.03.1995)");
    // If only the visible part were saved, its row 5 would be row 65 of the drawing, in navy band
    // 3, and the check for yellow would fail.
    window.ScrollBy(3);
    services.SetNextSaveFileName(QDir::current().filePath("95030001 (12.03.1995).png"));
    window.SaveAsImage();
    QCOMPARE(services.proposedNames, QStringList{QDir::current().filePath("95030001 (12.03.1995).png")});
    QCOMPARE(services.fileFilters.front().section(";;", 0, 0), QStringLiteral("PNG image (*.png)"));
    const QImage saved("95030001 (12.03.1995).png", "PNG");
    QCOMPARE(saved.size(), QSize(200, 400));
    QCOMPARE(saved.pixelColor(5, 5), kYellow);
    QCOMPARE(saved.pixelColor(5, 25), kNavy);
    // This row is far below the 100 pixels of the window's height, so it can only come from
    // drawing the whole picture.
    QCOMPARE(saved.pixelColor(5, 395), kNavy);
    QCOMPARE(services.messages.size(), std::size_t{0});
  }

  // The typed extension chooses the format; a name without one the program
  // writes gets ".png".
  void writesTheFormatOfTheTypedExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpg") << "x.jpg" << "x.jpg" << QByteArray("jpeg");
    QTest::newRow("JPEG in capitals") << "x.JPEG" << "x.JPEG" << QByteArray("jpeg");
    QTest::newRow("bmp") << "x.bmp" << "x.bmp" << QByteArray("bmp");
    QTest::newRow("png") << "x.png" << "x.png" << QByteArray("png");
    QTest::newRow("no extension") << "x" << "x.png" << QByteArray("png");
    // What follows the last dot is 1995, which is no picture format, so the name is kept whole and
    // .png is added.
    QTest::newRow("a date in the name") << "Day 12.03.1995" << "Day 12.03.1995.png" << QByteArray("png");
  }
  void writesTheFormatOfTheTypedExtension() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    testing::WorkDir work;
    testing::FakeServices services;
    BandWindow window(services, 0);
    services.SetNextSaveFileName(QDir::current().filePath(typed));
    window.SaveAsImage();
    const QStringList files = QDir::current().entryList(QDir::Files);
    QVERIFY2(files.contains(written), qPrintable(files.join(", ")));
    QImageReader reader(written);
    // Makes the reader go by the bytes and ignore the extension. Otherwise a PNG saved under the
    // name x.jpg could pass as a JPEG.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), QSize(200, 400));
  }

  void aNameThatCannotBeWrittenIsReported() {
    testing::FakeServices services;
    BandWindow window(services, 0);
    window.SaveAsImage();  // cancelled: nothing happens
    QCOMPARE(services.messages.size(), std::size_t{0});
    QTemporaryDir dir;
    // The folder does not exist and saving does not create it, so the write fails and one error is
    // shown.
    services.SetNextSaveFileName(dir.filePath("missing-folder/chart.png"));
    window.SaveAsImage();
    QCOMPARE(services.messages.size(), std::size_t{1});
    QCOMPARE(services.messages[0].caption, QStringLiteral("Error"));
  }

  // Characters that cannot stand in a file name are not proposed.
  void theProposedNameIsAFileOfTheWorkingDirectory() {
    testing::WorkDir work;
    // Left in the name, the slash would make the part before it a folder.
    QCOMPARE(ProposedImageName("94030017 - A/B"), QDir::current().filePath("94030017 - A_B.png"));
    QCOMPARE(ProposedImageName("Compare Players"), QDir::current().filePath("Compare Players.png"));
  }

  void opensTheLastWindowMaximisedAndTheOthersMinimised() {
    testing::WorkDir work;
    testing::FakeServices services;
    PlayerTable players;
    CompDayTable days;
    GameTable games;
    Settings settings;
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    CommandContext context{&area, players, days, games, settings, services, &area, {}};
    OpenChildWindows(context, {"a", "b", "c"}, [&](const std::string& item) {
      auto* window = new BandWindow(services, 0);
      window->setWindowTitle(QString::fromStdString(item));
      return window;
    });
    // In order of creation, so that the positions match the items a, b and c.
    const auto children = area.subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(children.size(), 3);
    QVERIFY(children[0]->isMinimized());
    QVERIFY(children[1]->isMinimized());
    QVERIFY(children[2]->isMaximized());
    QCOMPARE(children[2]->widget()->windowTitle(), QStringLiteral("c"));
    QCOMPARE(services.waitDepth, 0);
    // One wait covers all three windows, not one for each, and the depth of 0 shows that it has
    // ended.
    QCOMPARE(services.waits, 1);
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::ChartWindowTest)
#include "chart_window_test.moc"
