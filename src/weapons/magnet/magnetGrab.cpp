/*
 * Builds the grab field at the first firing and reuses it afterwards, moving it and turning the
 * arm each physics step until time runs out. The field has no parent, so every firing must put it
 * back at the magnet.
 */
#include "weapons/magnet/magnetGrab.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/magnet/magnetCont.h"

namespace game {

namespace {
constexpr float kVolume = 0.2f;
}

void magnetGrab::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  Begin(timeAb, playdirPl);
  Play(champ, kVolume);
  if (!FirstTime) {
    // Variant 0 asks for entry 1, because entry 0 of the grab's list is empty.
    Grab = MakeEffect(numAbility + 1, TeamAb, nullptr, transform()->position());
    Rigidbody2D* b = nullptr;
    Rigidbody2D* m = nullptr;
    ArmOnMagnetSide(b, m);
    bras = b;
    main = m;
    if (playDir) PlayerParent = playDir->gameObject();
    FirstTime = true;
  }
  if (GameObject* g = Grab.get()) {
    g->transform()->SetPosition(transform()->position());
    g->SetActive(true);
  }
  grab = false;
}

void magnetGrab::FixedUpdate() {
  // The count drops before the test: a time of 40 gives 39 working steps, and the 40th switches
  // the power off.
  if (--time <= 0) {
    SetEnabled(false);  // the field ends by itself
    return;
  }
  GameObject* g = Grab.get();
  if (g && PosGrab && ratio != 0) {
    const Vec3 at = g->transform()->position();
    const Vec3 to = PosGrab->position();
    // With ratio 8, a gap of 4 units closes by 0.5, then by 0.4375, so the field slows as it nears
    // the point.
    g->transform()->SetPosition(at + (to - at) / ratio);
  }
  if (!playDir || playDir->direction.sqrMagnitude() != 0) return;
  const float angle = std::atan2(PowerHit.y, PowerHit.x) * Mathf::Rad2Deg + kMagnetGrab.aimTurn;
  for (Rigidbody2D* rb : {main.get(), bras.get(), rbMagn})
    if (rb) rb->MoveRotation(angle);
}

}  // namespace game
