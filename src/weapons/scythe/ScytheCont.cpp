/*
 * Keeps the scythe's blade, handle and hinge anchor on the side of the aim. Set-up records their x
 * offsets, and each physics step then writes plus or minus those recorded values, so repeated
 * mirroring cannot drift. Mirror relies on OnInitWeapon having run first, since until then the
 * recorded offsets are 0.
 */
#include "weapons/scythe/ScytheCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
void SetLocalX(SpriteRenderer* s, float x) {
  if (!s) return;
  Vec3 p = s->transform()->localPosition();
  if (p.x != x) s->transform()->SetLocalPosition(Vec3{x, p.y, p.z});
}
}  // namespace

ScytheCont::ScytheCont() {
  cooldownColor = Color{0.8f, 0.8f, 0.8f, 1};
  maniement = 0;  // the arm carries it
}

void ScytheCont::OnInitWeapon() {
  if (sp) sp->gameObject()->SetLayer(gameObject()->layer());
  posXHj = hj ? hj->anchor().x : 0.f;
  posSp = sp ? sp->transform()->localPosition().x : 0.f;
  posspIndic = spManche ? spManche->transform()->localPosition().x : 0.f;
}

void ScytheCont::FixedUpdate() {
  StandardWeaponCont::FixedUpdate();
  if (playDir) Mirror(direction.x);
}

void ScytheCont::Mirror(float aimX) {
  if (aimX == 0) return;
  const float side = aimX > 0 ? 1.f : -1.f;
  if (hj) {
    Vec2 a = hj->anchor();
    // Moving an anchor remakes the hinge: only when it really moves.
    if (a.x != side * posXHj) hj->SetAnchor({side * posXHj, a.y});
  }
  SetLocalX(sp, side * posSp);
  SetLocalX(spManche, side * posspIndic);
  // The blade sprite is turned a quarter, so flipY mirrors it across the handle, while the upright
  // handle needs flipX.
  if (sp) sp->flipY = side > 0;
  if (spManche) spManche->flipX = side < 0;
}

}  // namespace game
