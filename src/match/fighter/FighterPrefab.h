#pragma once
// The fighter: a stick figure of rigid bodies joined by hinges, with its record, balance,
// legs, feet, jump and shield. Registered as the prefab "Fighter".
#include <vector>

#include "match/common/GameCommon.h"
#include "match/common/LayerMatrix.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

inline constexpr const char* kFighterPrefab = "Fighter";

/// Body sprite indices: the order of the colour string.
namespace FighterSprite {
inline constexpr int kHead = 0, kChest = 1, kPelvis = 2, kArm1 = 3, kHand1 = 4, kArm2 = 5, kHand2 = 6,
                     kThigh1 = 7, kShin1 = 8, kThigh2 = 9, kShin2 = 10, kHip = 11;
inline constexpr int kCount = 12;
}  // namespace FighterSprite

/// The fighter's sprites for the painters: body sprites in colour-string order, outline
/// sprites in outline order (outline k goes with body sprite (1, 2, 7, 8, 9, 10, 3, 4, 5, 6, 3)[k]
/// for k = 0..10; 11 is the head's).
class FighterSprites : public Component {
 public:
  std::vector<SpriteRenderer*> body;
  std::vector<SpriteRenderer*> outline;
};

/// Builds a fighter in `scene` (inside the caller's build scope). Its parts are on team 0's
/// body layer until CharHP.InitPlayer gives it its team.
GameObject* BuildFighter(Scene& scene);

}  // namespace game
