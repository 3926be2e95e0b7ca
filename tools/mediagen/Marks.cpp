/*
 * Draws the three marks that the board lays over a cell, each on its own small square canvas.
 * Shapes are filled from back to front around the shared centre, then resolved against the key
 * colour, which stays wherever nothing was painted. The edge mode passed to Resolve decides how
 * partly covered pixels look.
 */
#include <cmath>
#include <numbers>

#include "Pictures.h"

namespace kw::mediagen {
namespace {

constexpr int kSize = 23;
constexpr int kSupersample = 6;
// Pixel centres lie at half coordinates, so 11.5 is the middle of the twelfth pixel and the marks
// come out symmetrical.
constexpr Vec kCentre{kSize / 2.0f, kSize / 2.0f};

Shape Star(int points, float outer, float inner, float turn) {
  std::vector<Vec> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Corners alternate between the two radii in steps of pi / points: 9 points give 18 corners 20
    // degrees apart. With y growing downwards, turn 0 points a tip straight up and larger values
    // turn it clockwise.
    const float angle = turn + std::numbers::pi_v<float> * static_cast<float>(i) / points;
    const float radius = (i % 2 == 0) ? outer : inner;
    corners.push_back({kCentre.x + radius * std::sin(angle), kCentre.y - radius * std::cos(angle)});
  }
  return sdf::Polygon(std::move(corners));
}

}  // namespace

// Always lands on a ship picture, so its edge is hard: a white fringe would show on grey.
RgbImage DrawHitMark() {
  Canvas canvas(kSize, kSize, kSupersample);
  const Shape burst = Star(9, 11.0f, 5.8f, 0.2f);
  canvas.Fill(burst, FromRgb(120, 14, 8));
  canvas.Fill(sdf::Inset(burst, 1.2f), FromRgb(226, 44, 20));
  // Turned 0.35 radians further than the burst, about one corner step, so its tips sit over the
  // burst's notches.
  canvas.Fill(Star(9, 7.0f, 3.8f, 0.55f), FromRgb(255, 150, 30));
  canvas.Fill(sdf::Circle(kCentre, 2.6f), FromRgb(255, 232, 110));
  return canvas.Resolve(kKey, Edge::kHard);
}

RgbImage DrawMissMark() {
  Canvas canvas(kSize, kSize, kSupersample);
  const Colour blue = FromRgb(28, 100, 214);
  canvas.Fill(sdf::Ring(sdf::Circle(kCentre, 7.6f), 1.5f), blue);
  canvas.Fill(sdf::Circle(kCentre, 3.2f), blue);
  // Droplets thrown off the splash.
  for (int i = 0; i < 4; ++i) {
    // The droplets sit on the diagonals, at 45 degrees and every quarter turn from there, where
    // the square leaves room beyond the ring.
    const float angle = std::numbers::pi_v<float> * (0.25f + 0.5f * static_cast<float>(i));
    canvas.Fill(
        sdf::Circle({kCentre.x + 10.3f * std::cos(angle), kCentre.y + 10.3f * std::sin(angle)},
                    1.1f),
        FromRgb(80, 150, 235));
  }
  return canvas.Resolve(kKey, Edge::kBlendWhite);
}

RgbImage DrawPositionMark() {
  Canvas canvas(kSize, kSize, kSupersample);
  const Colour green = FromRgb(24, 150, 52);
  canvas.Fill(sdf::Ring(sdf::Circle(kCentre, 6.8f), 1.2f), green);
  for (int i = 0; i < 4; ++i) {
    const float angle = std::numbers::pi_v<float> * 0.5f * static_cast<float>(i);
    const float c = std::cos(angle), s = std::sin(angle);
    // Each arm starts inside the ring and ends outside it, leaving a gap around the centre dot.
    canvas.Fill(sdf::Segment({kCentre.x + 3.6f * c, kCentre.y + 3.6f * s},
                             {kCentre.x + 10.6f * c, kCentre.y + 10.6f * s}, 1.0f),
                green);
  }
  canvas.Fill(sdf::Circle(kCentre, 1.6f), green);
  return canvas.Resolve(kKey, Edge::kBlendWhite);
}

}  // namespace kw::mediagen
