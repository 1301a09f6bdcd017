#pragma once

#include <QString>

namespace kelvaro {

// What "Publish Website..." remembers between runs, in the section
// "Website" of the settings file beside "KV11": read when the dialog
// opens, written when a site is published.
struct PublishSettings {
  static constexpr const char* kSection = "Website";

  QString folder;  // empty: the folder "website" in the working directory
  QString title;   // empty: the default title
  bool allDays = false;
};

PublishSettings LoadPublishSettings();
// Write errors are ignored, as for the settings.
void SavePublishSettings(const PublishSettings& settings);

}  // namespace kelvaro
