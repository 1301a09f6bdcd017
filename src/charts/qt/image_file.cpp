/*
 * Proposes and completes the names of image files, judging by the extension whether a name already
 * has a writable format.
 */
#include "charts/qt/image_file.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace kelvaro {
namespace {

bool IsWritableFormat(const QByteArray& suffix) {
  return !suffix.isEmpty() && QImageWriter::supportedImageFormats().contains(suffix);
}

}  // namespace

QString ProposedImageName(const QString& caption) {
  QString name = caption;
  for (QChar& c : name) {
    if (c == '/' || c == '\\' || c.category() == QChar::Other_Control) c = '_';
  }
  return QDir::current().filePath(name + QStringLiteral(".png"));
}

// suffix() is what follows the last dot; lower case lets "x.JPG" match the names Qt lists, such as
// "jpg".
QByteArray ImageFormat(const QString& fileName) { return QFileInfo(fileName).suffix().toLower().toLatin1(); }

QString ImageFileName(const QString& typed) {
  if (typed.isEmpty() || IsWritableFormat(ImageFormat(typed))) return typed;
  return typed + QStringLiteral(".png");
}

}  // namespace kelvaro
