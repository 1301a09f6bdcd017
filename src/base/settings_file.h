#pragma once

#include <QSettings>

#include "print/settings.h"

namespace kelvaro {

// The settings live in the section "KV11" of the user's INI file of the
// program (QSettings, IniFormat, user scope, organisation and application
// "kelvaro"; on Linux ~/.config/kelvaro/kelvaro.ini).

// The names under which QSettings finds the program's settings file; the
// other sections of the file (the recent clubs, the main window's place)
// live beside "KV11" under the same names.
inline constexpr const char* kSettingsOrganisation = "kelvaro";
inline constexpr const char* kSettingsApplication = "kelvaro";

// The program's settings file, opened by those names.
class SettingsFile : public QSettings {
 public:
  SettingsFile() : QSettings(QSettings::IniFormat, QSettings::UserScope, kSettingsOrganisation, kSettingsApplication) {}

  // Writes what was set to the file; false when it cannot be written.
  bool Write() {
    sync();
    return status() == QSettings::NoError;
  }
};

// Reads the eight settings. A missing key, or one whose value is not a
// number of the field's range, gives the default; the printer name is cut
// to Settings::kMaxPrinterName characters.
Settings LoadSettings();

// Writes all eight settings, the integers as plain decimal text and the
// printer name cut as on reading. False when the file cannot be written.
bool SaveSettings(const Settings& settings);

}  // namespace kelvaro
