#pragma once

#include <QString>
#include <QWidget>

namespace kelvaro {

// The launcher's one window: it covers the screen with the blue
// "Installation..." picture and, when it is painted for the first time,
// starts the setup program that lies in the launcher's directory.
class InstallWindow : public QWidget {
 public:
  // `launcherDirectory` is where the setup program is looked for.
  explicit InstallWindow(QString launcherDirectory);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString launcherDirectory_;
  bool started_ = false;
};

}  // namespace kelvaro
