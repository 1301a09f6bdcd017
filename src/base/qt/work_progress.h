#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <cstdint>

#include "records/walk_progress.h"

class QLabel;
class QProgressBar;

namespace kelvaro {

// The window "Please Wait ..." of a command that can take a while on a
// large league: what it is doing, and a bar of how far it is. It paints at
// once what was waiting to be painted (so that no closed menu or dialog
// stays drawn over the main window), shows when the work has taken longer
// than a moment, and then repaints as the work reports its progress. Input
// waits until the work is done.
class WorkProgress : public QDialog {
  Q_OBJECT

 public:
  WorkProgress(const QString& doing, QWidget* parent);
  // The window that was active before gets the focus back.
  ~WorkProgress() override;

  // The progress of a walk, for the computations that take a WalkProgress.
  WalkProgress Reporter();
  void Show(std::int32_t done, std::int32_t total);

 private:
  QLabel* doing_;
  QProgressBar* bar_;
  QElapsedTimer sinceStart_;
  QElapsedTimer sincePaint_;
  QPointer<QWidget> previous_;
};

}  // namespace kelvaro
