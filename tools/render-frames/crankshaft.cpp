#include <cmath>
#include <numbers>

#include "layout.h"
#include "outlines.h"
#include "palette.h"
#include "parts.h"
#include "solids.h"

namespace zuk {

namespace {

using namespace layout;

constexpr int kRound = 48;  // points on a full circle

// A plain cylinder of the crankshaft along x, centred on (y, z) = centre.
void addShaftPiece(Mesh& mesh, double fromX, double toX, double radius, Vec2 centre = {}) {
  addPrism(mesh, circle(centre, radius, kRound), acrossX({fromX, 0, 0}), toX - fromX, kCrankCyan);
}

// The flange: a disc with four bolt holes through which the background shows,
// made of four quarter sectors, each around its hole.
void addFlange(Mesh& mesh, double fromX, double toX) {
  constexpr double kRadius = 1.7;
  constexpr double kBoltCircle = 1.2;
  constexpr double kBoltRadius = 0.2;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const double start = quarter * std::numbers::pi / 2;
    const double middle = start + std::numbers::pi / 4;
    const Vec2 bolt{kBoltCircle * std::cos(middle), kBoltCircle * std::sin(middle)};
    std::vector<Vec2> sector = arc({}, kRadius, start, start + std::numbers::pi / 2, 13);
    const std::vector<Vec2> inner = arc({}, kJournalRadius, start + std::numbers::pi / 2, start, 7);
    sector.insert(sector.end(), inner.begin(), inner.end());
    const HoleBand band = cutHole(sector, bolt, kBoltRadius, 32);
    addBand(mesh, band.boundary, band.rim, true, acrossX({fromX, 0, 0}), toX - fromX, kCrankCyan);
  }
}

}  // namespace

void addCrankshaft(Mesh& mesh) {
  // Journals between the throws, from the stepped end to the flange.
  double journalStart = -5.0;
  for (std::size_t i = 0; i < kCylinderX.size(); ++i) {
    const double x = kCylinderX[i];
    addShaftPiece(mesh, journalStart, x - kWebOuter, kJournalRadius);
    journalStart = x + kWebOuter;

    const double angle = kCrankAngle[i];
    const Vec2 pin{kThrow * std::sin(angle), kThrow * std::cos(angle)};
    const std::vector<Vec2> web = hullOfCircles({}, 0.6, pin, kPinRadius + 0.15, kRound);
    addPrism(mesh, web, acrossX({x - kWebOuter, 0, 0}), kWebOuter - kWebInner, kCrankCyan);
    addPrism(mesh, web, acrossX({x + kWebInner, 0, 0}), kWebOuter - kWebInner, kCrankCyan);
    addShaftPiece(mesh, x - kWebInner, x + kWebInner, kPinRadius, pin);
  }
  addShaftPiece(mesh, journalStart, 5.95, kJournalRadius);  // fills the flange's middle
  addFlange(mesh, 5.6, 5.95);

  // The stepped plain end.
  addShaftPiece(mesh, -5.6, -5.0, kJournalRadius);
  addShaftPiece(mesh, -6.0, -5.6, 0.33);
  addShaftPiece(mesh, -6.4, -6.0, 0.24);
}

}  // namespace zuk
