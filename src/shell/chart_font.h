#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kelvaro {

class Services;

// The face "BorlandTE" of the charts, for the time of a run. A font file
// BORTE.FON in one of the given folders is registered with the program's
// font database; without one (or when it cannot be read) the face is mapped
// to a sans font of the system. Only when neither is there is the user told
// "Font <BORTE.FON> not found". The destructor undoes the registration.
class ChartFont {
 public:
  static constexpr const char* kFace = "BorlandTE";
  static constexpr const char* kFileName = "BORTE.FON";
  // The tallest cell, in pixels, the stand-in family is sized for.
  static constexpr int kFallbackCellLimit = 14;
  static constexpr const char* kFallbackFamily = "DejaVu Sans";

  enum class Source { File, Fallback, Missing };

  // folders: where to look for the font file, in this order.
  ChartFont(Services& services, QWidget* parent, const QStringList& folders,
            const QString& fallbackFamily = kFallbackFamily);
  ~ChartFont();

  ChartFont(const ChartFont&) = delete;
  ChartFont& operator=(const ChartFont&) = delete;

  Source From() const { return source_; }

 private:
  bool RegisterFile(const QStringList& folders);

  Source source_ = Source::Missing;
  int fontId_ = -1;
};

}  // namespace kelvaro
