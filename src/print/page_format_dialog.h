#pragma once

#include <QDialog>
#include <memory>

#include "print/page_format.h"

namespace Ui {
class PageFormatDialog;
}

namespace kelvaro {

class Services;

// Dialog 1016 "Pageformat": the three margins and the page size in 0.1 mm,
// each a number field of at most four characters. Ok closes only when every
// field holds a number not below 0.
class PageFormatDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PageFormatDialog(Services& services, QWidget* parent = nullptr);
  ~PageFormatDialog() override;

  void setFormat(const PageFormat& format);
  // The fields read back as whole numbers (TextToInt).
  PageFormat format() const;

  void accept() override;

 private:
  std::unique_ptr<Ui::PageFormatDialog> ui_;
};

}  // namespace kelvaro
