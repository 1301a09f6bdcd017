#pragma once

#include <QObject>

namespace kelvaro {

// F1 in a dialog opens the manual at the dialog's section. Installed on
// the application, it sees the key before the dialog does; in the main
// window and its child windows F1 is the shortcut of "&Help → &Manual".
class HelpKey : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kelvaro
