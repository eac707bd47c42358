/*
 * Runs the special level elements during play. A move, rotate or stop block looks up the element
 * beneath it after a short delay, then drives it from FixedUpdate until disconnect; the move and
 * rotate blocks on one dynamic body share a count kept in its gravity scale. A struck switch
 * pushes its new state to the lists of switches and driven blocks it gathered earlier. Connected
 * blocks and wheels join on contact while their step counters run. Switches and damage blocks
 * enable themselves on a strike, and their FixedUpdate disables them again.
 */
#include "editor/blocks/FunctionBlocks.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "match/health/CharHP.h"
#include "match/scenery/BlockBehaviours.h"
#include "match/state/GameManager.h"

namespace game {

namespace {
struct FunctionBlockTuning {
  float frontZ = -2;             // in front of the elements
  float connectDelay = 0.02f;    // s: every element has its play body by then
  float reach = 1.5f;            // radius of the search for the partner
  // Must stay the inverse of the 1000 in Drivers(), which turns the added scale back into a count.
  float driverMark = 0.001f;     // gravity scale added per move or rotate block on a body
  float moveFactor = 1.0975f;    // of a body's requested move
  float listDelay = 0.5f;        // s: every switch and driven block exists by then
  float drivenDelay = 0.04f;     // s
  int pulseSteps = 50;
  float pictureRest = 1;         // picture scale of a switch at rest
  float pictureDepth = 1;
  float fighterDistance = 30;    // squared distance counted for a fighter's strike
  float nearSound = 500, farSound = 3000, nearVolume = 0.2f, farVolume = 0.1f;
  float throwSpeed = 150, recoil = 4, hitVolume = 0.3f, damage = 0.1f;
  float impactSquaredSpeed = 400, impactReach = 1000, impactFade = 2000, impactMax = 0.3f;
  float impactScale = 1000;
};
constexpr FunctionBlockTuning kFb{};

bool IsFighterPart(const Collider2D* c) { return c && Layers::IsBodyLayer(c->gameObject()->layer()); }

float SquaredLength(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
}  // namespace

// ---- move, rotate and stop blocks

void FuncBlock::Awake() { ToFront(); }
void FuncBlock::Start() { ToFront(); }

void FuncBlock::ToFront() {
  Vec3 p = transform()->position();
  transform()->SetPosition(Vec3{p.x, p.y, kFb.frontZ});
}

void FuncBlock::Ready() {
  ready = true;
  Invoke("setCol", kFb.connectDelay, [this] { setCol(); });
  // Off before the delayed search, so that the block's own shape is not what the overlap query
  // finds.
  if (cl) cl->SetEnabled(false);
  if (sp) sp->SetEnabled(false);
  hasRb = false;
}

void FuncBlock::setCol() {
  Vec3 p = transform()->position();
  traceRay(p.x, p.y, p.z);
}

// True means a ground collider was found, not that it was taken: an element tagged kNoStickTag
// also gives true, with no partner set.
bool FuncBlock::traceRay(float x, float y, float) {
  // FixedUpdate overwrites speed with the template times the driver count, so each search starts
  // from the template again.
  speed = TemplateSpeed();
  // The element under the block's centre first: ground merely within reach (the floor a
  // crate stands on, made before it) must not take the crate's place.
  Collider2D* hit = Physics2D::OverlapPoint(Vec2{x, y}, 1u << Layers::kGround);
  if (!hit) hit = Physics2D::OverlapCircle(Vec2{x, y}, kFb.reach, 1u << Layers::kGround);
  if (!hit) return false;
  GameObject* other = hit->gameObject();
  if (other->tag != kNoStickTag && other->layer() == Layers::kGround) {
    connectBody = other->transform();
    partner_ = other;
    // Comes after connectBody is set, because stopFunc reads the element's position from it here.
    OnConnect();
    SetEnabled(true);
    if (cl) cl->SetEnabled(false);
    rb = hit->attachedRigidbody();
    // With no body, or one that is not dynamic, hasRb stays false and the subclasses move the
    // element's transform directly.
    if (rb && rb->bodyType() == BodyType::Dynamic) {
      hasRb = true;
      if (Counts()) rb->SetGravityScale(rb->gravityScale() + kFb.driverMark);
    }
  }
  return true;
}

void FuncBlock::disconnect() {
  // Without this, leaving play within the 0.02 s delay would let the pending search take hold of
  // an element in the edit state.
  CancelInvoke("setCol");
  ready = false;
  SetEnabled(false);
  connectBody = nullptr;
  partner_.reset();
  if (cl) cl->SetEnabled(true);
  // Sets the scale to 1 instead of taking off one mark, so the count for the whole body is cleared
  // at once. It has to happen before rb is reset.
  if (Counts() && rb) rb->SetGravityScale(1);
  rb.reset();
  ToFront();
  if (sp) sp->SetEnabled(true);
  hasRb = false;
}

// Reads the count against a resting scale of 1: a body at 1.002 gives 2. No body gives 0.
int FuncBlock::Drivers() const {
  // Rounded: the scale's float steps of 0.001 are not exact, and truncation loses a block.
  return rb ? static_cast<int>(std::lround((rb->gravityScale() - 1) * 1000)) : 0;
}

void avanceFunc::Awake() {
  FuncBlock::Awake();
  // From here on cls is the template: a speed assigned after Awake is replaced by cls at the next
  // search.
  cls = speed;
}

void avanceFunc::FixedUpdate() {
  Transform* t = Partner();
  if (!t) return;
  const float dt = Time::fixedDeltaTime();
  // The block's own up axis gives the direction, not the driven element's.
  const Vec2 dir = transform()->up();
  if (hasRb) {
    if (!rb) return;  // the body went with its element
    // With cls 3 and two counting blocks on the body, speed becomes 6. Rotate blocks are counted
    // too, since they leave the same mark.
    speed = cls * static_cast<float>(Drivers());
    rb->MovePosition(rb->position() + dir * (speed * kFb.moveFactor * dt));
  } else {
    Vec2 d = dir * (speed * dt);
    t->Translate(Vec3{d.x, d.y, 0});
  }
}

void rotateFunc::Awake() {
  FuncBlock::Awake();
  clt = speed;
}

void rotateFunc::FixedUpdate() {
  Transform* t = Partner();
  if (!t) return;
  const float dt = Time::fixedDeltaTime();
  if (hasRb) {
    if (!rb) return;
    // The count includes move blocks on the same body, so adding one also raises the turning
    // speed.
    speed = clt * static_cast<float>(Drivers());
    rb->MoveRotation(rb->rotation() + speed * dt);
  } else {
    t->SetEulerZ(t->eulerZ() + speed * dt);
  }
}

void stopFunc::OnConnect() { posStatic = connectBody->position(); }

// Holds the position taken once in OnConnect; the rotation is not touched.
void stopFunc::FixedUpdate() {
  Transform* t = Partner();
  if (!t) return;
  if (hasRb) {
    if (rb) rb->MovePosition(Vec2{posStatic.x, posStatic.y});  // pinned where it stood, x and y
  } else {
    t->SetPosition(posStatic);
  }
}

// ---- switches and the blocks they drive

void cmdBlocRB::Awake() {
  Invoke("searchOther", kFb.listDelay, [this] { searchOther(); });
  if (!source) source = SceneSoundSource(scene());
}

// Until this has run the lists are empty, and a strike changes only the struck switch. Elements
// created later are not picked up; destroyed ones are skipped through their refs.
void cmdBlocRB::searchOther() {
  cmdBlocs.clear();
  Blocs.clear();
  for (cmdBlocRB* c : scene()->FindObjectsOfType<cmdBlocRB>(true)) cmdBlocs.emplace_back(c);
  for (BlocRB* b : scene()->FindObjectsOfType<BlocRB>(true)) Blocs.emplace_back(b);
}

void cmdBlocRB::setCMD(bool state) {
  const size_t i = state ? 0 : 1;
  if (sp) sp->color = stateCol[i];
  if (text) text->text = stateTxt[i];
  OnOff = state;
}

void cmdBlocRB::setAllCmd() {
  // The list includes this switch as well; setting it to its own state again changes nothing.
  for (auto& c : cmdBlocs)
    if (c) c->setCMD(OnOff);
  for (auto& b : Blocs)
    if (b) b->setCMD(OnOff);
}

// The enabled flag doubles as the busy flag, so this handler depends on collisions being delivered
// while the component is disabled.
void cmdBlocRB::OnCollisionEnter2D(const Collision2D& c) {
  if (enabled()) return;  // within the pulse of the last strike
  // A fighter counts as 30, below nearSound, so its strike plays at the near volume wherever it
  // happens. Other strikes go by squared distance: 0.2 below 500, 0.1 below 3000, silent beyond.
  const float d = IsFighterPart(c.collider) ? kFb.fighterDistance : SquaredDistanceToSound(scene(), transform()->position());
  if (source && snd) {
    if (d < kFb.nearSound) source->PlayOneShot(snd, kFb.nearVolume);
    else if (d < kFb.farSound) source->PlayOneShot(snd, kFb.farVolume);
  }
  SetEnabled(true);
  time = kFb.pulseSteps;
  // Flips itself first, because setAllCmd broadcasts this switch's OnOff.
  setCMD(!OnOff);
  setAllCmd();
}

void cmdBlocRB::FixedUpdate() {
  --time;
  Transform* pic = sp ? sp->transform() : nullptr;
  // A switch that is enabled with time still 0 also ends here, and so goes to rest on its first
  // step.
  if (time <= 0) {
    if (pic) pic->SetLocalScale(Vec3{kFb.pictureRest, kFb.pictureRest, kFb.pictureDepth});
    SetEnabled(false);
    return;
  }
  // The first step of a pulse has time 49 and evaluates the curve at 1 - 49/50 = 0.02; the default
  // curve shrinks the picture from 1.4 back to 1.
  const float k = blocAnim.Evaluate(1 - static_cast<float>(time) / static_cast<float>(kFb.pulseSteps));
  if (pic) pic->SetLocalScale(Vec3{kFb.pictureRest * k, kFb.pictureRest * k, kFb.pictureRest});
}

void BlocRB::init() { Invoke("secInit", kFb.drivenDelay, [this] { secInit(); }); }
void BlocRB::secInit() { setCMD(true); }

void BlocRB::setCMD(bool state) {
  // Index 0 is the solid look, 1 the faint one. A block with defaultState false is passable while
  // the switches are on and solid once they are off.
  const size_t i = state == defaultState ? 0 : 1;
  if (sp) sp->color = stateCol[i];
  if (bc) bc->SetEnabled(i == 0);
  if (spInt) spInt->color = stateCol2[i];
  OnOff = state;
}

// ---- connected blocks and wheels

namespace {
uint64_t nextSerial = 0;

// The weld window: counts down, and frees the body on the step it closes.
void CountDown(int& time, Rigidbody2D* rb) {
  // A finished counter stays at 0, so the constraints are lifted once and later changes to them
  // are left alone.
  if (time <= 0) return;
  if (--time == 0 && rb) rb->SetConstraints(RigidbodyConstraints2D::None);
}
}  // namespace

void ConnectedBlock::Awake() { serial_ = ++nextSerial; }

void ConnectedBlock::FixedUpdate() { CountDown(time, rb); }

void ConnectedBlock::OnCollisionEnter2D(const Collision2D& c) {
  if (!enabled() || time <= 0 || !c.collider) return;
  auto* other = c.collider->gameObject()->GetComponent<ConnectedBlock>();
  if (!other || !other->rb || !rb) return;
  const Transform* me = transform();
  const Transform* it = other->transform();
  // Squared distance from the world origin times squared scale. At unit scale, a block at (3, 4,
  // 0) gets 25 * 3 = 75 and one at (0, 2, 0) gets 12, so the first makes the joint and the other
  // returns.
  const float a = SquaredLength(me->position()) * SquaredLength(me->localScale());
  const float b = SquaredLength(it->position()) * SquaredLength(it->localScale());
  // The larger product welds; on a tie (twins mirrored about x = 0) the earlier-made one.
  if (a < b || (a == b && serial_ > other->serial_)) return;
  for (auto& j : Fjoint)
    if (j && j->connectedBody() == other->rb) return;  // already one body
  auto* joint = gameObject()->AddComponent<FixedJoint2D>();
  joint->SetAnchor(Vec2{0, 0});
  joint->SetConnectedBody(other->rb);
  joint->SetEnableCollision(false);
  Fjoint.emplace_back(joint);
}

void ConnectedBlock::Unweld() {
  // Joints made by a neighbour are in that neighbour's list and stay. The counter is not
  // restarted, so once it has run out no new weld forms.
  for (auto& j : Fjoint)
    if (j) Destroy(j.get());
  Fjoint.clear();
}

void wheelConnect::FixedUpdate() { CountDown(time, rb); }

void wheelConnect::OnCollisionEnter2D(const Collision2D& c) {
  if (!enabled() || time <= 0 || !c.collider || !hj) return;
  auto* other = c.collider->gameObject()->GetComponent<ConnectedBlock>();
  if (!other || !other->rb) return;
  // There is a single hinge, so touching another block within the window moves it to that block.
  hj->SetConnectedBody(other->rb);
  hj->SetEnableCollision(false);
  hj->SetEnabled(true);
}

// ---- damage block

void damageFunc::Awake() {
  GameManag = GameManager::instance.get();
  if (!source) source = SceneSoundSource(scene());
}

void damageFunc::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.collider) return;
  if (IsFighterPart(c.collider)) {
    // One hit is held at a time: further fighter contacts are ignored until FixedUpdate has dealt
    // with it.
    if (Stop || knockback) return;
    CharHP* hp = c.collider->gameObject()->GetComponentInParent<CharHP>();
    if (!hp || !hp->corps) return;  // a part of no fighter: nothing to throw
    perso = hp;
    colBody = c.collider->transform();
    knockback = true;
    SetEnabled(true);
    dirKnockBack = (c.contactCount() > 0 ? c.GetContact(0).normal : c.normal) * -1.f;
    if (source && !soundHit.empty()) {
      const int n = static_cast<int>(soundHit.size());
      const int i = Random::Global().Range(0, Random::Global().Range(0, n));
      if (soundHit[static_cast<size_t>(i)]) source->PlayOneShot(soundHit[static_cast<size_t>(i)], kFb.hitVolume);
    }
    return;
  }
  const float v = c.relativeVelocity.sqrMagnitude();
  const float q = SquaredDistanceToSound(scene(), transform()->position());
  // Both values are squared: faster than 20 units/s, and within about 31.6 units.
  if (v > kFb.impactSquaredSpeed && q < kFb.impactReach && source) {
    if (const AudioClip* clip = ClipLibrary::PickRandom(touchGround))
      source->PlayOneShot(clip, (1 - q / kFb.impactFade) * Mathf::Clamp(v / kFb.impactScale, 0.f, kFb.impactMax));
  }
}

void damageFunc::FixedUpdate() {
  if (knockback) {
    knockback = false;
    if (perso && perso->corps) {
      // Replaces the fighter's velocity instead of adding to it, so the throw is equally fast
      // whatever its motion was.
      perso->corps->SetVelocity(dirKnockBack * kFb.throwSpeed);
      if (rb && rb->bodyType() == BodyType::Dynamic) rb->SetVelocity(rb->velocity() - dirKnockBack * kFb.recoil);
      GameManager* gm = GameManag ? GameManag : GameManager::instance.get();
      // Without the health bar the fighter is thrown but loses no health.
      if (gm && gm->HealthBar) perso->ApplyDamage(gm->damageMult * kFb.damage);
    }
  }
  SetEnabled(false);
}

}  // namespace game
