#include "shell/chart_font.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include "base/qt/services.h"
#include "paint/font.h"
#include "storage/file_path.h"

namespace kelvaro {

ChartFont::ChartFont(Services& services, QWidget* parent, const QStringList& folders, const QString& fallbackFamily) {
  if (RegisterFile(folders)) {
    source_ = Source::File;
  } else if (QFontDatabase::hasFamily(fallbackFamily)) {
    QFont::insertSubstitution(kFace, fallbackFamily);
    // The charts' bitmap face has no cells above a small height (a score
    // sheet's name box holds two lines 13 pixels apart at height 20); the
    // sans stand-in is capped the same way so that its texts fit the boxes.
    SetStandInCellLimit(kFace, kFallbackCellLimit);
    source_ = Source::Fallback;
  } else {
    services.Message(parent, QString("Font <%1> not found").arg(kFileName), "Kelvaro", Services::Icon::Stop);
  }
}

ChartFont::~ChartFont() {
  if (fontId_ >= 0) QFontDatabase::removeApplicationFont(fontId_);
  QFont::removeSubstitutions(kFace);
  SetStandInCellLimit(kFace, 0);
}

bool ChartFont::RegisterFile(const QStringList& folders) {
  for (const QString& folder : folders) {
    // The file may come from a DOS disk as borte.fon.
    const QString path = QString::fromStdString(ResolvePath(QDir(folder).filePath(kFileName).toStdString()));
    if (!QFileInfo(path).isFile()) continue;
    fontId_ = QFontDatabase::addApplicationFont(path);
    if (fontId_ < 0) continue;
    // A file whose face has another name still serves the charts' face.
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId_);
    if (!families.contains(kFace) && !families.isEmpty()) QFont::insertSubstitution(kFace, families.front());
    return true;
  }
  return false;
}

}  // namespace kelvaro
