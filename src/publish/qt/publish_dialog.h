#pragma once

#include <QDialog>
#include <memory>

#include "publish/qt/publish_settings.h"

namespace Ui {
class PublishDialog;
}

namespace kelvaro {

class Services;

// "Publish Website": the folder of the site (typed, or chosen with
// "Browse..."), its title and whether every competition day gets a page.
// Ok closes only with a folder named and a title of characters the
// program holds as themselves (IsStorable; a beep otherwise).
class PublishDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PublishDialog(Services& services, QWidget* parent = nullptr);
  ~PublishDialog() override;

  void SetChoices(const PublishSettings& choices);
  PublishSettings Choices() const;

  void accept() override;

 private:
  void Browse();

  std::unique_ptr<Ui::PublishDialog> ui_;
  Services& services_;
};

}  // namespace kelvaro
