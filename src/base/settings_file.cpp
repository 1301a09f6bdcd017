/*
 * Moves the settings between the Settings struct and one group of the INI file. Both directions
 * cut the printer name to the same length and convert it between the struct's Windows-1252 bytes
 * and Qt's text. Reading replaces each unusable number by its own default, so one bad entry does
 * not spoil the others.
 */
#include "base/settings_file.h"

#include <limits>

#include "base/ansi_text.h"

namespace kelvaro {
namespace {

// The name as the settings keep it: Windows-1252, at most 99 characters.
std::string CutPrinterName(std::string name) {
  // Windows-1252 has one byte for each character, so cutting bytes cannot split a character.
  if (name.size() > Settings::kMaxPrinterName) name.resize(Settings::kMaxPrinterName);
  return name;
}

std::int16_t ReadInt(const QSettings& store, const char* key, std::int16_t fallback) {
  bool ok = false;
  // The text is parsed as an int first and checked against the narrower range after that: "40000"
  // parses but is over 32767, so it gives the fallback instead of wrapping to a negative number.
  const int value = store.value(key).toString().trimmed().toInt(&ok);
  if (!ok || value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
    return fallback;
  return static_cast<std::int16_t>(value);
}

}  // namespace

Settings LoadSettings() {
  SettingsFile store;
  store.beginGroup(Settings::kSection);
  const Settings defaults;
  Settings settings;
  settings.up = ReadInt(store, "Up", defaults.up);
  settings.down = ReadInt(store, "Down", defaults.down);
  settings.left = ReadInt(store, "Left", defaults.left);
  settings.length = ReadInt(store, "Length", defaults.length);
  settings.width = ReadInt(store, "Width", defaults.width);
  settings.hatching = ReadInt(store, "Hatching", defaults.hatching);
  settings.statistics = ReadInt(store, "Statistics", defaults.statistics);
  // Only a missing key gives the default printer; an entry that is present but empty counts as
  // set.
  const QVariant printer = store.value("Printer");
  settings.printer = CutPrinterName(printer.isValid() ? ToAnsi(printer.toString()) : defaults.printer);
  return settings;
}

bool SaveSettings(const Settings& settings) {
  SettingsFile store;
  store.beginGroup(Settings::kSection);
  store.setValue("Up", QString::number(settings.up));
  store.setValue("Down", QString::number(settings.down));
  store.setValue("Left", QString::number(settings.left));
  store.setValue("Length", QString::number(settings.length));
  store.setValue("Width", QString::number(settings.width));
  store.setValue("Printer", FromAnsi(CutPrinterName(settings.printer)));
  store.setValue("Hatching", QString::number(settings.hatching));
  store.setValue("Statistics", QString::number(settings.statistics));
  store.endGroup();
  // Writing here, and not leaving it to the destructor of the store, lets a failure reach the
  // caller.
  return store.Write();
}

}  // namespace kelvaro
