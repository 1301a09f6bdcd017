#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class SearchHintDialog;
}

namespace kelvaro {

// Dialog 1010 "Kelvaro 1.0": the hint of the game browser when a search
// has no criterion it can start from.
class SearchHintDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SearchHintDialog(QWidget* parent = nullptr);
  ~SearchHintDialog() override;

 private:
  std::unique_ptr<Ui::SearchHintDialog> ui_;
};

}  // namespace kelvaro
