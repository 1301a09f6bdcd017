/*
 * Writes a chart that is already laid out as one SVG string, using the chart's own coordinates
 * without scaling; y grows downwards. SVG paints in document order, so the filled box comes first
 * and the curves come last, on top of the axes and ticks. Curves and legend take their look from
 * the same style lookup, which keeps the samples true to the lines.
 */
#include "publish/development_svg.h"

#include "charts/development_chart.h"
#include "publish/html_text.h"

namespace kelvaro {
namespace {

using C = DevelopmentChart;
// From above the title to below the date labels under the x axis.
constexpr int kViewTop = 35;
constexpr int kViewWidth = 610;
// The view covers y from 35 to 365, which makes it 330 high.
constexpr int kViewHeight = 365 - kViewTop;
// The legend's line samples before each name.
constexpr int kSampleLength = 18;

struct CurveStyle {
  const char* colour;
  int width;
  const char* dashes;  // empty: a solid line
};

// The window's colours; the patterns tell the curves apart without them.
CurveStyle StyleOf(DevelopmentCurve curve) {
  switch (curve) {
    case DevelopmentCurve::Maximum: return {"#008000", 1, "6 3"};
    case DevelopmentCurve::Minimum: return {"#ff0000", 1, "2 2"};
    case DevelopmentCurve::Average: return {"#0000ff", 1, "9 3 2 3"};
    case DevelopmentCurve::UpToDateAverage: break;
  }
  // The up-to-date average leaves the switch and ends here, as the one solid and thicker line. As
  // the switch has no default label, compilers can warn about a curve added without a style.
  return {"#000000", 2, ""};
}

std::string Stroke(const CurveStyle& style) {
  // The leading space lets callers append this straight to a tag name. Without fill="none" SVG
  // would fill the area enclosed by a polyline in black.
  std::string stroke = " fill=\"none\" stroke=\"" + std::string(style.colour) + "\" stroke-width=\"" +
                       std::to_string(style.width) + "\"";
  if (*style.dashes != '\0') stroke += " stroke-dasharray=\"" + std::string(style.dashes) + "\"";
  return stroke;
}

std::string Number(int n) { return std::to_string(n); }

std::string Line(int x1, int y1, int x2, int y2) {
  return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" + Number(y2) +
         "\"/>\n";
}

// The text is escaped but the attributes are inserted as they are, so they must be finished
// markup. y is the baseline of the letters, not their top.
std::string Text(int x, int y, std::string_view ansi, std::string_view attributes = {}) {
  std::string text = "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\"";
  if (!attributes.empty()) text += " " + std::string(attributes);
  return text + ">" + Html(ansi) + "</text>\n";
}

std::string BoxAndAxes() {
  // The first polyline runs down the y axis, along the x axis to its tip at kLeft + 560, then 10
  // back and 3 up as half an arrowhead; the single line adds the lower half. The last polyline is
  // the y axis arrowhead, with its tip 15 above the box.
  return "<rect x=\"" + Number(C::kLeft) + "\" y=\"" + Number(C::kTop) + "\" width=\"" + Number(C::kWidth + 1) +
         "\" height=\"" + Number(C::kHeight) + "\" fill=\"#c0c0c0\" stroke=\"#000000\"/>\n" +
         "<g fill=\"none\" stroke=\"#000000\">\n" +
         "<polyline points=\"" + Number(C::kLeft) + "," + Number(C::kTop - 15) + " " + Number(C::kLeft) + "," + Number(C::kBottom) + " " +
         Number(C::kLeft + 560) + "," + Number(C::kBottom) + " " + Number(C::kLeft + 550) + "," + Number(C::kBottom - 3) + "\"/>\n" +
         Line(C::kLeft + 560, C::kBottom, C::kLeft + 550, C::kBottom + 3) +
         "<polyline points=\"" + Number(C::kLeft - 3) + "," + Number(C::kTop - 5) + " " + Number(C::kLeft) + "," + Number(C::kTop - 15) +
         " " + Number(C::kLeft + 3) + "," + Number(C::kTop - 5) + "\"/>\n</g>\n";
}

std::string TitleAndLegend() {
  std::string svg = Text(C::kLeft, C::kTop - 50, kDevelopmentTitle, "font-weight=\"700\"");
  for (const CurveLegend& entry : kDevelopmentLegend) {
    const CurveStyle style = StyleOf(entry.curve);
    const int x = C::kLeft + entry.x;
    // The sample lies 4 above the name's baseline, near the middle of the letters. The name starts
    // 22 right of the sample's start: 18 for the line and a gap of 4.
    svg += "<g" + Stroke(style) + ">" + Line(x, C::kTop - 29, x + kSampleLength, C::kTop - 29) + "</g>\n";
    svg += Text(x + kSampleLength + 4, C::kTop - 25, entry.text, "fill=\"" + std::string(style.colour) + "\"");
  }
  return svg;
}

std::string Axes(const DevelopmentChart& chart) {
  std::string svg = "<g stroke=\"#000000\">\n";
  // Four ticks 50 apart span 150 from the top of the box down, and axisTexts must hold their
  // labels in the same order, top first.
  for (int k = 0; k < 4; ++k) svg += Line(C::kLeft - 5, C::kTop + 50 * k, C::kLeft + 5, C::kTop + 50 * k);
  for (const C::Point& point : chart.points) svg += Line(point.x, C::kBottom + 3, point.x, C::kBottom - 3);
  svg += "</g>\n<g text-anchor=\"end\">\n";
  for (int k = 0; k < 4; ++k) svg += Text(C::kLeft - 7, C::kTop + 5 + 50 * k, chart.axisTexts[k]);
  // The dates run upwards and end at the axis, as in the window.
  for (const C::Point& point : chart.points) {
    // Each label turns about its own anchor point, and the group's text-anchor makes that point
    // the end of the text. Once turned, the letters extend to the left of the baseline, so moving
    // it 4 to the right centres them on the tick.
    svg += Text(point.x + 4, C::kBottom + 5, point.label,
                "transform=\"rotate(-90 " + Number(point.x + 4) + " " + Number(C::kBottom + 5) + ")\"");
  }
  return svg + "</g>\n";
}

std::string Curves(const DevelopmentChart& chart) {
  std::string svg;
  // Where curves cross or coincide, the later one in kCurveOrder covers the earlier.
  for (DevelopmentCurve curve : kCurveOrder) {
    svg += "<polyline" + Stroke(StyleOf(curve)) + " points=\"";
    for (std::size_t i = 0; i < chart.points.size(); ++i)
      svg += (i > 0 ? " " : "") + Number(chart.points[i].x) + "," + Number(CurveY(chart.points[i], curve));
    svg += "\"/>\n";
  }
  return svg;
}

}  // namespace

std::string DevelopmentSvg(const DevelopmentChart& chart) {
  // No width or height is set, only the viewBox, so the drawing scales with the space the page
  // gives it.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 " + Number(kViewTop) + " " + Number(kViewWidth) + " " +
         Number(kViewHeight) +
         "\" role=\"img\" aria-label=\"Skill development chart\" style=\"font-family: 'DejaVu Sans', "
         "'Liberation Sans', Arial, sans-serif; font-size: 11px\">\n" +
         BoxAndAxes() + TitleAndLegend() + Axes(chart) + Curves(chart) + "</svg>\n";
}

}  // namespace kelvaro
