#pragma once
// The paintbrush's power: each firing sends the first ink shot of its pool that is back along
// the aim; with every shot out it fires none. What the ink does is the shot's own behaviour.
#include <vector>

#include "match/effects/Encre.h"

namespace game {

class PaintbrushInk : public InkShooter {
 public:
  const AudioClip* ink = nullptr;  // played at every firing, shot or not
  /// Degrees added to the aim's angle for a shot's heading.
  float defaultRot = 90.f;
  /// The paintbrush's own bodies: its shots pass through them.
  std::vector<Rigidbody2D*> ownBodies;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

 protected:
  void OnPoolObjectBuilt(GameObject* shot, int slot) override;
};

}  // namespace game
