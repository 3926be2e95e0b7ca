#include <cmath>
#include <functional>

#include "Pictures.h"

namespace kw::mediagen {
namespace {

constexpr int kScale = 2;
constexpr int kCell = 23 * kScale;
constexpr int kSupersample = 4;
constexpr float kMid = kCell / 2.0f;
constexpr float kOutline = 2.0f;  // one board pixel once halved

const Colour kDark = FromRgb(44, 50, 58);
const Colour kHull = FromRgb(132, 140, 150);
const Colour kDeck = FromRgb(160, 167, 175);
const Colour kTower = FromRgb(200, 205, 211);
const Colour kTurret = FromRgb(112, 120, 131);
const Colour kBarrel = FromRgb(62, 68, 76);
const Colour kFunnel = FromRgb(78, 84, 92);
const Colour kSoot = FromRgb(30, 32, 36);
const Colour kFlightDeck = FromRgb(84, 90, 98);
const Colour kWhite = FromRgb(236, 238, 240);
const Colour kYellow = FromRgb(234, 196, 52);

int PictureLength(Ship ship) { return (24 * ShipCells(ship) - 1) * kScale; }

// Light falls from the port side, so hulls and blocks read as raised.
Shader Lit(Colour colour, float strength = 0.14f) {
  return [=](Vec p) { return Scale(colour, 1.0f + strength * (kMid - p.x) / kMid); };
}

// Hull outline from a half-width profile along the length: bow at the top. The distance
// is the sideways gap scaled by the local slope, which is close enough for outlines and
// far cheaper than a many-sided polygon.
Shape Hull(float top, float bottom, std::function<float(float)> halfWidth) {
  return [=, halfWidth = std::move(halfWidth)](Vec p) {
    const float y = std::fmin(std::fmax(p.y, top), bottom);
    const float h = 0.25f;
    const float slope = (halfWidth(std::fmin(y + h, bottom)) - halfWidth(std::fmax(y - h, top))) /
                        (std::fmin(y + h, bottom) - std::fmax(y - h, top));
    const float side = (std::fabs(p.x - kMid) - halfWidth(y)) / std::sqrt(1.0f + slope * slope);
    return std::fmax(side, std::fmax(top - p.y, p.y - bottom));
  };
}

// A pointed bow that swells into a parallel body and narrows into a transom stern.
std::function<float(float)> WarshipProfile(float top, float bottom, float beam, float bowLength,
                                           float sternLength, float transom) {
  return [=](float y) {
    if (y < top + bowLength) {
      const float s = (y - top) / bowLength;
      return beam * (1.0f - (1.0f - s) * (1.0f - s));
    }
    if (y > bottom - sternLength) {
      const float s = (y - (bottom - sternLength)) / sternLength;
      return beam - (beam - transom) * s * s;
    }
    return beam;
  };
}

void Outlined(Canvas& canvas, const Shape& shape, const Shader& fill, float outline = kOutline) {
  canvas.Fill(shape, kDark);
  canvas.Fill(sdf::Inset(shape, outline), fill);
}

void Outlined(Canvas& canvas, const Shape& shape, Colour fill, float outline = kOutline) {
  Outlined(canvas, shape, Lit(fill), outline);
}

void HullWithDeck(Canvas& canvas, const Shape& hull) {
  Outlined(canvas, hull, Lit(kHull));
  canvas.Fill(sdf::Inset(hull, 5.0f), Lit(kDeck, 0.08f));
}

// A gun house with its barrels; facing -1 points the guns at the bow, +1 at the stern.
void Turret(Canvas& canvas, Vec centre, float halfWidth, float halfLength, int barrels,
            float barrelLength, float facing) {
  const float front = centre.y + facing * halfLength * 0.6f;
  const float spacing = 5.0f;
  for (int i = 0; i < barrels; ++i) {
    const float x = centre.x + (static_cast<float>(i) - (barrels - 1) / 2.0f) * spacing;
    const Vec base{x, front};
    const Vec muzzle{x, front + facing * barrelLength};
    canvas.Fill(sdf::Segment(base, muzzle, 2.0f), kDark);
    canvas.Fill(sdf::Segment(base, muzzle, 1.0f), kBarrel);
  }
  // Flat face toward the guns, rounded back.
  const Shape face = sdf::Box({centre.x, centre.y + facing * halfLength * 0.3f}, halfWidth,
                              halfLength * 0.7f, 2.0f);
  const Shape back =
      sdf::Ellipse({centre.x, centre.y - facing * halfLength * 0.1f}, halfWidth, halfLength * 0.9f);
  const Shape house = sdf::Union(face, back);
  Outlined(canvas, house, kTurret);
  canvas.Fill(sdf::Circle({centre.x - 0.25f * halfWidth, centre.y - facing * 0.2f * halfLength},
                          halfWidth * 0.35f),
              Lit(Scale(kTurret, 1.18f)));
}

void Funnel(Canvas& canvas, Vec centre, float halfWidth, float halfLength) {
  const Shape funnel = sdf::Box(centre, halfWidth, halfLength, halfWidth * 0.9f);
  Outlined(canvas, funnel, kFunnel);
  canvas.Fill(sdf::Inset(funnel, 3.0f), kSoot);
}

void Mast(Canvas& canvas, Vec centre, float yardHalfWidth) {
  canvas.Fill(sdf::Segment({centre.x - yardHalfWidth, centre.y},
                           {centre.x + yardHalfWidth, centre.y}, 1.0f),
              kDark);
  canvas.Fill(sdf::Circle(centre, 2.5f), kDark);
}

void DrawKeelwar(Canvas& canvas, float length) {
  const float top = 3, bottom = length - 3;
  const Shape hull = Hull(top, bottom, WarshipProfile(top, bottom, 20.0f, 58.0f, 34.0f, 11.0f));
  HullWithDeck(canvas, hull);

  Turret(canvas, {kMid, 44}, 9.5f, 8.5f, 3, 12.0f, -1.0f);
  Turret(canvas, {kMid, 72}, 10.5f, 9.0f, 3, 11.0f, -1.0f);

  // Superstructure: the tower, the funnel between its two halves, the after deckhouse.
  const Shape tower = sdf::Box({kMid, 103}, 11.0f, 17.0f, 4.0f);
  Outlined(canvas, tower, kTower);
  const Shape bridge = sdf::Box({kMid, 96}, 6.5f, 7.0f, 2.5f);
  Outlined(canvas, bridge, Scale(kTower, 1.06f));
  Mast(canvas, {kMid, 108}, 8.0f);
  Funnel(canvas, {kMid, 127}, 7.0f, 9.0f);
  const Shape deckhouse = sdf::Box({kMid, 143}, 8.5f, 6.0f, 2.5f);
  Outlined(canvas, deckhouse, kTower);

  // Secondary guns along both sides of the superstructure.
  for (float y : {96.0f, 116.0f}) {
    for (float side : {-1.0f, 1.0f}) {
      const Vec centre{kMid + side * 15.0f, y};
      canvas.Fill(sdf::Segment(centre, {centre.x, y - 8.0f}, 1.5f), kDark);
      Outlined(canvas, sdf::Circle(centre, 3.5f), kTurret, 1.5f);
    }
  }

  Turret(canvas, {kMid, 164}, 10.0f, 8.5f, 3, 12.0f, 1.0f);
}

void DrawAircraftCarrier(Canvas& canvas, float length) {
  const float top = 3, bottom = length - 3;
  // A flight deck with a tapered bow, straight to the stern on the island's side and
  // widened to port by the sponson of the angled landing deck.
  const float port = 8, starboard = 38, sponson = 3;
  const Shape deck = sdf::Polygon({{17, top},
                                   {29, top},
                                   {starboard, top + 36},
                                   {starboard, bottom},
                                   {port + 2, bottom},
                                   {port, bottom - 24},
                                   {sponson, bottom - 80},
                                   {sponson, 92},
                                   {port, 62},
                                   {port, top + 36}});
  Outlined(canvas, deck, Lit(kFlightDeck, 0.08f));
  const Shape markable = sdf::Inset(deck, 3.5f);

  // Lifts: slightly lighter squares at the deck edges.
  canvas.Fill(sdf::Box({starboard - 6.5f, 88}, 5.0f, 8.0f, 1.0f), Scale(kFlightDeck, 1.22f));
  canvas.Fill(sdf::Box({starboard - 6.5f, 180}, 5.0f, 8.0f, 1.0f), Scale(kFlightDeck, 1.22f));

  // Two catapult tracks over the bow.
  for (float x : {18.0f, 28.0f}) {
    canvas.Fill(sdf::Segment({x, 14}, {x, 70}, 0.9f), FromRgb(170, 176, 184));
  }
  // The angled landing deck, from the stern toward the port bow: solid edges, a dashed
  // centre line and a yellow touchdown bar, all kept on the deck.
  const Vec sternEnd{27, bottom - 4};
  const Vec bowEnd{14, 100};
  const float dx = bowEnd.x - sternEnd.x, dy = bowEnd.y - sternEnd.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  const Vec across{-dy / len, dx / len};
  const auto along = [&](float t, float side) {
    return Vec{sternEnd.x + dx * t + across.x * side, sternEnd.y + dy * t + across.y * side};
  };
  for (float side : {-7.0f, 7.0f}) {
    canvas.Fill(sdf::Intersect(sdf::Segment(along(0, side), along(1, side), 1.0f), markable),
                kWhite);
  }
  for (float t = 0.05f; t < 0.95f; t += 0.11f) {
    canvas.Fill(sdf::Intersect(sdf::Segment(along(t, 0), along(t + 0.05f, 0), 1.2f), markable),
                kWhite);
  }
  canvas.Fill(sdf::Segment(along(0.2f, -5), along(0.2f, 5), 1.5f), kYellow);

  // Parked aircraft on the bow: fuselage, wings and tail.
  for (Vec at : {Vec{16, 44}, Vec{30, 56}, Vec{16, 72}, Vec{30, 108}}) {
    const Shape plane =
        sdf::Union(sdf::Union(sdf::Segment({at.x, at.y - 6}, {at.x, at.y + 6}, 1.6f),
                              sdf::Segment({at.x - 6, at.y}, {at.x + 6, at.y}, 1.6f)),
                   sdf::Segment({at.x - 3, at.y + 5}, {at.x + 3, at.y + 5}, 1.2f));
    canvas.Fill(sdf::Inset(plane, -1.0f), kDark);
    canvas.Fill(plane, FromRgb(176, 184, 194));
  }

  // The island on the starboard edge: bridge block, funnel and mast.
  const Shape island = sdf::Box({39, 142}, 5.5f, 20.0f, 2.5f);
  Outlined(canvas, island, kTower);
  canvas.Fill(sdf::Box({39, 151}, 2.5f, 5.0f, 2.0f), kSoot);
  Mast(canvas, {39, 132}, 4.5f);
}

void DrawCarrier(Canvas& canvas, float length) {
  const float top = 3, bottom = length - 3;
  const Shape hull = Hull(top, bottom, WarshipProfile(top, bottom, 20.0f, 44.0f, 12.0f, 17.0f));
  HullWithDeck(canvas, hull);

  Turret(canvas, {kMid, 30}, 5.5f, 5.5f, 1, 10.0f, -1.0f);

  // Bridge and hangar block, then an aft flight deck with two landing spots.
  const Shape block = sdf::Box({kMid, 52}, 15.0f, 10.0f, 3.0f);
  Outlined(canvas, block, kTower);
  Outlined(canvas, sdf::Box({kMid, 48}, 8.0f, 4.5f, 2.0f), Scale(kTower, 1.06f), 1.5f);
  Mast(canvas, {kMid, 56}, 9.0f);

  const Shape pad =
      sdf::Intersect(sdf::Box({kMid, 101}, 18.0f, 36.0f, 2.0f), sdf::Inset(hull, 3.0f));
  Outlined(canvas, pad, Lit(kFlightDeck, 0.06f), 1.5f);
  for (float side : {-1.0f, 1.0f}) {
    canvas.Fill(sdf::Segment({kMid + side * 14.0f, 70}, {kMid + side * 14.0f, 133}, 0.9f), kWhite);
  }
  for (float y : {84.0f, 117.0f}) {
    canvas.Fill(sdf::Ring(sdf::Circle({kMid, y}, 9.0f), 1.4f), kYellow);
    canvas.Fill(sdf::Segment({kMid - 3.5f, y - 4.5f}, {kMid - 3.5f, y + 4.5f}, 1.1f), kWhite);
    canvas.Fill(sdf::Segment({kMid + 3.5f, y - 4.5f}, {kMid + 3.5f, y + 4.5f}, 1.1f), kWhite);
    canvas.Fill(sdf::Segment({kMid - 3.5f, y}, {kMid + 3.5f, y}, 1.1f), kWhite);
  }
}

void DrawSub(Canvas& canvas, float length) {
  const float top = 4, bottom = length - 4;
  const float beam = 12.0f;
  const Colour hullColour = FromRgb(86, 94, 104);
  const Colour dark = FromRgb(26, 30, 36);
  // Round section: brighter along the crown, darker toward both sides.
  const Shader round = [=](Vec p) {
    const float u = (p.x - kMid) / beam;
    return Scale(hullColour, 1.18f - 0.35f * u * u - 0.12f * u);
  };

  // Cross-shaped stern planes and rudder, under the hull.
  const float sternPlanes = bottom - 10;
  const Shape planes = sdf::Union(sdf::Box({kMid, sternPlanes}, 13.0f, 3.0f, 1.5f),
                                  sdf::Segment({kMid, sternPlanes - 6}, {kMid, bottom + 1}, 2.0f));
  canvas.Fill(planes, dark);
  canvas.Fill(sdf::Inset(planes, 1.5f), FromRgb(70, 76, 86));

  const Shape hull = Hull(top, bottom - 6, [=](float y) {
    const float noseLength = 22.0f;
    const float tailLength = 52.0f;
    if (y < top + noseLength) {
      const float s = 1.0f - (y - top) / noseLength;
      return beam * std::sqrt(std::max(0.0f, 1.0f - s * s));
    }
    const float tailStart = bottom - 6 - tailLength;
    if (y > tailStart) {
      const float s = (y - tailStart) / tailLength;
      return beam * (1.0f - 0.78f * s * s);
    }
    return beam;
  });
  canvas.Fill(hull, dark);
  canvas.Fill(sdf::Inset(hull, kOutline), round);

  // Hatches and the casing line along the top.
  canvas.Fill(sdf::Segment({kMid, 20}, {kMid, bottom - 24}, 0.7f), Scale(hullColour, 1.35f));
  for (float y : {24.0f, 86.0f, 100.0f}) {
    canvas.Fill(sdf::Circle({kMid, y}, 2.6f), dark);
    canvas.Fill(sdf::Circle({kMid, y}, 1.4f), Scale(hullColour, 1.4f));
  }

  // The sail with its planes.
  const Shape sailPlanes = sdf::Box({kMid, 44}, 11.5f, 2.2f, 1.5f);
  canvas.Fill(sailPlanes, dark);
  canvas.Fill(sdf::Inset(sailPlanes, 1.2f), FromRgb(70, 76, 86));
  const Shape sail = sdf::Ellipse({kMid, 52}, 5.0f, 15.0f);
  canvas.Fill(sail, dark);
  canvas.Fill(sdf::Inset(sail, 1.8f), Lit(FromRgb(62, 68, 78), 0.3f));
  canvas.Fill(sdf::Segment({kMid, 43}, {kMid, 48}, 1.0f), FromRgb(150, 158, 168));
}

void DrawDestroyer(Canvas& canvas, float length) {
  const float top = 3, bottom = length - 3;
  const Shape hull = Hull(top, bottom, WarshipProfile(top, bottom, 16.5f, 36.0f, 14.0f, 11.5f));
  HullWithDeck(canvas, hull);

  Turret(canvas, {kMid, 27}, 6.0f, 6.0f, 1, 11.0f, -1.0f);
  // Launcher cells ahead of the bridge.
  canvas.Fill(sdf::Box({kMid, 39.5f}, 6.0f, 2.5f, 0.5f), kDark);
  const Shape bridge = sdf::Box({kMid, 51}, 10.5f, 7.5f, 3.0f);
  Outlined(canvas, bridge, kTower);
  Mast(canvas, {kMid, 53}, 8.0f);
  Funnel(canvas, {kMid, 66}, 5.0f, 5.5f);
  Turret(canvas, {kMid, 80}, 5.5f, 5.5f, 1, 9.0f, 1.0f);
}

}  // namespace

int ShipCells(Ship ship) {
  switch (ship) {
    case Ship::kAircraft: return 5;
    case Ship::kKeelwar: return 4;
    case Ship::kCarrier: return 3;
    case Ship::kSub: return 3;
    case Ship::kDestroyer: return 2;
  }
  return 0;
}

RgbImage DrawShip(Ship ship) {
  const int length = PictureLength(ship);
  Canvas canvas(kCell, length, kSupersample);
  const auto l = static_cast<float>(length);
  switch (ship) {
    case Ship::kAircraft: DrawAircraftCarrier(canvas, l); break;
    case Ship::kKeelwar: DrawKeelwar(canvas, l); break;
    case Ship::kCarrier: DrawCarrier(canvas, l); break;
    case Ship::kSub: DrawSub(canvas, l); break;
    case Ship::kDestroyer: DrawDestroyer(canvas, l); break;
  }
  return canvas.Resolve(kKey, Edge::kBlendWhite);
}

}  // namespace kw::mediagen
