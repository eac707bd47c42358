/*
 * Switches a placed element between editing and play, and ties it to its row of the level record.
 * Test picks the play set-up from the row's kind, and RemoveTest undoes it and takes the pose back
 * from the row. OnSave writes the scene pose into that row and addToList puts the same shared row
 * into the record, so OnSave has to run before the record is written out. The match set-up reaches
 * Test through a hook filled in at the end.
 */
#include "editor/tiles/Tile.h"

#include <algorithm>

#include "editor/blocks/FunctionBlocks.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/flow/GameBegin.h"
#include "match/scenery/BlockBehaviours.h"
#include "match/scenery/MovibleObject.h"

namespace game {

namespace {
// The defaults of moverLeg and otherPhaseCount repeat the values the templates start with (160 and
// 147). Change them in both places, or a second play would start differently from the first.
struct TileTuning {
  float looseMassDiv = 10, looseMassMin = 0.5f, looseMassMax = 200;
  float connectedMassDiv = 20, connectedMassMin = 1, connectedMassMax = 50;
  float wheelMassDiv = 20, wheelMassMin = 1, wheelMassMax = 20;
  float wheelAngularDrag = 0.5f;
  float fixedMass = 50;
  float leaveGroundDelay = 0.04f;  // s
  int playLayer = 0;               // of an element that leaves the ground layer
  float editZ = 1;                 // depth of an element put back in the edit state
  int linkSteps = 15;              // a connected block's and a wheel's window to fasten
  int moverLeg = 160;              // a platform's first leg after a return to the edit state
  int otherPhaseCount = 147;
};
constexpr TileTuning kTile{};

// All three axes count, though loading and RemoveTest set z to 0, which leaves x and y: a 10 by 4
// element gives 100 + 16 = 116.
float SquaredScale(const Transform* t) {
  Vec3 s = t->localScale();
  return s.x * s.x + s.y * s.y + s.z * s.z;
}

void SetAlpha(SpriteRenderer* sp, float a) {
  if (!sp) return;
  Color c = sp->color;
  c.a = a;
  sp->color = c;
}
}  // namespace

// Grows with the square of the size, within limits: s = 116 gives 11.6, while a 1 by 1 element
// with z 0 has s = 2, so 0.2 is raised to 0.5.
float LooseBlockMass(float s) { return std::clamp(s / kTile.looseMassDiv, kTile.looseMassMin, kTile.looseMassMax); }
float ConnectedBlockMass(float s) {
  return std::clamp(s / kTile.connectedMassDiv, kTile.connectedMassMin, kTile.connectedMassMax);
}
// The upper limit of 20 is reached at s = 400, and all s up to 20 give the lower limit of 1.
float WheelMass(float s) { return std::clamp(s / kTile.wheelMassDiv, kTile.wheelMassMin, kTile.wheelMassMax); }

// Parts are tested for null because a template sets just those its kind needs; a wheel, for one,
// has no box collider. Whatever a case changes here needs its counterpart in RemoveTest.
void Tile::Test() {
  const float s = SquaredScale(transform());
  auto dynamic = [this] {
    if (rb) rb->SetBodyType(BodyType::Dynamic);
  };
  switch (kind()) {
    case TileKind::kLooseBlock:
      dynamic();
      if (rb) rb->SetMass(LooseBlockMass(s));
      break;
    case TileKind::kSurface: gameObject()->tag = Tags::kWall; break;
    case TileKind::kBreakable: dynamic(); break;  // held by its frozen constraints until it breaks
    case TileKind::kBlinking:
    case TileKind::kBlinkingOtherPhase:
      SetAlpha(sp, 1);
      if (bc) bc->SetEnabled(true);
      if (bb) bb->SetEnabled(true);
      break;
    case TileKind::kShrinking:
      if (sp) sp->SetEnabled(true);
      if (bc) bc->SetEnabled(true);
      if (sm) {
        sm->touch = false;
        sm->SetEnabled(true);
      }
      break;
    // The name given to Invoke is the one RemoveTest cancels by, so the two strings must stay
    // equal.
    case TileKind::kLeavesGround: Invoke("setBug", kTile.leaveGroundDelay, [this] { setBug(); }); break;
    case TileKind::kMovingPlatformA:
    case TileKind::kMovingPlatformB:
      // The picture stays where it is while the mover carries the element.
      if (sp && sp->transform() != transform() && !pictureDetached_) {
        // The local pose is read while the picture still hangs on the element, since without a
        // parent these values would mean something else. The pictureDetached_ test keeps a second
        // Test from overwriting them.
        Transform* pic = sp->transform();
        pictureLocalPos_ = pic->localPosition();
        pictureLocalAngle_ = pic->localEulerZ();
        pictureLocalScale_ = pic->localScale();
        pic->SetParent(nullptr, true);
        pictureDetached_ = true;
      }
      // The platform part carries the collision now; the element's own box would stay behind.
      if (platformCollider) platformCollider->SetEnabled(true);
      if (bc) bc->SetEnabled(false);
      if (mo) mo->SetEnabled(true);
      break;
    case TileKind::kSwinging:
      dynamic();
      if (hj) hj->SetEnabled(true);
      break;
    case TileKind::kConnected:
      dynamic();
      if (rb) {
        // The body is dynamic but frozen, so the block does not fall during the steps it has to
        // fasten to its neighbours.
        rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
        rb->SetMass(ConnectedBlockMass(s));
      }
      if (auto* c = GetComponent<ConnectedBlock>()) {
        c->time = kTile.linkSteps;
        c->SetEnabled(true);
      }
      break;
    case TileKind::kWheel:
      dynamic();
      if (rb) {
        rb->SetAngularDrag(kTile.wheelAngularDrag);
        rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
        rb->SetMass(WheelMass(s));
      }
      if (auto* w = GetComponent<wheelConnect>()) {
        w->time = kTile.linkSteps;
        w->SetEnabled(true);
      }
      break;
    case TileKind::kFixed:
      if (rb) {
        rb->SetBodyType(BodyType::Static);
        rb->SetMass(kTile.fixedMass);
      }
      gameObject()->tag = Tags::kWall;
      break;
    case TileKind::kLooseGround:
      dynamic();
      gameObject()->tag = Tags::kMovable;
      gameObject()->SetLayer(Layers::kLooseBlocks);
      break;
    case TileKind::kCommand:
      if (auto* c = GetComponent<cmdBlocRB>()) {
        c->searchOther();
        c->setCMD(true);
      }
      break;
    case TileKind::kCommandDrivenA:
    case TileKind::kCommandDrivenB:
      if (auto* b = GetComponent<BlocRB>()) b->init();
      break;
    case TileKind::kMove:
    case TileKind::kRotateA:
    case TileKind::kRotateB:
    case TileKind::kStop:
      if (auto* f = GetComponent<FuncBlock>()) f->Ready();
      break;
    default: break;  // no change in play, or a behaviour that acts on its own
  }
}

// Works in order: most resets by kind, then the pose from the row, then the platform parts and the
// remaining kinds. Without a row kind() is -1, no case matches and nothing changes.
void Tile::RemoveTest() {
  const int k = kind();
  auto still = [this] {
    if (rb) rb->SetBodyType(BodyType::Static);
  };
  if (k == TileKind::kLooseBlock || k == TileKind::kConnected || k == TileKind::kWheel || k == TileKind::kFixed) still();
  if (k == TileKind::kSurface) gameObject()->tag = Tags::kGround;
  if (k == TileKind::kBreakable) {
    if (rb) rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    still();
  }
  if (k == TileKind::kBlinking) {
    SetAlpha(sp, 1);
    if (bc) bc->SetEnabled(true);
    if (bb) {
      // The counter returns to the start of this kind's phase; the other blinking kind goes back
      // to 147 below, so the two stay out of step in every play.
      bb->count = 0;
      bb->SetEnabled(false);
    }
  }
  if (k == TileKind::kLeavesGround) {
    CancelInvoke("setBug");  // a stop within the delay must not move it off the ground later
    gameObject()->SetLayer(Layers::kGround);
  }
  if (k == TileKind::kShrinking) {
    if (sp) sp->SetEnabled(true);
    if (bc) bc->SetEnabled(true);
    if (sm) {
      sm->SetEnabled(false);
      sm->touch = false;
    }
  }
  // The row decides the pose, not the place where play left the element. An edit that has not been
  // written into the row is lost here.
  if (tileData) {
    const TileData& d = *tileData;
    transform()->SetPosition(Vec3{d.position[0], d.position[1], kTile.editZ});
    transform()->SetEulerZ(d.rotation);
    transform()->SetLocalScale(Vec3{d.scale[0], d.scale[1], 0});
  }
  // Comes after the element itself is back in place. The picture is then hung on it again with the
  // local pose Test recorded, and clearing the flag lets the next Test record afresh.
  if ((k == TileKind::kMovingPlatformA || k == TileKind::kMovingPlatformB) && pictureDetached_ && sp) {
    Transform* pic = sp->transform();
    pic->SetParent(transform(), false);
    pic->SetLocalPosition(pictureLocalPos_);
    pic->SetLocalEulerZ(pictureLocalAngle_);
    pic->SetLocalScale(pictureLocalScale_);
    pictureDetached_ = false;
  }
  if (k == TileKind::kMovingPlatformA || k == TileKind::kMovingPlatformB) {
    if (mo) {
      mo->SetEnabled(false);
      // Back to the start of the first leg, as the template sets it, so each play runs the same
      // course.
      mo->state = 1;
      mo->time1Actual = kTile.moverLeg;
      mo->time2Actual = 0;
    }
    if (platformCollider) platformCollider->SetEnabled(false);
    if (bc) bc->SetEnabled(true);
  }
  switch (k) {
    case TileKind::kSwinging:
      still();
      if (hj) hj->SetEnabled(false);
      break;
    case TileKind::kConnected:
      gameObject()->tag = Tags::kGround;
      if (rb) rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);  // held again, as made
      if (auto* c = GetComponent<ConnectedBlock>()) {
        c->Unweld();
        c->SetEnabled(false);
      }
      break;
    case TileKind::kWheel:
      gameObject()->tag = Tags::kGround;
      if (rb) rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
      if (auto* w = GetComponent<wheelConnect>()) {
        // This joint belongs to wheelConnect; the element's own hj is set only for templates with
        // a hinge, so it is null for a wheel. Letting go of the connected body leaves no link over
        // for the next play.
        if (w->hj) {
          w->hj->SetConnectedBody(nullptr);
          w->hj->SetEnabled(false);
        }
        w->SetEnabled(false);
      }
      break;
    case TileKind::kFixed: gameObject()->tag = Tags::kGround; break;
    case TileKind::kCommand:
      if (auto* c = GetComponent<cmdBlocRB>()) {
        c->searchOther();
        c->setCMD(true);
        c->SetEnabled(false);  // a pulse cut short: the picture back at rest
        c->time = 0;
        if (sp) sp->transform()->SetLocalScale(Vec3{1, 1, 1});
      }
      break;
    case TileKind::kCommandDrivenA:
    case TileKind::kCommandDrivenB:
      if (auto* b = GetComponent<BlocRB>()) {
        // A pending secInit is dropped before the state is reset, so it cannot run later in the
        // edit state.
        b->CancelInvoke("secInit");
        b->setCMD(b->defaultState);
      }
      if (bc) bc->SetEnabled(true);
      break;
    case TileKind::kMove:
    case TileKind::kRotateA:
    case TileKind::kRotateB:
    case TileKind::kStop:
      if (auto* f = GetComponent<FuncBlock>()) f->disconnect();
      break;
    case TileKind::kBlinkingOtherPhase:
      SetAlpha(sp, 1);
      if (bc) bc->SetEnabled(true);
      if (bb) {
        bb->count = kTile.otherPhaseCount;
        bb->SetEnabled(false);
      }
      break;
    case TileKind::kLooseGround:
      still();
      gameObject()->tag = Tags::kGround;
      gameObject()->SetLayer(Layers::kGround);
      break;
    default: break;
  }
}

void Tile::setBug() { gameObject()->SetLayer(kTile.playLayer); }

// Depth is not stored: loading draws a new one and RemoveTest uses 1. The row is changed in place,
// so a record that already holds it sees the new pose.
void Tile::OnSave() {
  if (!tileData) return;
  Vec3 p = transform()->position();
  Vec3 s = transform()->localScale();
  tileData->position = {p.x, p.y};
  tileData->rotation = transform()->eulerZ();
  tileData->scale = {s.x, s.y};
}

// There is no check for duplicates: two calls list the row twice.
void Tile::addToList() {
  if (tileData) SaveData::current().tiles.push_back(tileData);
}

void Tile::removeToList() {
  auto& tiles = SaveData::current().tiles;
  // Compares pointers, so each entry of this row goes at once, while another element's row with
  // equal values stays.
  tiles.erase(std::remove(tiles.begin(), tiles.end(), tileData), tiles.end());
}

namespace {
// The match set-up builds a loaded level's elements and switches each to play at once.
void TestLoadedElement(GameObject* element, const std::shared_ptr<TileData>& row) {
  Tile* t = element ? element->GetComponent<Tile>() : nullptr;
  if (!t) return;
  // The row goes in before Test, which reads the kind from it.
  t->tileData = row;
  t->Test();
}
// The comma expression fills the hook during static initialisation; the bool exists only to give
// that assignment a place to run.
const bool kHooked = (GameBegin::testTile = &TestLoadedElement, true);
}  // namespace

}  // namespace game
