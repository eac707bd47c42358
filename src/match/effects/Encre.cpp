/*
 * Runs one ink shot as a small state machine. FixedUpdate counts steps from OnEnable;
 * OnCollisionEnter2D turns a flying shot into a link or a bar, and FixedUpdate turns it into a
 * crate if nothing has stopped it by then. LateUpdate redraws the line from the brush to traitFin,
 * which is the shot itself until Link moves it to the struck body. Bars and crates both come from
 * the Solid list through MakePiece, while a link borrows the brush's joint and OnDisable gives it
 * back.
 */
#include "match/effects/Encre.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/effects/ColisionAera.h"
#include "match/combat/CollisionWeapon.h"
#include "match/effects/DestroyInTime.h"
#include "match/combat/Effect.h"
#include "match/fighter/PlayerDirection.h"
#include "match/effects/solidEncre.h"

namespace game {

namespace {
// A contact on one of these layers can be tied to the brush; for example 22 to 27 pass, while 10
// does not and leads to a bar.
bool LinkLayer(int l) {
  return l == 8 || l == 9 || l == 11 || l == 12 || l == 16 || l == 18 || l == 19 || (l >= 22 && l <= 27);
}
// The component lists run parallel to Solid, index for index. A list that is too short yields
// null, so the caller skips that component.
template <typename T>
T* At(const std::vector<T*>& v, size_t i) {
  return i < v.size() ? v[i] : nullptr;
}
}  // namespace

void Encre::Awake() {
  // Detached pieces stay visible and in place when the shot's own object is switched off.
  for (GameObject* s : Solid)
    if (s) s->transform()->SetParent(nullptr);
}

void Encre::Start() {
  source = ColisionAera::SharedSource();
  TraitEncre = GetComponent<LineRenderer>();
  traitFin = transform();
  finObj_ = gameObject();
  state = Flying;
  count = 0;
  Col = false;
}

void Encre::TakeBrush() {
  // The pool shows each shot once before the ability is known: take the brush when it is.
  if (FirstTime || !inkAb || !inkAb->rb) return;
  Pinceau = inkAb->rb->gameObject();
  pinceauObj_ = Pinceau;
  encreOrigin = Pinceau->transform();
  dj = Pinceau->GetComponent<DistanceJoint2D>();
  FirstTime = true;
}

// Retries TakeBrush until it succeeds once, then undoes what Link and HideShot changed, since the
// same shot is reused.
void Encre::OnEnable() {
  TakeBrush();
  if (cc) cc->SetEnabled(true);
  if (sp) sp->SetEnabled(true);
  if (dj && pinceauObj_) {
    dj->SetEnabled(false);
    dj->SetConnectedBody(nullptr);
  }
  traitFin = transform();
  finObj_ = gameObject();
  state = Flying;
  count = 0;
  Col = false;
}

void Encre::OnDisable() {
  // Only a linked shot releases the joint. That is why the bar and crate paths set their state
  // before hiding the shot.
  if (state == Linked && dj && pinceauObj_) {
    dj->SetEnabled(false);
    dj->SetConnectedBody(nullptr);
    CorpsGrab.reset();
  }
  count = 0;
  Col = false;
}

void Encre::LateUpdate() {
  if (!TraitEncre || !encreOrigin || !pinceauObj_) return;
  // finObj_ guards the raw traitFin pointer: once the end object is gone, the line falls back to
  // the shot itself.
  const Transform* fin = finObj_ ? traitFin : transform();
  const Vec3 a = encreOrigin->position(), b = fin->position();
  if (TraitEncre->positionCount() < 2) TraitEncre->SetPositionCount(2);
  TraitEncre->SetPosition(0, {a.x, a.y, 0});
  TraitEncre->SetPosition(1, {b.x, b.y, 0});
}

void Encre::HideShot() {
  Col = true;
  if (cc) cc->SetEnabled(false);
  if (sp) sp->SetEnabled(false);
  gameObject()->SetActive(false);
}

// Stretches the piece between the brush and the line's end. With the brush at (0,0) and the end at
// (4,0), it is centred on (2,0) with length 4 and angle 0 minus angleRot. An end only 0.2 away
// still gives a length of 0.5.
bool Encre::MakePiece(bool crate) {
  if (!encreOrigin || !pinceauObj_) return false;
  size_t i = 0;
  while (i < Solid.size() && (!Solid[i] || Solid[i]->activeSelf())) ++i;
  if (i >= Solid.size()) return false;  // every piece is in use
  GameObject* piece = Solid[i];

  const Vec2 brush = encreOrigin->position();
  const Vec2 end = (finObj_ ? traitFin : transform())->position();
  const Vec2 d = end - brush;
  const float len = std::max(d.magnitude(), kEncre.minPieceLength);
  const Vec2 mid = (brush + end) * 0.5f;
  const float rot = Mathf::Atan2Deg(d.y, d.x) - angleRot;
  piece->transform()->SetPosition(Vec3{mid.x, mid.y, piece->transform()->position().z});
  piece->transform()->SetEulerZ(rot);
  piece->transform()->SetLocalScale({len, 1, 1});

  if (Rigidbody2D* rb = At(rbs, i)) {
    // A crate is free to move and turn, while a bar is frozen where it was set.
    rb->SetConstraints(crate ? RigidbodyConstraints2D::None : RigidbodyConstraints2D::FreezeAll);
    rb->SetPosition(mid);
    rb->SetRotation(rot);
    rb->SetVelocity({});
  }
  if (solidEncre* se = At(soldEncre, i)) {
    se->SetEnabled(crate);
    if (se->Box) se->Box->SetEnabled(crate);
    if (se->barAcier) se->barAcier->SetEnabled(!crate);
  }
  if (CollisionWeapon* cw = At(colWeaps, i)) {
    cw->SetEnabled(crate);
    cw->TimeCollision = crate ? 0 : kEncre.pieceHitDelay;
    cw->TimeReCollision = crate ? 0.f : static_cast<float>(kEncre.pieceHitDelay);
  }
  if (SpriteRenderer* s = At(sps, i)) s->color = crate ? kEncre.crateColor : kEncre.barColor;
  // The piece stands apart from the shot: it strikes for the shot's owner.
  if (auto* owner = piece->GetComponent<Effect>(); owner && effec)
    owner->Init(effec->rbLink.get(), effec->playDir.get(), effec->teamEffect);
  piece->SetLayer(crate ? Layers::kLooseBlocks : Layers::kGround);
  piece->tag = crate ? Tags::kGround : Tags::kWall;
  piece->SetActive(true);
  // Written after activation, so this value stands whatever enabling the piece did to the counter.
  if (DestroyInTime* life = At(dits, i)) life->time = crate ? kEncre.crateLife : kEncre.barLife;
  return true;
}

// Needs a non-null body; the caller checks it.
void Encre::Link(Rigidbody2D* r) {
  if (source) source->PlayOneShot(PowerAbilityLink);
  state = Linked;
  if (cc) cc->SetEnabled(false);
  if (sp) sp->SetEnabled(false);
  const float L = encreOrigin ? Vec2::Distance(encreOrigin->position(), r->transform()->position()) : 0.f;
  if (dj && pinceauObj_) {
    // The rope runs between the body origins, at the length it had when it struck.
    dj->SetAutoConfigureConnectedAnchor(false);
    dj->SetConnectedAnchor({});
    dj->SetAutoConfigureDistance(false);
    dj->SetDistance(L);
    dj->SetConnectedBody(r);
    dj->SetEnabled(true);
  }
  CorpsGrab = r;
  traitFin = r->transform();
  finObj_ = r->gameObject();
  // The fraction of the length is dropped: a link of 7.6 units takes 14 off the counter.
  if (dit) dit->time -= kEncre.lifePerUnit * static_cast<int>(L);
  Dist = L;
  Col = true;
}

void Encre::OnCollisionEnter2D(const Collision2D& col) {
  // Col keeps a linked shot from reacting to further contacts, and the step count ignores whatever
  // it touches just after leaving the brush.
  if (Col || count < kEncre.ignoreSteps || state == CrateMade || !col.collider) return;
  GameObject* o = col.collider->gameObject();
  // Another ink shot, or an object without a rigidbody, falls through to the bar case even on a
  // link layer.
  if (LinkLayer(o->layer()) && !o->GetComponent<Encre>() && col.rigidbody) {
    Link(col.rigidbody);
    return;
  }
  // Hazard ground neither stops the shot nor sets the line.
  if (o->layer() == Layers::kGround && o->CompareTag(Tags::kHazard)) return;
  state = BarMade;
  HideShot();
  if (source) source->PlayOneShot(PowerAbilitySolid);
  MakePiece(false);
}

void Encre::FixedUpdate() {
  count += 1;
  if (count == kEncre.crateStep && state == Flying) {
    state = CrateMade;
    HideShot();
    if (source) source->PlayOneShot(PowerAbilityCaisse);
    MakePiece(true);
    return;
  }
  if (state != Linked) return;
  // When the tied object is hidden or gone the shot ends too, and OnDisable frees the joint.
  if (!finObj_ || !finObj_->activeInHierarchy()) {
    gameObject()->SetActive(false);
    return;
  }
  PlayerDirection* owner = effec ? effec->playDir.get() : nullptr;
  Rigidbody2D* grab = CorpsGrab.get();
  if (!owner || !grab) return;
  const Vec2 v = owner->AvanceCorps ? owner->AvanceCorps->velocity() : Vec2{};
  const Vec2 d = owner->direction;
  float a = (v.magnitude() * d.magnitude() < 1e-15f) ? 0.f : Vec2::Angle(v, d);
  // With the stick held, the angle between the owner's motion and the stick counts as at least 10,
  // so a standing owner still pulls. At 90 degrees and a link of 10 units, the force is 90 * (10 /
  // 5) * 1.5 = 270 times the stick vector.
  if (d.sqrMagnitude() > 0) a = Mathf::Clamp(a, kEncre.pullMin, kEncre.pullMax);
  grab->AddForce(d * (a * (Dist * kEncre.pullPerLength) * kEncre.pullFactor));
}

}  // namespace game
