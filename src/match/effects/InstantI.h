#pragma once
// A pooled part that snaps back to the pose of its first start whenever it is switched off,
// and sits on its owner's body or weapon layer.
#include "match/common/GameCommon.h"

namespace game {

class InstantI : public Component {
 public:
  Vec3 InitPose{};    // local position at the first start
  float InitRot = 0;  // rotation in the scene at the first start, degrees
  bool FirstApp = false;
  /// The owner's weapon layer when set, its body layer when not.
  bool weapon = false;

  void Start() override;
  void OnDisable() override;

  /// The team of the effect or weapon this part belongs to, or -1 when it has none.
  int OwnerTeam() const;
};

}  // namespace game
