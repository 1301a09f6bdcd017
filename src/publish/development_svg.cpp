#include "publish/development_svg.h"

#include "charts/development_chart.h"
#include "publish/html_text.h"

namespace kelvaro {
namespace {

using C = DevelopmentChart;
constexpr int kX0 = C::kLeft;
constexpr int kY0 = C::kTop;
constexpr int kXAxisY = kY0 + C::kHeight;
// From above the title to below the date labels under the x axis.
constexpr int kViewTop = 35;
constexpr int kViewWidth = 610;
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
  return {"#000000", 2, ""};
}

std::string Stroke(const CurveStyle& style) {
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

std::string Text(int x, int y, std::string_view ansi, std::string_view attributes = {}) {
  std::string text = "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\"";
  if (!attributes.empty()) text += " " + std::string(attributes);
  return text + ">" + Html(ansi) + "</text>\n";
}

std::string BoxAndAxes() {
  return "<rect x=\"" + Number(kX0) + "\" y=\"" + Number(kY0) + "\" width=\"" + Number(C::kWidth + 1) +
         "\" height=\"" + Number(C::kHeight) + "\" fill=\"#c0c0c0\" stroke=\"#000000\"/>\n" +
         "<g fill=\"none\" stroke=\"#000000\">\n" +
         "<polyline points=\"" + Number(kX0) + "," + Number(kY0 - 15) + " " + Number(kX0) + "," + Number(kXAxisY) + " " +
         Number(kX0 + 560) + "," + Number(kXAxisY) + " " + Number(kX0 + 550) + "," + Number(kXAxisY - 3) + "\"/>\n" +
         Line(kX0 + 560, kXAxisY, kX0 + 550, kXAxisY + 3) +
         "<polyline points=\"" + Number(kX0 - 3) + "," + Number(kY0 - 5) + " " + Number(kX0) + "," + Number(kY0 - 15) +
         " " + Number(kX0 + 3) + "," + Number(kY0 - 5) + "\"/>\n</g>\n";
}

std::string TitleAndLegend() {
  std::string svg = Text(kX0, kY0 - 50, kDevelopmentTitle, "font-weight=\"700\"");
  for (const CurveLegend& entry : kDevelopmentLegend) {
    const CurveStyle style = StyleOf(entry.curve);
    const int x = kX0 + entry.x;
    svg += "<g" + Stroke(style) + ">" + Line(x, kY0 - 29, x + kSampleLength, kY0 - 29) + "</g>\n";
    svg += Text(x + kSampleLength + 4, kY0 - 25, entry.text, "fill=\"" + std::string(style.colour) + "\"");
  }
  return svg;
}

std::string Axes(const DevelopmentChart& chart) {
  std::string svg = "<g stroke=\"#000000\">\n";
  for (int k = 0; k < 4; ++k) svg += Line(kX0 - 5, kY0 + 50 * k, kX0 + 5, kY0 + 50 * k);
  for (const C::Point& point : chart.points) svg += Line(point.x, kXAxisY + 3, point.x, kXAxisY - 3);
  svg += "</g>\n<g text-anchor=\"end\">\n";
  for (int k = 0; k < 4; ++k) svg += Text(kX0 - 7, kY0 + 5 + 50 * k, chart.axisTexts[k]);
  // The dates run upwards and end at the axis, as in the window.
  for (const C::Point& point : chart.points) {
    svg += Text(point.x + 4, kXAxisY + 5, point.label,
                "transform=\"rotate(-90 " + Number(point.x + 4) + " " + Number(kXAxisY + 5) + ")\"");
  }
  return svg + "</g>\n";
}

std::string Curves(const DevelopmentChart& chart) {
  std::string svg;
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
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 " + Number(kViewTop) + " " + Number(kViewWidth) + " " +
         Number(kViewHeight) +
         "\" role=\"img\" aria-label=\"Skill development chart\" style=\"font-family: 'DejaVu Sans', "
         "'Liberation Sans', Arial, sans-serif; font-size: 11px\">\n" +
         BoxAndAxes() + TitleAndLegend() + Axes(chart) + Curves(chart) + "</svg>\n";
}

}  // namespace kelvaro
