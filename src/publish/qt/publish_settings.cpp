/*
 * Keeps the publish choices in their own group of the settings file; both functions must use the
 * same group and keys to find each other's values.
 */
#include "publish/qt/publish_settings.h"

#include "base/settings_file.h"

namespace kelvaro {

PublishSettings LoadPublishSettings() {
  SettingsFile store;
  store.beginGroup(PublishSettings::kSection);
  // Only the text "1" means true.
  return {store.value("Folder").toString(), store.value("Title").toString(), store.value("AllDays").toString() == "1"};
}

void SavePublishSettings(const PublishSettings& settings) {
  SettingsFile store;
  store.beginGroup(PublishSettings::kSection);
  store.setValue("Folder", settings.folder);
  store.setValue("Title", settings.title);
  store.setValue("AllDays", settings.allDays ? "1" : "0");
  store.endGroup();
  store.Write();
}

}  // namespace kelvaro
