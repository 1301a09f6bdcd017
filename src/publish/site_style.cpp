/*
 * Holds the style sheet as one string literal and hands out a view of it. Shared colours are
 * custom properties on :root that the rules read with var(), so the print block removes the row
 * stripes by resetting --stripe alone. The two media blocks stand after the general rules because,
 * at equal specificity, the later rule wins; moved to the top, much of them would lose its effect.
 */
#include "publish/site_style.h"

namespace kelvaro {

// The view points into a literal that lives as long as the program, so a caller may keep it
// without a copy. PublishWebsite writes the text unchanged under the name that PageStart links.
std::string_view SiteStyleSheet() {
  // The text starts right after the opening parenthesis, so the file has no empty first line, and
  // it must not contain the closing delimiter. Row headings of a sheet stay left although its
  // cells are centred, since the selector with [scope="row"] is the more specific one. The narrow
  // layout begins at 40rem, 640 pixels at the usual 16-pixel font size, and sets the minimum
  // widths of the sheet cells to zero so that a whole game can shrink to the screen. Wide tables
  // scroll inside .scroll; paper cannot scroll, so printing makes the overflow visible.
  return R"css(/* The style of a results website written by Kelvaro. */
:root {
  --ink: #1a1a1a;
  --muted: #555;
  --line: #b8b8c8;
  --head: #000080;
  --ball: #ffff9e;
  --best: #005a00;
  --worst: #a00000;
  --stripe: #f2f2f8;
}
* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body {
  margin: 0 auto;
  max-width: 72rem;
  padding: 0 1rem 2rem;
  font: 1rem/1.45 system-ui, "DejaVu Sans", "Liberation Sans", Arial, sans-serif;
  color: var(--ink);
  background: #fff;
}
header {
  display: flex;
  flex-wrap: wrap;
  align-items: baseline;
  justify-content: space-between;
  gap: 0.25rem 1rem;
  border-bottom: 3px solid var(--head);
  padding: 0.75rem 0 0.4rem;
}
header .site { margin: 0; font-weight: 700; font-size: 1.15rem; }
header .site a { color: var(--head); text-decoration: none; }
nav ul { display: flex; flex-wrap: wrap; gap: 0.25rem 1rem; margin: 0; padding: 0; list-style: none; }
nav a { color: var(--head); }
h1 { font-size: 1.6rem; margin: 1rem 0 0.5rem; line-height: 1.2; }
h2 { font-size: 1.25rem; margin: 1.75rem 0 0.5rem; color: var(--head); }
a { color: #1f3fbf; }
a:focus-visible { outline: 3px solid #ffbf47; outline-offset: 1px; }
.note { color: var(--muted); margin-top: 0; }
.scroll { overflow-x: auto; max-width: 100%; }
table { border-collapse: collapse; margin: 0 0 1rem; font-variant-numeric: tabular-nums; }
caption { text-align: left; font-weight: 700; padding: 0.35rem 0; }
th, td { padding: 0.25rem 0.5rem; border-bottom: 1px solid var(--line); vertical-align: top; }
thead th { text-align: left; border-bottom: 2px solid var(--head); }
tbody tr:nth-child(even) { background: var(--stripe); }
.n { text-align: right; }
thead th.n { text-align: right; }
.groups { display: flex; flex-wrap: wrap; gap: 0 2rem; align-items: flex-start; }
.mark { font-size: 0.85em; font-weight: 700; white-space: nowrap; }
.best { color: var(--best); }
.worst { color: var(--worst); }
/* Score sheets: each frame shows its balls in yellow cells above its
   running total, as the games window draws them. */
tbody th { text-align: left; font-weight: 600; }
tbody th.n { text-align: right; }
table.sheet th, table.sheet td { padding: 0.2rem 0.3rem; text-align: center; }
table.sheet th[scope="row"] { text-align: left; white-space: nowrap; min-width: 10rem; }
table.sheet td.frame { min-width: 2.6rem; }
table.sheet td.score { min-width: 4.5rem; }
table.sheet .mark { display: block; }
.balls { display: flex; justify-content: center; gap: 1px; }
.ball { display: inline-block; min-width: 1.1rem; background: var(--ball); border: 1px solid var(--line);
  font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; line-height: 1.3; }
.total { display: block; font-weight: 600; }
td.score { font-weight: 700; }
figure.chart { margin: 0 0 1rem; max-width: 640px; }
figure.chart svg { width: 100%; height: auto; display: block; }
figcaption { color: var(--muted); font-size: 0.9rem; }
footer { margin-top: 2.5rem; border-top: 1px solid var(--line); color: var(--muted); font-size: 0.9rem; }
@media (max-width: 40rem) {
  body { padding: 0 0.5rem 1.5rem; font-size: 0.95rem; }
  h1 { font-size: 1.35rem; }
  th, td { padding: 0.2rem 0.3rem; }
  table.sheet { font-size: 0.72rem; }
  table.sheet th, table.sheet td { padding: 0.15rem 0.05rem; }
  table.sheet th[scope="row"] { min-width: 0; max-width: 4.6rem; overflow: hidden; text-overflow: ellipsis; }
  table.sheet .first, table.sheet .family { display: block; overflow: hidden; text-overflow: ellipsis; }
  table.sheet td.frame, table.sheet td.score { min-width: 0; }
  table.sheet .mark { white-space: normal; font-size: 0.6rem; }
  .balls { gap: 0; }
  .ball { min-width: 0.62rem; }
}
@media print {
  :root { --stripe: #fff; }
  body { max-width: none; padding: 0; font-size: 10pt; }
  header nav { display: none; }
  a { color: inherit; text-decoration: none; }
  .scroll { overflow: visible; }
  table, figure { break-inside: avoid; }
  tr { break-inside: avoid; }
  h2 { break-after: avoid; }
  .ball { background: #fff; }
}
)css";
}

}  // namespace kelvaro
