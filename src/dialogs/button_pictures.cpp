/*
 * Finds a dialog's buttons by control number and gives them icons from a fixed table; numbers the
 * dialog lacks are skipped, so it may have just some of them.
 */
#include "dialogs/button_pictures.h"

#include <QIcon>
#include <QPushButton>
#include <QStyle>

#include "app/control_id.h"

namespace kelvaro {
namespace {

struct Picture {
  int controlId;
  const char* themeName;
  QStyle::StandardPixmap standard;
};

constexpr Picture kPictures[] = {
    {151, "document-edit", QStyle::SP_FileDialogDetailedView},
    {153, "edit-delete", QStyle::SP_TrashIcon},
    {154, "go-next", QStyle::SP_ArrowRight},
    {155, "go-previous", QStyle::SP_ArrowLeft},
};

}  // namespace

void ShowButtonPictures(QWidget* dialog) {
  for (const Picture& picture : kPictures) {
    if (auto* button = FindControl<QPushButton>(dialog, picture.controlId)) {
      // The desktop theme's icon is preferred; the style's own picture serves where the theme has
      // none.
      button->setIcon(QIcon::fromTheme(picture.themeName, dialog->style()->standardIcon(picture.standard)));
    }
  }
}

}  // namespace kelvaro
