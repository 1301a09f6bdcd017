#pragma once

#include <QStringList>
#include <deque>

#include "base/qt/services.h"

namespace kelvaro::testing {

// Scripted services for UI tests: answers come from a queue (Ok, or Cancel
// for a question, when the queue is empty), every message and beep is
// recorded, and the file and folder dialogs return the next scripted names.
class FakeServices : public Services {
 public:
  struct Shown {
    QString text;
    QString caption;
    Icon icon;
    Buttons buttons;
  };

  void SetNextAnswer(Answer answer) { answers_.push_back(answer); }
  void SetNextFileName(const QString& name) { fileNames_.push_back(name); }
  void SetNextSaveFileName(const QString& name) { saveFileNames_.push_back(name); }
  void SetNextFolder(const QString& name) { folders_.push_back(name); }

  Answer Message(QWidget*, const QString& text, const QString& caption, Icon icon, Buttons buttons) override {
    messages.push_back({text, caption, icon, buttons});
    if (answers_.empty()) return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  void Beep() override { ++beeps; }
  void BeginWait() override { ++waitDepth; ++waits; }
  void EndWait() override { --waitDepth; }
  QString OpenFileName(QWidget*, const QString& filter) override {
    fileFilters << filter;
    return Next(fileNames_);
  }
  QString SaveFileName(QWidget*, const QString& filter, const QString& proposedName) override {
    fileFilters << filter;
    proposedNames << proposedName;
    return Next(saveFileNames_);
  }
  QString ExistingFolder(QWidget*, const QString& caption) override {
    folderCaptions << caption;
    return Next(folders_);
  }

  void OpenInBrowser(const QString& file) override { browsed << file; }

  std::vector<Shown> messages;
  QStringList folderCaptions;
  QStringList browsed;
  QStringList fileFilters;
  QStringList proposedNames;
  int beeps = 0;
  int waits = 0;
  int waitDepth = 0;

 private:
  // The next scripted name, or the empty text of a cancelled dialog.
  static QString Next(std::deque<QString>& names) {
    if (names.empty()) return {};
    const QString name = names.front();
    names.pop_front();
    return name;
  }

  std::deque<Answer> answers_;
  std::deque<QString> fileNames_;
  std::deque<QString> saveFileNames_;
  std::deque<QString> folders_;
};

}  // namespace kelvaro::testing
