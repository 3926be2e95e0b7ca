/*
 * A small software rasteriser built on signed distance functions, negative inside a shape and
 * positive outside. Fill tests the shape at a grid of samples in each pixel and stores colour and
 * coverage; Resolve and ResolveAlpha later average those samples into pixels. The sdf functions
 * build shapes and combine them by wrapping one function in another. Distances must be in pixels
 * and must not overstate how far the edge is, because Fill decides whole pixels from a single
 * reading.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kw::mediagen {
namespace {

std::uint8_t ToByte(float value) {
  // Clamping comes before the cast, since converting an out-of-range number to a byte would wrap.
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

RgbImage RotateClockwise(const RgbImage& image) {
  RgbImage rotated(image.height, image.width);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The top row becomes the right-hand column: the pixel at (0, 0) moves to (height - 1, 0),
      // and width and height trade places.
      rotated.At(image.height - 1 - y, x) = image.At(x, y);
    }
  }
  return rotated;
}

Canvas::Canvas(int width, int height, int factor)
    : width_(width),
      height_(height),
      factor_(factor),
      samples_(static_cast<std::size_t>(width) * height * factor * factor),
      covered_(samples_.size(), false) {}

void Canvas::Fill(const Shape& shape, Colour colour) {
  Fill(shape, [colour](Vec) { return colour; });
}

void Canvas::Fill(const Shape& shape, const Shader& shader) {
  // Shapes are distance bounds, so one test at a pixel's centre settles the whole pixel
  // unless the edge passes near it; the margin covers the half diagonal and slack in the
  // approximate shapes.
  constexpr float kMargin = 1.25f;
  const float step = 1.0f / static_cast<float>(factor_);
  const int sampleWidth = width_ * factor_;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float distance = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      if (distance > kMargin) continue;
      const bool whole = distance < -kMargin;
      for (int j = 0; j < factor_; ++j) {
        for (int i = 0; i < factor_; ++i) {
          const int sx = x * factor_ + i;
          const int sy = y * factor_ + j;
          // Samples sit at the centres of their sub-squares: with a factor of 4 they lie at 0.125,
          // 0.375, 0.625 and 0.875 of the pixel.
          const Vec p{(static_cast<float>(sx) + 0.5f) * step,
                      (static_cast<float>(sy) + 0.5f) * step};
          if (whole || shape(p) < 0) {
            const std::size_t index = static_cast<std::size_t>(sy) * sampleWidth + sx;
            // A later fill replaces the sample outright, with no blending, so call order is paint
            // order. Smooth edges arise only when samples are averaged.
            samples_[index] = shader(p);
            covered_[index] = true;
          }
        }
      }
    }
  }
}

// Adds to whatever sum already holds, so callers pass a fresh one for each pixel. The result can
// be zero, which they must rule out before dividing by it.
int Canvas::CoveredSum(int x, int y, Colour& sum) const {
  const int sampleWidth = width_ * factor_;
  int count = 0;
  for (int j = 0; j < factor_; ++j) {
    for (int i = 0; i < factor_; ++i) {
      const std::size_t index =
          static_cast<std::size_t>(y * factor_ + j) * sampleWidth + (x * factor_ + i);
      if (!covered_[index]) continue;
      sum.r += samples_[index].r;
      sum.g += samples_[index].g;
      sum.b += samples_[index].b;
      ++count;
    }
  }
  return count;
}

RgbImage Canvas::Resolve(Rgb8 key, Edge edge) const {
  RgbImage image(width_, height_);
  const int perPixel = factor_ * factor_;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Colour sum;
      const int count = CoveredSum(x, y, sum);
      Rgb8 pixel = key;
      bool drawn = true;
      // Uncovered samples count as white. With 36 samples, 9 of them covered with red 28, the
      // result is (9 * 28 + 27 * 255) / 36, rounded to 198.
      if (edge == Edge::kBlendWhite && count > 0) {
        const float white = 255.0f * static_cast<float>(perPixel - count);
        pixel = {ToByte((sum.r + white) / perPixel), ToByte((sum.g + white) / perPixel),
                 ToByte((sum.b + white) / perPixel)};
      } else if (edge == Edge::kHard && 2 * count >= perPixel) {
        pixel = {ToByte(sum.r / count), ToByte(sum.g / count), ToByte(sum.b / count)};
      } else {
        drawn = false;
      }
      // A painted pixel that happens to equal the key would be taken for background, so its red is
      // moved by one step: 255, 0, 255 becomes 254, 0, 255.
      if (drawn && pixel == key) pixel.r = key.r > 0 ? key.r - 1 : 1;
      image.At(x, y) = pixel;
    }
  }
  return image;
}

RgbaImage Canvas::ResolveAlpha() const {
  RgbaImage image(width_, height_);
  const int perPixel = factor_ * factor_;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Colour sum;
      const int count = CoveredSum(x, y, sum);
      if (count == 0) continue;
      // Colour is averaged over the covered samples alone and coverage goes into alpha, so edges
      // do not darken. With 4 of 16 samples covered, alpha is 63.75, stored as 64.
      image.At(x, y) = {ToByte(sum.r / count), ToByte(sum.g / count), ToByte(sum.b / count),
                        ToByte(255.0f * static_cast<float>(count) / perPixel)};
    }
  }
  return image;
}

namespace sdf {

Shape Circle(Vec centre, float radius) {
  return [=](Vec p) { return Length(p.x - centre.x, p.y - centre.y) - radius; };
}

Shape Ellipse(Vec centre, float radiusX, float radiusY) {
  // Distance in the stretched space, scaled back by the smaller radius.
  const float scale = std::min(radiusX, radiusY);
  // The result can fall short of the true distance but never exceeds it. With radii 10 and 2, a
  // point 15 to the side gives 0.5 * 2 = 1 instead of 5, which costs Fill extra tests but no wrong
  // pixels.
  return [=](Vec p) {
    return (Length((p.x - centre.x) / radiusX, (p.y - centre.y) / radiusY) - 1.0f) * scale;
  };
}

Shape Box(Vec centre, float halfWidth, float halfHeight, float cornerRadius) {
  return [=](Vec p) {
    // Taking absolute offsets folds the four quadrants into one. The corner radius is carved out
    // of the given half sizes, so rounding does not enlarge the box.
    const float qx = std::abs(p.x - centre.x) - halfWidth + cornerRadius;
    const float qy = std::abs(p.y - centre.y) - halfHeight + cornerRadius;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           cornerRadius;
  };
}

Shape Segment(Vec a, Vec b, float halfThickness) {
  return [=](Vec p) {
    const float px = p.x - a.x, py = p.y - a.y;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    // The nearest point is clamped to the segment, which gives rounded ends. When both ends
    // coincide, t stays 0 and the shape is a disc, without a division by zero.
    const float t =
        lengthSquared > 0 ? std::clamp((px * dx + py * dy) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length(px - t * dx, py - t * dy) - halfThickness;
  };
}

Shape Polygon(std::vector<Vec> points) {
  return [points = std::move(points)](Vec p) {
    float best = 1e30f;
    bool inside = false;
    const std::size_t n = points.size();
    // j trails i and starts at the last point, which closes the outline without repeating a
    // corner. With no points the loop never runs and everything counts as outside.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      const Vec a = points[j];
      const Vec b = points[i];
      const float ex = b.x - a.x, ey = b.y - a.y;
      const float wx = p.x - a.x, wy = p.y - a.y;
      const float lengthSquared = ex * ex + ey * ey;
      const float t =
          lengthSquared > 0 ? std::clamp((wx * ex + wy * ey) / lengthSquared, 0.0f, 1.0f) : 0.0f;
      best = std::min(best, Length(wx - t * ex, wy - t * ey));
      // Counts crossings of a ray towards larger x; an odd number means inside. The strict
      // comparison on both ends counts a shared corner once and skips level edges, so ey is never
      // zero in the division.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ex / ey) inside = !inside;
    }
    return inside ? -best : best;
  };
}

Shape Inset(Shape shape, float amount) {
  // Raising the distance moves the edge inwards by the amount; a negative amount would grow the
  // shape.
  return [shape = std::move(shape), amount](Vec p) { return shape(p) + amount; };
}

Shape Ring(Shape shape, float halfThickness) {
  return [shape = std::move(shape), halfThickness](Vec p) {
    // The band reaches halfThickness to either side of the edge, so its full width is twice that.
    return std::abs(shape(p)) - halfThickness;
  };
}

Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec p) { return std::min(a(p), b(p)); };
}

Shape Intersect(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape b) {
  // Negating b swaps its inside and outside, so this keeps the part of a that lies outside b.
  return [a = std::move(a), b = std::move(b)](Vec p) { return std::max(a(p), -b(p)); };
}

}  // namespace sdf

Colour Mix(Colour a, Colour b, float t) {
  // t is not clamped: 0 gives a, 1 gives b, and values beyond that extrapolate.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Factors above 1 can push channels past 255; ToByte clamps them when the canvas is resolved.
Colour Scale(Colour c, float factor) { return {c.r * factor, c.g * factor, c.b * factor}; }

// Channels keep the 0..255 range as floats, the scale on which Resolve adds its white.
Colour FromRgb(int r, int g, int b) {
  return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

}  // namespace kw::mediagen
