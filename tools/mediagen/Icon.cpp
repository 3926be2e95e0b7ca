/*
 * Draws the program's icon from one list of shapes, either as pixels or as SVG text. Scene returns
 * the elements from back to front in a 256-unit square. DrawIcon turns each into a distance
 * function, scales it to the wanted size and fills it on a Canvas, while IconSvg prints the same
 * elements as tags. A new element kind therefore has to be handled in both Outline and IconSvg, or
 * the two pictures drift apart.
 */
#include "Icon.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kw::mediagen {
namespace {

constexpr float kUnits = 256;  // the scene's own coordinate range

struct Rgb {
  int r, g, b;
};

// Each element is a filled shape, a stroked outline, or both, as SVG draws them.
struct Element {
  enum class Kind { kCircle, kPolygon, kLine } kind;
  std::vector<Vec> points;  // circle: centre; line: both ends
  float radius = 0;
  bool filled = false;
  Rgb fill{};
  // The full width, centred on the outline as in SVG; zero means no stroke.
  float strokeWidth = 0;
  Rgb stroke{};
};

// Order matters: later elements cover earlier ones in both outputs.
std::vector<Element> Scene() {
  const Rgb outline{36, 42, 50};
  const Rgb red{214, 36, 28};
  std::vector<Element> scene;
  scene.push_back(
      {Element::Kind::kCircle, {{128, 128}}, 118, true, {36, 92, 168}, 10, {18, 48, 98}});
  // Hull, bow to the right, with its deckhouse and two turrets.
  scene.push_back({Element::Kind::kPolygon,
                   {{28, 100}, {168, 98}, {232, 128}, {168, 158}, {28, 156}},
                   0,
                   true,
                   {214, 220, 228},
                   10,
                   outline});
  scene.push_back({Element::Kind::kCircle, {{174, 128}}, 14, true, {116, 124, 136}, 6, outline});
  scene.push_back({Element::Kind::kCircle, {{60, 128}}, 14, true, {116, 124, 136}, 6, outline});
  scene.push_back({Element::Kind::kPolygon,
                   {{96, 114}, {138, 114}, {138, 142}, {96, 142}},
                   0,
                   true,
                   {150, 158, 170},
                   6,
                   outline});
  // The sight: a ring round the ship's middle and ticks above and below it.
  scene.push_back({Element::Kind::kCircle, {{128, 128}}, 82, false, {}, 15, red});
  // The ring's centre line passes y = 46 at the top, so this tick, from 14 to 50, crosses it and
  // joins up with it. The lower tick mirrors it around 128.
  scene.push_back({Element::Kind::kLine, {{128, 14}, {128, 50}}, 0, false, {}, 15, red});
  scene.push_back({Element::Kind::kLine, {{128, 206}, {128, 242}}, 0, false, {}, 15, red});
  return scene;
}

Colour ToColour(Rgb c) { return FromRgb(c.r, c.g, c.b); }

Shape Outline(const Element& element) {
  switch (element.kind) {
    case Element::Kind::kCircle: return sdf::Circle(element.points[0], element.radius);
    case Element::Kind::kPolygon: return sdf::Polygon(element.points);
    // A segment without thickness has no inside; it becomes visible only through the stroke, whose
    // ring also rounds the ends like SVG's round caps.
    case Element::Kind::kLine: return sdf::Segment(element.points[0], element.points[1], 0);
  }
  // Reached only by a value outside the enum. A circle of radius 0 has no negative distance, so it
  // paints nothing.
  return sdf::Circle({0, 0}, 0);
}

}  // namespace

RgbaImage DrawIcon(int size) {
  // Small icons get more samples per pixel: 16 a side at size 16, 5 at size 48, and never fewer
  // than 4 from size 64 up. The size must be above zero, as it divides here and below.
  const int factor = std::max(4, 256 / size);
  Canvas canvas(size, size, factor);
  const float scale = kUnits / static_cast<float>(size);
  // Distances back in pixels, as the canvas expects.
  const auto inPixels = [scale](Shape scene) -> Shape {
    // The point is scaled up to scene units and the distance back down to pixels. Without the
    // division, Fill would compare scene units with its pixel margin and misjudge which pixels lie
    // near an edge. Captures are by value because the returned function outlives this call.
    return [scene, scale](Vec p) { return scene({p.x * scale, p.y * scale}) / scale; };
  };
  for (const Element& element : Scene()) {
    const Shape outline = Outline(element);
    // Fill first, then stroke, so the inner half of the stroke covers the edge of the fill, as SVG
    // paints it.
    if (element.filled) canvas.Fill(inPixels(outline), ToColour(element.fill));
    if (element.strokeWidth > 0) {
      canvas.Fill(inPixels(sdf::Ring(outline, element.strokeWidth / 2)), ToColour(element.stroke));
    }
  }
  return canvas.ResolveAlpha();
}

std::string IconSvg() {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
      "viewBox=\"0 0 256 256\">\n"
      "  <title>Keel War</title>\n";
  char buffer[160];
  // The lambda reuses the shared buffer, so the caller must append its own text to svg before
  // calling it.
  const auto paint = [&buffer](const Element& element) {
    std::string attributes;
    if (element.filled) {
      std::snprintf(buffer, sizeof buffer, " fill=\"#%02x%02x%02x\"", element.fill.r,
                    element.fill.g, element.fill.b);
    } else {
      // SVG fills shapes with black by default, so an unfilled ring has to say so.
      std::snprintf(buffer, sizeof buffer, " fill=\"none\"");
    }
    attributes += buffer;
    if (element.strokeWidth > 0) {
      std::snprintf(buffer, sizeof buffer,
                    " stroke=\"#%02x%02x%02x\" stroke-width=\"%g\" stroke-linejoin=\"round\" "
                    "stroke-linecap=\"round\"",
                    element.stroke.r, element.stroke.g, element.stroke.b,
                    static_cast<double>(element.strokeWidth));
      attributes += buffer;
    }
    return attributes;
  };
  for (const Element& element : Scene()) {
    switch (element.kind) {
      case Element::Kind::kCircle:
        // %g drops trailing zeros, so 128 is printed without decimals.
        std::snprintf(buffer, sizeof buffer, "  <circle cx=\"%g\" cy=\"%g\" r=\"%g\"",
                      static_cast<double>(element.points[0].x),
                      static_cast<double>(element.points[0].y),
                      static_cast<double>(element.radius));
        svg += buffer;
        break;
      case Element::Kind::kPolygon: {
        svg += "  <polygon points=\"";
        for (std::size_t i = 0; i < element.points.size(); ++i) {
          // The separating space goes before every point except the first.
          std::snprintf(buffer, sizeof buffer, "%s%g,%g", i ? " " : "",
                        static_cast<double>(element.points[i].x),
                        static_cast<double>(element.points[i].y));
          svg += buffer;
        }
        svg += "\"";
        break;
      }
      case Element::Kind::kLine:
        std::snprintf(
            buffer, sizeof buffer, "  <line x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\"",
            static_cast<double>(element.points[0].x), static_cast<double>(element.points[0].y),
            static_cast<double>(element.points[1].x), static_cast<double>(element.points[1].y));
        svg += buffer;
        break;
    }
    svg += paint(element) + "/>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace kw::mediagen
