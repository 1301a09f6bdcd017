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
// each a PageFormatField. Ok closes only when every field the user edited
// holds a number of at most four characters not below 0; the fields left
// as they were keep their values exactly.
class PageFormatDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PageFormatDialog(Services& services, QWidget* parent = nullptr);
  ~PageFormatDialog() override;

  void SetFormat(const PageFormat& format);
  // The edited fields read back as whole numbers (TextToInt), the others
  // as they were set.
  PageFormat Format() const;

  void accept() override;

 private:
  std::unique_ptr<Ui::PageFormatDialog> ui_;
};

}  // namespace kelvaro
