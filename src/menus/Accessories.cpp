/*
 * Builds each fighter's accessory from its named template under the head, then keeps it in step
 * with the wearer. The components on the built copy find the head, body or direction source by
 * walking up the hierarchy when they start, so they need their parent by then. After that they
 * copy the head's colour, mirror sprites by the fighter's direction, or drag the tail's points. A
 * missing source leaves the accessory as it was built.
 */
#include "menus/Accessories.h"

#include <cmath>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/fighter/PlayerDirection.h"
#include "match/state/GameManager.h"
#include "menus/Palette.h"

namespace game {

void SkinDistrib::Start() {
  GameObject* holder = Find(GameManager::kObjectName);
  ctx = holder ? holder->GetComponent<GameManager>() : GameManager::instance.get();
  if (!ctx) {
    Log::Warn("SkinDistrib: no GameManager; the fighters go bare");
    return;
  }
  for (int p = 0; p < 4; ++p) Distribute(p, ctx->accessoryOf(p));
}

GameObject* SkinDistrib::Distribute(int place, int accessory) {
  if (place < 0 || place > 3) return nullptr;
  GameObject* headObject = tete[static_cast<size_t>(place)].get();
  Transform* head = headObject ? headObject->transform() : nullptr;
  // Accessory n uses element n - 1: with five names, 3 takes element 2, while 6 is past the end
  // and gives null.
  if (!head || accessory == 1 || accessory < 1 || static_cast<size_t>(accessory) > SkinList.size()) return nullptr;
  const std::string& name = SkinList[static_cast<size_t>(accessory - 1)];
  if (!PrefabExists(name)) {
    Log::Warn("SkinDistrib: accessory ", accessory, " has no template '", name, "'");
    return nullptr;
  }
  // Built in place so the template's own local pose is kept under the head.
  Scene& s = *scene();
  // No return may come between BeginBuild and EndBuild; a null copy still reaches EndBuild.
  s.BeginBuild();
  GameObject* worn = CallPrefabFactory(s, name);
  if (worn) {
    worn->transform()->SetParent(head, false);
    // World z is set after parenting, because the head's own depth would otherwise shift it; x and
    // y stay as the template placed them.
    Vec3 w = worn->transform()->position();
    w.z = kWornZ;
    worn->transform()->SetPosition(w);
  }
  s.EndBuild();
  return worn;
}

void adaptSkin::Start() {
  if (!tete && transform()->parent()) tete = transform()->parent()->gameObject()->GetComponent<SpriteRenderer>();
}

void adaptSkin::Update() {
  if (!tete) return;
  const Color c = tete->color;
  if (!sp.empty() && sp[0]) sp[0]->color = c;
  if (iron && sp.size() > 1 && sp[1]) sp[1]->color = Palette::Iron(c);
}

void SkinOrientation::Start() {
  skin = GetComponent<SpriteRenderer>();
  if (!dir) dir = GetComponentInParent<PlayerDirection>();
  InvokeRepeating("inclineTime", 0.7f, 0.4f, [this] { inclineTime(); });
}

void SkinOrientation::inclineTime() {
  if (!dir || !skin) return;
  Vec2 d = dir->direction;
  // A fighter standing still has no direction, so the last one seen decides the flip.
  if (d.x == 0 && d.y == 0)
    d = direction;
  else
    direction = d;
  // An orientation of -1 swaps the sides: going right, (1, 0) gives p = -1. Exactly 0.1 keeps the
  // current flip.
  const float p = d.x * orientation;
  if (reverse) {
    if (p > 0.1f) skin->flipX = true;
    if (p < 0.1f) skin->flipX = false;
    return;
  }
  bool& flip = xy ? skin->flipY : skin->flipX;
  if (p > 0.1f) flip = false;
  if (p < 0.1f) flip = true;
}

void dirAdapatSkin::Start() {
  Transform* parent = transform()->parent();
  Transform* fighter = parent ? parent->parent() : nullptr;
  // The fighter is expected two levels up: accessory, head, fighter.
  if (!dir && fighter) dir = fighter->gameObject()->GetComponentInChildren<PlayerDirection>(true);
  sp = GetComponent<SpriteRenderer>();
}

void dirAdapatSkin::FixedUpdate() {
  if (!dir || !sp) return;
  const float x = dir->direction.x;
  // Vertical movement has x = 0 and keeps the last facing.
  if (x != 0) sp->flipX = x < 0;
}

void compSkin::Start() {
  Transform* parent = transform()->parent();
  Rigidbody2D* body = parent ? parent->gameObject()->GetComponent<Rigidbody2D>() : nullptr;
  if (hj && body) hj->SetConnectedBody(body);
}

void apQueue::Start() {
  // At least one point must exist, since Drag pins point 0 to the start of the tail.
  if (lenght < 1) lenght = 1;
  if (lineRend) lineRend->SetPositionCount(lenght);
  segmentPoses.assign(static_cast<size_t>(lenght), Vec2{});
  segmentV.assign(static_cast<size_t>(lenght), Vec2{});
  if (!targetDir) targetDir = transform();
  Transform* root = transform();
  while (root->parent()) root = root->parent();
  playdir = root->gameObject()->GetComponent<PlayerDirection>();
  rb = playdir ? playdir->AvanceCorps : nullptr;
  // Without a body the tail stays under the head.
  if (rb) {
    transform()->SetParent(rb->transform(), false);
    transform()->SetLocalPosition(Vec3{0, 0, 0});
  }
  // The tail starts hanging in place rather than flying in from the origin.
  const Vec2 start = targetDir->position().xy();
  for (Vec2& p : segmentPoses) p = start;
}

void apQueue::Update() {
  // Swing goes first: it turns this object, and Drag then lays the points along the up of
  // targetDir, normally this object or its child.
  Swing(playdir ? playdir->direction : Vec2{});
  Drag(Time::deltaTime());
}

void apQueue::Swing(Vec2 d) {
  if (d.x != 0 || d.y != 0) {
    // Turns up towards the direction: for (1, 0), -180 + 90 = -90 degrees, which faces right.
    // swingValDep is the sway added on top.
    transform()->SetEulerZ(std::atan2(-d.y, -d.x) * Mathf::Rad2Deg + 90.f + swingValDep);
    timeSwing -= 1;
    swingValDep += swingVal > 0 ? 1.f : -1.f;
    // Counted in frames: from 50, the sway runs from 0 to 50 degrees over 51 frames, restarts at 0
    // and then runs the other way.
    if (timeSwing < 0) {
      timeSwing = 50;
      swingVal = -swingVal;
      swingValDep = 0;
    }
    return;
  }
  timeSwing -= 1;
  if (timeSwing < 0) {
    timeSwing = swing_.Range(50, 200);
    swingVal = swing_.Range(-2.f, 2.f);
  }
  // At rest the tail turns by swingVal degrees a frame, until the counter runs out and a new speed
  // is drawn.
  transform()->Rotate(swingVal);
}

void apQueue::Drag(float dt) {
  if (segmentPoses.empty() || !targetDir) return;
  segmentPoses[0] = targetDir->position().xy();
  const Vec2 up = targetDir->up();
  // With the defaults, 0.02 + 1/30 gives about 0.053 s; a zero trailSpeed skips the division.
  const float smoothTime = smoothSpeed + (trailSpeed != 0 ? 1.f / trailSpeed : 0.f);
  for (size_t i = 1; i < segmentPoses.size(); ++i) {
    // Each point chases the one before it, already moved this frame, so a turn passes down the
    // tail with growing delay.
    const Vec2 target = segmentPoses[i - 1] + up * targetDist;
    segmentPoses[i] = Mathf::SmoothDamp(segmentPoses[i], target, segmentV[i], smoothTime, dt);
  }
  if (!lineRend) return;
  const float z = transform()->position().z;
  for (size_t i = 0; i < segmentPoses.size(); ++i)
    lineRend->SetPosition(static_cast<int>(i), Vec3{segmentPoses[i].x, segmentPoses[i].y, z});
}

}  // namespace game
