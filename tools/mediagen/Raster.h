// A small supersampling painter. Shapes are signed distance functions in picture pixels
// (negative inside); each fill paints the sub-samples inside its shape, later fills on top.
// Resolving averages the sub-samples, which is all the anti-aliasing there is.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace kw::mediagen {

struct Vec {
  float x = 0;
  float y = 0;
};

struct Colour {
  float r = 0;
  float g = 0;
  float b = 0;
};

struct Rgb8 {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb8&) const = default;
};

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

template <typename Pixel>
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // top row first

  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

using RgbImage = Image<Rgb8>;
using RgbaImage = Image<Rgba8>;

// A quarter turn clockwise: what pointed up points right afterwards.
RgbImage RotateClockwise(const RgbImage& image);

using Shape = std::function<float(Vec)>;
using Shader = std::function<Colour(Vec)>;

// How partly covered pixels at the edge of the drawing are resolved.
enum class Edge {
  kBlendWhite,  // mixed with white, for pictures that land on the white board
  kHard,        // either fully the drawing or fully background, for pictures drawn over others
};

class Canvas {
 public:
  Canvas(int width, int height, int factor);

  void Fill(const Shape& shape, Colour colour);
  void Fill(const Shape& shape, const Shader& shader);

  // Uncovered pixels become the key; no drawn pixel is ever exactly the key.
  RgbImage Resolve(Rgb8 key, Edge edge) const;
  // Coverage becomes alpha; colours are the average of what was drawn.
  RgbaImage ResolveAlpha() const;

 private:
  // Adds the covered sub-samples of pixel (x, y) to `sum`; returns how many there were.
  int CoveredSum(int x, int y, Colour& sum) const;
  int width_;
  int height_;
  int factor_;
  std::vector<Colour> samples_;
  std::vector<bool> covered_;
};

// Signed distance functions and operators.
namespace sdf {
Shape Circle(Vec centre, float radius);
Shape Ellipse(Vec centre, float radiusX, float radiusY);  // approximate, fine for small insets
Shape Box(Vec centre, float halfWidth, float halfHeight, float cornerRadius = 0);
Shape Segment(Vec a, Vec b, float halfThickness);
Shape Polygon(std::vector<Vec> points);  // a simple polygon, either winding
Shape Inset(Shape shape, float amount);  // grows inwards by amount; negative grows outwards
Shape Ring(Shape shape, float halfThickness);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
}  // namespace sdf

Colour Mix(Colour a, Colour b, float t);
Colour Scale(Colour c, float factor);
Colour FromRgb(int r, int g, int b);

}  // namespace kw::mediagen
