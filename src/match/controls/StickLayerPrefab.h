#pragma once
// The match scene's stick layer: the left and right on-screen sticks and the component that
// shows them under the fingers. Registered as the prefab "StickLayer".
#include "match/common/GameCommon.h"

namespace game {

inline constexpr const char* kStickLayerPrefab = "StickLayer";

GameObject* BuildStickLayer(Scene& scene);

}  // namespace game
