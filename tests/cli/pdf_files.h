#pragma once

#include <cstdio>
#include <string>

namespace kelvaro::testing {

// What a shell command printed, or an empty text when it could not run.
inline std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

// The text of the file (all pages, or page `page`) as `pdftotext -layout`
// reads it: its pages end in a form feed.
inline std::string PdfLayoutText(const std::string& file, int page = 0) {
  const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
  return Output("pdftotext -layout" + pages + " '" + file + "' - 2>/dev/null");
}

// The value of one line of pdfinfo ("Pages", "Page size", "Title").
inline std::string PdfInfo(const std::string& file, const std::string& key) {
  const std::string info = Output("pdfinfo '" + file + "' 2>/dev/null");
  const std::size_t at = info.find(key + ":");
  if (at == std::string::npos) return {};
  std::size_t start = info.find_first_not_of(' ', at + key.size() + 1);
  return info.substr(start, info.find('\n', start) - start);
}

inline int PdfPages(const std::string& file) {
  const std::string pages = PdfInfo(file, "Pages");
  return pages.empty() ? -1 : std::stoi(pages);
}

}  // namespace kelvaro::testing
