/*
 * Drives the saw's power as a countdown: activated grows the blade and enables the component,
 * FixedUpdate counts time down and steers the handle, and End undoes the growth and disables it
 * again. Surface contacts in between set the ride direction and refill saw->secondControl, which
 * Ride spends one per step. Balance parts switched off on the way are remembered so that End can
 * give them back.
 */
#include "weapons/circular_saw/CircularSawGrow.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/common/ContactTag.h"
#include "match/combat/WEAPON_CLASS.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/health/HeldOff.h"
#include "match/health/TournateState.h"
#include "match/health/congelation.h"
#include "weapons/circular_saw/CircularSawCont.h"

namespace game {

namespace {


void Scale(GameObject* go, float f) {
  Transform* t = go->transform();
  const Vec3 s = t->localScale();
  t->SetLocalScale(Vec3{s.x * f, s.y * f, s.z});
}

}  // namespace

void CircularSawGrow::Awake() {
  if (!cc) cc = GetComponent<CircleCollider2D>();
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void CircularSawGrow::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int /*TeamAb*/) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  if (source && grow) source->PlayOneShot(grow);
  // Fired again while grown, it keeps its size: it would shrink only once at the end.
  if (!grown_) GrowBlade();
  // Taken once from the aim at firing, so turning the stick later does not change AimsDown: aim
  // (0,-1) gives 90, (1,0) gives 0, (0,1) gives -90.
  ler = Vec2::SignedAngle(PowerHit, Vec2{1, 0});
  if (AimsDown()) BalanceOff();
  if (saw) saw->secondControl = 0;
}

void CircularSawGrow::GrowBlade() {
  const auto& k = kCircularSawGrow;
  rest_.clear();
  if (saw)
    for (BoxCollider2D* tooth : saw->scie)
      if (tooth) {
        // The scale is stored before it is changed, for End to restore. A tooth under the blade
        // takes both growths, 1.2 x 1.2 = 1.44.
        rest_.push_back({tooth->gameObject(), tooth->transform()->localScale()});
        Scale(tooth->gameObject(), k.growth);
      }
  gameObject()->SetLayer(WEAPON_CLASS::AbilityLayerOf(gameObject()->layer()));
  // The collider scales with its object, so on a blade of scale 1 the radius ends up 1 x 1.2 =
  // 1.2.
  if (cc) cc->SetRadius(k.grownRadius);
  rest_.push_back({gameObject(), transform()->localScale()});
  Scale(gameObject(), k.growth);
  grown_ = true;
}

void CircularSawGrow::End() {
  const auto& k = kCircularSawGrow;
  SetEnabled(false);
  // Back to the sizes it had, not a division that drifts.
  for (const Rest& r : rest_)
    if (GameObject* go = r.go.get()) go->transform()->SetLocalScale(r.scale);
  rest_.clear();
  gameObject()->SetLayer(WEAPON_CLASS::WeaponLayerFromAbility(gameObject()->layer()));
  if (saw && saw->sp) saw->sp->color = k.bladeSpent;
  BalanceBack();
  if (cc) cc->SetRadius(k.restRadius);
  grown_ = false;
}

bool CircularSawGrow::AimsDown() const {
  return ler > kCircularSawGrow.downAimMin && ler < kCircularSawGrow.downAimMax;
}

void CircularSawGrow::BalanceOff() {
  if (!playDir) return;
  for (size_t i = 0; i < 2 && i < playDir->corps.size(); ++i) {
    Equilibre* e = playDir->corps[i];
    if (!e || !e->enabled()) continue;
    e->SetEnabled(false);
    // FixedUpdate calls this repeatedly and a part may have been switched on again in between, so
    // one already listed is not added twice.
    if (std::find(balanceOff_.begin(), balanceOff_.end(), e) == balanceOff_.end()) balanceOff_.push_back(e);
  }
  for (size_t i = 0; i < 2 && i < playDir->pieds.size(); ++i)
    if (Pied* p = playDir->pieds[i]) p->haut = false;
}

void CircularSawGrow::BalanceBack() {
  for (const Ref<Equilibre>& r : balanceOff_) {
    Equilibre* e = r.get();
    if (!e || e->enabled()) continue;
    // A part that the fighter's state holds off stays off. The list is cleared either way, so the
    // saw gives up its claim on it.
    if (playDir && HeldOffByFighterState(*playDir, e)) continue;
    e->SetEnabled(true);
  }
  balanceOff_.clear();
}

void CircularSawGrow::FixedUpdate() {
  const auto& k = kCircularSawGrow;
  --time;
  if (time <= 0) End();  // the rest of the step still runs
  Rigidbody2D* handle = saw ? saw->rbManche : nullptr;
  if (playDir) {
    // Aim straight down is -90 + 90 = 0, which stands the handle upright above the blade.
    const float turn = Mathf::Atan2Deg(playDir->dirPower.y, playDir->dirPower.x) + k.turnOffset;
    if (handle) handle->MoveRotation(turn);
    if (saw && saw->rbAttached) saw->rbAttached->MoveRotation(turn);
  }
  // Started at 180, time reads 179 down to 130 here, so the push lasts 50 steps.
  if (time >= k.pushUntil) {
    if (handle) handle->AddForce(dirParal * k.handlePush, ForceMode2D::Impulse);
    if (AimsDown()) BalanceOff();
  }
  Ride();
}

void CircularSawGrow::Ride() {
  const auto& k = kCircularSawGrow;
  if (!saw || saw->secondControl <= 0 || !playDir) return;
  // A fresh ride of 40 counts 39 to 16 with set velocities, 24 steps, then 15 to 0 with forces, 16
  // steps. dirParal is 0.8 long, so the chest goes at 24 and the saw at 32 units/s.
  const int v = --saw->secondControl;
  PlayerDirection& pd = *playDir;
  Rigidbody2D* blade = saw->Rb;
  Rigidbody2D* handle = saw->rbManche;
  if (v > k.rideForcesFrom) {
    if (pd.corpsR) pd.corpsR->SetVelocity(dirParal * k.torsoSpeed);
    if (pd.AvanceCorps) pd.AvanceCorps->SetVelocity(dirParal * k.pelvisSpeed);
    if (blade) blade->SetVelocity(dirParal * k.sawSpeed);
    if (handle) handle->SetVelocity(dirParal * k.sawSpeed);
    for (const auto* limbs : {&pd.mainsR, &pd.PiedsR, &pd.JambesR, &pd.BrasR})
      for (size_t i = 0; i < 2 && i < limbs->size(); ++i)
        if (Rigidbody2D* rb = (*limbs)[i]) rb->AddForce(dirPerp * k.limbPress);
  } else {
    if (pd.corpsR) pd.corpsR->AddForce(dirParal * k.torsoSpeed);
    if (pd.AvanceCorps) pd.AvanceCorps->AddForce(dirParal * k.pelvisSpeed);
    if (blade) blade->AddForce(dirParal * k.sawSpeed);
    if (handle) handle->AddForce(dirParal * k.sawSpeed);
  }
}

void CircularSawGrow::OnCollisionEnter2D(const Collision2D& c) {
  const auto& k = kCircularSawGrow;
  if (!enabled() || !saw) return;
  if (ContactHasTag(c, Tags::kGround) || ContactHasTag(c, Tags::kWall) || ContactHasTag(c, Tags::kMovable)) {
    if (c.contacts.empty()) return;  // no normal to ride along
    // Integer division keeps repeated contacts bounded: 0 gives 40, a contact right after gives
    // 48, then 49, and 49 stays 49.
    saw->secondControl = saw->secondControl / k.rideCarryDivisor + k.rideSteps;
    solNorm = c.contacts[0].normal;
    // A floor normal (0,1) turns to (-0.8,0); an aim to the right is 180 degrees off that, so it
    // flips to (0.8,0) below.
    dirParal = Vec2::Rotate(solNorm, 90) * k.rideAlongFactor;
    dirPerp = -solNorm;
    // Always towards the aim's side.
    if (playDir && Vec2::Angle(dirParal, playDir->dirPower) >= 90) dirParal = -dirParal;
    BalanceOff();
  } else if (ContactHasTag(c, Tags::kWeapon)) {
    saw->secondControl = 0;
  }
}

}  // namespace game
