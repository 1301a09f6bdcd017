/*
 * Sets icons on a dialog's buttons by walking a fixed table that pairs control numbers with
 * pictures.
 */
#include "dialogs/qt/button_pictures.h"

#include <QIcon>
#include <QPushButton>
#include <QStyle>

#include "base/qt/control_id.h"

namespace kelvaro {
namespace {

struct Picture {
  int controlId;
  const char* themeName;
  // The fallback, taken from the dialog's style when the icon theme has no themeName.
  QStyle::StandardPixmap standard;
};

constexpr Picture kPictures[] = {
    {kEditButton, "document-edit", QStyle::SP_FileDialogDetailedView},
    {kDeleteButton, "edit-delete", QStyle::SP_TrashIcon},
    {kNextButton, "go-next", QStyle::SP_ArrowRight},
    {kPreviousButton, "go-previous", QStyle::SP_ArrowLeft},
};

}  // namespace

void ShowButtonPictures(QWidget* dialog) {
  for (const Picture& picture : kPictures) {
    // A number without a button in this dialog is passed over.
    if (auto* button = FindControl<QPushButton>(dialog, picture.controlId)) {
      button->setIcon(QIcon::fromTheme(picture.themeName, dialog->style()->standardIcon(picture.standard)));
    }
  }
}

}  // namespace kelvaro
