#pragma once
// Where the survival map's pieces go: a band of stair pieces along the ground and two rows of
// floating platforms above it, with jump pads. Pure: the generator only lists placements.
#include <vector>

#include "match/common/GameCommon.h"

namespace game {

enum class SurvivalPiece { Ascending, Flat, Descending, Pad, Platform };

struct SurvivalPlacement {
  SurvivalPiece kind = SurvivalPiece::Flat;
  Vec3 at{};
  bool quarterTurn = false;  // the pads lie turned a quarter about the depth axis
};

struct SurvivalLayoutTuning {
  float pieceStep = 17.66f;      // units between pieces that join into a stair
  float end = 240.f;             // x where the band and the rows stop
  float padSpread = 10.f;        // a pad lies this far at most from its piece or platform
  float firstRowMin = -10.f;     // both rows' first cursor is drawn from here to pieceStep
  int gapMin = 30, gapMax = 59;  // units of flat ground after a descending piece
  int rowGapMin = 30, rowGapMax = 69;
};
inline constexpr SurvivalLayoutTuning kSurvivalLayout{};

/// The generator's state, named as the map component names it.
struct SurvivalGenerator {
  int TypeObject = 1;  // next stair piece: 1 ascending, 2 flat, 3 descending
  float profond = 6.1f;
  float escalierHauteur = 1.5f;
  float separationEntreElement = 17.66f;
  float separationEntreElement1 = 0, separationEntreElement2 = 0;
  float separationHauteurElement1 = 15, separationHauteurElement2 = 30;

  /// Draws the rows' first cursors and resets the band.
  void Reset(Random& rng);
  void PlaceStairPiece(Random& rng, std::vector<SurvivalPlacement>& out);
  void PlacePlatform(int row, Random& rng, std::vector<SurvivalPlacement>& out);
  /// The whole map: the band until it has passed the end on an ascending piece, then both rows.
  std::vector<SurvivalPlacement> Generate(Random& rng);
};

}  // namespace game
