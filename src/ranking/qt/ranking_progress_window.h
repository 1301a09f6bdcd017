#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <cstdint>
#include <memory>
#include <string>

namespace Ui {
class RankingProgressWindow;
}

namespace kelvaro {

// Window 1013 "Please Wait ...", shown while a ranking is computed: the
// current number (441) of the total (440), the competition day being
// ranked (442) and a progress bar (443).
class RankingProgressWindow : public QDialog {
  Q_OBJECT

 public:
  explicit RankingProgressWindow(QWidget* parent = nullptr);
  ~RankingProgressWindow() override;

  // Shows the figures and paints them. The ranking reports every tenth
  // game, so the screen is brought up to date at most every few
  // hundredths of a second, and always when a new day is reached.
  void ShowProgress(std::int32_t current, std::int32_t total, const std::string& dayText);

 private:
  std::unique_ptr<Ui::RankingProgressWindow> ui_;
  QElapsedTimer sincePainted_;
};

}  // namespace kelvaro
