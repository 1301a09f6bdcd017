/*
 * Shows the built-in HTML manual in a window with its own browsing history. F1 in a dialog and the
 * menu command both end in ShowManual, which reuses or creates the manual window of the asking
 * window and then has it load the section.
 */
#include "shell/manual_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "base/qt/command_context.h"
#include "shell/manual_sections.h"

namespace kelvaro {

ManualWindow::ManualWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName("ManualWindow");
  setWindowTitle(kTitle);
  // Closing destroys the window, so a later ShowManual builds a new one with an empty history.
  setAttribute(Qt::WA_DeleteOnClose);
  browser_->setObjectName("manualText");
  browser_->setOpenExternalLinks(true);
  browser_->setAccessibleName(kTitle);

  auto* contents = new QPushButton("&Contents", this);
  auto* back = new QPushButton("&Back", this);
  auto* forward = new QPushButton("&Forward", this);
  contents->setObjectName("contents");
  back->setObjectName("back");
  forward->setObjectName("forward");
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(contents, &QPushButton::clicked, this, [this] { ShowSection({}); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  // Comfortable for reading, but never larger than the screen leaves room
  // for (at scale factor 2 a 1280 x 1024 screen has 640 x 512 logical pixels).
  QSize size(720, 560);
  // Width and height are limited separately: an available area of 640 x 512 allows 576 x 461, so
  // both sides of 720 x 560 shrink.
  if (const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableSize() * 9 / 10);
  resize(size);
}

void ManualWindow::ShowSection(const QString& section) {
  QUrl url(kStart);
  if (!section.isEmpty()) url.setFragment(section);
  browser_->setSource(url);
}

ManualWindow* ShowManual(QWidget* from, const QString& section) {
  QWidget* owner = from->window();
  // Only direct children count: a search through all descendants from the main window could find
  // the manual that belongs to one of its dialogs.
  auto* manual = owner->findChild<ManualWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (manual == nullptr) manual = new ManualWindow(owner);
  manual->ShowSection(section);
  manual->show();
  manual->raise();
  manual->activateWindow();
  return manual;
}

void ManualCommand(CommandContext& context) {
  QString section;
  // The section comes from the widget inside the active subwindow, whose object name is the key,
  // not from the frame around it. With no active child window the section stays empty.
  if (context.mdiArea != nullptr)
    if (const QMdiSubWindow* active = context.mdiArea->activeSubWindow(); active != nullptr && active->widget())
      section = ManualSection(*active->widget());
  ShowManual(context.parent, section);
}

}  // namespace kelvaro
