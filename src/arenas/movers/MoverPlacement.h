#pragma once
// Where the station, the traps, the repelling blocks and the time bomb stand in the numbered
// arenas.
#include "match/common/GameCommon.h"

namespace game {

/// What an arena's layout tells the placement: its number, root, floor and platform colour.
struct MoverSite {
  Scene& s;
  Transform* root;
  int number;
  float floorTop;  // where the fighters stand
  float half;      // half-width of the main floor
  Color platform;
};

/// Builds the arena's movers and traps, if its number has any.
void PlaceArenaMovers(const MoverSite& site);

/// The station arena's two tracks: the upper train crosses over the high platform, the lower
/// one along the floor.
struct StationTrack {
  float bottom;  // units over the floor top
  int pause;     // steps of the first pause: the two trains run at different times
};
inline constexpr StationTrack kUpperTrack{15.f, 1100};
inline constexpr StationTrack kLowerTrack{0.1f, 500};

}  // namespace game
