#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// A text of the core (Windows-1252) as HTML text or attribute value: in
// UTF-8, with &, <, >, " and ' written as character references.
std::string Html(std::string_view ansi);

// A table cell's or element's markup around escaped text:
// Element("td", "12") gives <td>12</td>; with attributes (markup, already
// escaped) Element("td", "12", "class=\"n\"") gives <td class="n">12</td>.
std::string Element(std::string_view tag, std::string_view ansi, std::string_view attributes = {});
// <a href="target">markup</a>, or the markup alone without a target.
std::string LinkAround(std::string_view target, std::string_view markup);
// A link of escaped text.
std::string Link(std::string_view target, std::string_view ansi);
// <time datetime="YYYY-MM-DD">DD.MM.YYYY</time> for a displayed date; an
// empty date gives nothing.
std::string DateElement(std::string_view displayed);
// The date as a link, or the date alone without a target.
std::string DateLink(std::string_view target, std::string_view displayed);

// A table's column: its heading and whether it holds numbers (aligned
// right).
struct Column {
  const char* heading;
  bool numeric = false;
};

// A table up to its body: the caption (its text, escaped), and a header
// row with a header cell per column. TableEnd closes the body and table.
std::string TableStart(std::string_view caption, const std::vector<Column>& columns,
                       std::string_view attributes = {});
inline constexpr const char* kTableEnd = "</tbody>\n</table>\n";
// A data cell; numbers aligned right.
std::string Cell(std::string_view ansi, bool numeric = false);
// A data cell of markup (a link, a date).
std::string MarkupCell(std::string_view markup, bool numeric = false);

}  // namespace kelvaro
