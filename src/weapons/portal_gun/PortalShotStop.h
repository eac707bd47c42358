#pragma once
// On a portal shot: where the shot stops on a surface, it steps back off it along the contact
// normal before it goes out, so the portal it leaves opens clear of the surface and what comes
// out of it arrives on the near side. Must come before the component that opens the portal.
#include "match/common/GameCommon.h"

namespace game {

class PortalShotStop : public Component {
 public:
  float standOff = 0;  // units off the surface

  void OnEnable() override { stopped_ = false; }
  void OnCollisionEnter2D(const Collision2D& col) override;
  void OnDisable() override;

 private:
  bool stopped_ = false;
  Vec2 at_{};
};

}  // namespace game
