// The program's numbers keep their decimal point in a locale that writes a
// comma: the application object gives the C library the user's locale, and
// FormatReal (dialogs, prints, CSV files, web pages) writes with snprintf.
// The German locale is made for the test with localedef; without the
// locale sources the test is skipped.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fake_services.h"
#include "records/conventions.h"
#include "shell/application.h"

namespace {

constexpr int kSkipped = 77;
constexpr const char* kLocaleSource = "/usr/share/i18n/locales/de_DE";

int Fail(const std::string& what) {
  std::fprintf(stderr, "FAIL: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (!fs::exists(kLocaleSource)) {
    std::puts("SKIP: no locale sources to make de_DE.UTF-8 from (the package locales)");
    return kSkipped;
  }
  const fs::path locales = fs::temp_directory_path() / ("kelvaro-locales-" + std::to_string(::getpid()));
  fs::create_directories(locales);
  const std::string make = "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' 2>/dev/null";
  if (std::system(make.c_str()) != 0) return Fail("localedef could not make de_DE.UTF-8");
  setenv("LOCPATH", locales.c_str(), 1);
  setenv("LC_ALL", "de_DE.UTF-8", 1);

  kelvaro::testing::FakeServices services;
  kelvaro::Application application(argc, argv, services, [](int) {});
  const std::string shown = kelvaro::RealText(158.4, 2) + " " + kelvaro::PercentText(35.714, 2);
  fs::remove_all(locales);
  if (shown != "158.40 35.71 %") return Fail("the numbers read \"" + shown + "\"");
  std::puts("PASS: 158.40 35.71 %");
  return 0;
}
