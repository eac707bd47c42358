/*
 * Lays out a survival map by moving cursors along x and appending a placement at each stop. The
 * stair band is a three-state cycle held in TypeObject; the two platform rows share one method and
 * differ in cursor and height. Generate resets the state first, so a generator can be used again,
 * and the same random sequence gives the same map.
 */
#include "arenas/survival/SurvivalLayout.h"

namespace game {

void SurvivalGenerator::Reset(Random& rng) {
  const auto& k = kSurvivalLayout;
  TypeObject = 1;
  profond = 6.1f;
  escalierHauteur = 1.5f;
  separationEntreElement = k.pieceStep;
  separationEntreElement1 = rng.Range(k.firstRowMin, k.pieceStep);
  // Half of the first row's cursor shifts the second: with 10 there and a draw of 0 here, the
  // second row starts at 5.
  separationEntreElement2 = rng.Range(k.firstRowMin, k.pieceStep) + separationEntreElement1 * 0.5f;
  separationHauteurElement1 = 15;
  separationHauteurElement2 = 30;
}

// Places one piece at the cursor and moves on. The first cycle stands at 17.66, 35.32 and 52.98;
// the next ascending piece follows 30 to 59 units after the descending one, at 82.98 to 111.98.
void SurvivalGenerator::PlaceStairPiece(Random& rng, std::vector<SurvivalPlacement>& out) {
  const auto& k = kSurvivalLayout;
  const Vec3 at{separationEntreElement, escalierHauteur, profond};
  switch (TypeObject) {
    case 1:
      out.push_back({SurvivalPiece::Ascending, at, false});
      separationEntreElement += k.pieceStep;
      TypeObject = 2;
      break;
    case 2: {
      out.push_back({SurvivalPiece::Flat, at, false});
      TypeObject = 3;
      // Five flat pieces in six get a pad.
      if (rng.Range(0, 6) != 0)
        out.push_back({SurvivalPiece::Pad,
                       Vec3{separationEntreElement + rng.Range(-k.padSpread, k.padSpread), escalierHauteur, profond},
                       true});
      separationEntreElement += k.pieceStep;
      break;
    }
    default:
      out.push_back({SurvivalPiece::Descending, at, false});
      separationEntreElement += static_cast<float>(rng.Range(k.gapMin, k.gapMax + 1));
      TypeObject = 1;
      break;
  }
}

void SurvivalGenerator::PlacePlatform(int row, Random& rng, std::vector<SurvivalPlacement>& out) {
  const auto& k = kSurvivalLayout;
  // A reference, so the step at the end advances the chosen row's own member.
  float& cursor = row == 1 ? separationEntreElement1 : separationEntreElement2;
  const float height = row == 1 ? separationHauteurElement1 : separationHauteurElement2;
  out.push_back({SurvivalPiece::Platform, Vec3{cursor, height, profond}, false});
  // Two platforms in three get a pad.
  if (rng.Range(0, 3) != 0)
    out.push_back({SurvivalPiece::Pad, Vec3{cursor + rng.Range(-k.padSpread, k.padSpread), height, profond}, true});
  cursor += static_cast<float>(rng.Range(k.rowGapMin, k.rowGapMax + 1));
}

// The band may run past the end of 240: a flat piece just short of it is followed by a descending
// one below 257.66 and an ascending one below 316.66. Platforms themselves start short of 240.
std::vector<SurvivalPlacement> SurvivalGenerator::Generate(Random& rng) {
  std::vector<SurvivalPlacement> out;
  Reset(rng);
  // The test comes before each piece: the band never stops before a flat piece, so it always
  // ends on an ascending one.
  while (!(separationEntreElement >= kSurvivalLayout.end && TypeObject == 2)) PlaceStairPiece(rng, out);
  for (int row : {1, 2}) {
    float& cursor = row == 1 ? separationEntreElement1 : separationEntreElement2;
    while (cursor < kSurvivalLayout.end) PlacePlatform(row, rng, out);
  }
  return out;
}

}  // namespace game
