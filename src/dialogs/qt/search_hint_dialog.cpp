#include "dialogs/qt/search_hint_dialog.h"

#include <QStyle>

#include "ui_search_hint_dialog.h"

namespace kelvaro {

// The picture button only decorates: it takes no focus and does nothing.
SearchHintDialog::SearchHintDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::SearchHintDialog>()) {
  ui_->setupUi(this);
  ui_->picture->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
  connect(ui_->ok, &QPushButton::clicked, this, &SearchHintDialog::accept);
}

SearchHintDialog::~SearchHintDialog() = default;

}  // namespace kelvaro
