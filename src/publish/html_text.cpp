/*
 * Turns the program's Windows-1252 texts into pieces of HTML. Text has to pass through Html
 * exactly once: Link and Cell escape their text and hand it on to LinkAround and MarkupCell, which
 * insert their markup unchanged. Choosing the wrong one of a pair escapes markup or lets raw text
 * into the page.
 */
#include "publish/html_text.h"

#include "export/game_fields.h"
#include "records/conventions.h"
#include "storage/windows_1252.h"

namespace kelvaro {

std::string Html(std::string_view ansi) {
  std::string html;
  html.reserve(ansi.size());
  // Converting first and then going byte by byte works because the bytes of a multi-byte UTF-8
  // character are 0x80 or above and cannot match these five ASCII characters.
  for (char c : AnsiToUtf8(ansi)) {
    switch (c) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '"': html += "&quot;"; break;
      case '\'': html += "&#39;"; break;
      default: html += c;
    }
  }
  return html;
}

std::string Element(std::string_view tag, std::string_view ansi, std::string_view attributes) {
  std::string element = "<" + std::string(tag);
  if (!attributes.empty()) element += " " + std::string(attributes);
  return element + ">" + Html(ansi) + "</" + std::string(tag) + ">";
}

std::string LinkAround(std::string_view target, std::string_view markup) {
  if (target.empty()) return std::string(markup);
  return "<a href=\"" + Html(target) + "\">" + std::string(markup) + "</a>";
}

std::string Link(std::string_view target, std::string_view ansi) { return LinkAround(target, Html(ansi)); }

std::string DateElement(std::string_view displayed) {
  if (displayed.empty()) return {};
  // Text that is not a ten-character valid date is still shown, but without a time element, so
  // IsoDate gets only dates that passed the check.
  if (displayed.size() != 10 || !IsStoredDate(DateToStored(displayed))) return Html(displayed);
  return "<time datetime=\"" + IsoDate(displayed) + "\">" + Html(displayed) + "</time>";
}

std::string DateLink(std::string_view target, std::string_view displayed) {
  return LinkAround(target, DateElement(displayed));
}

std::string TableStart(std::string_view caption, const std::vector<Column>& columns, std::string_view attributes) {
  std::string table = attributes.empty() ? "<table>" : "<table " + std::string(attributes) + ">";
  table += "\n<caption>" + Html(caption) + "</caption>\n<thead>\n<tr>";
  // Numeric headings carry the same class "n" as numeric cells, so one style rule can align both.
  for (const Column& column : columns)
    table += column.numeric ? Element("th", column.heading, "scope=\"col\" class=\"n\"")
                            : Element("th", column.heading, "scope=\"col\"");
  return table + "</tr>\n</thead>\n<tbody>\n";
}

std::string Cell(std::string_view ansi, bool numeric) { return MarkupCell(Html(ansi), numeric); }

std::string MarkupCell(std::string_view markup, bool numeric) {
  return (numeric ? "<td class=\"n\">" : "<td>") + std::string(markup) + "</td>";
}

}  // namespace kelvaro
