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

  // Raises and activates the window, as far as the window manager lets it:
  // what a second launcher asks for instead of starting the setup again.
  void ComeToFront();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString launcherDirectory_;
  bool started_ = false;
};

}  // namespace kelvaro
