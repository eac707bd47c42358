/*
 * Builds an engine with memory-only storage, a flat floor and a row of fighters, which a test
 * drives by writing stick fields and stepping physics. Storage is reset before the engine exists,
 * and the manager's settings are written before the first fighter is instantiated. The measuring
 * helpers only read body positions and rotations.
 */
#include "support/FighterFixture.h"

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/fighter/FighterPrefab.h"

namespace testsupport {

using namespace eng;
using game::PlayerDirection;

namespace {
// The persistent state reads defaults from nothing on disk, and writes nothing there.
std::unique_ptr<Engine> FreshEngine() {
  DataFolder::SetMemoryOnly();
  Prefs::ResetForTests();
  SaveFile::ResetForTests();
  return std::make_unique<Engine>();
}
}  // namespace

FighterWorld::FighterWorld(FighterWorldOptions o) : engine_(FreshEngine()) {
  Scene& scene = engine_->scene();
  game::ApplyFighterLayerMatrix();
  scene.BeginBuild();
  if (o.gameManager) {
    GameObject* m = scene.CreateGameObject(game::GameManager::kObjectName);
    manager_ = m->AddComponent<game::GameManager>();
  }
  floor_ = scene.CreateGameObject("Floor");
  floor_->tag = game::Tags::kGround;
  floor_->SetLayer(game::Layers::kGround);
  // The box is 1 high and centred at -0.5, so its top lies at y = 0.
  floor_->transform()->SetPosition(Vec3{0, -0.5f, 0});
  auto* box = floor_->AddComponent<BoxCollider2D>();
  box->SetSize({2 * o.floorHalfWidth, 1});
  box->SetFriction(0.6f);
  scene.EndBuild();
  // Without a manager, the gravity and energyShield options are ignored here.
  if (manager_) {
    manager_->Gravity = o.gravity;
    manager_->EnergyShield = o.energyShield;
    manager_->jumpTime = 30;
    manager_->jumpForce = 175;
  }
  for (int i = 0; i < o.fighters; ++i) {
    GameObject* f = Instantiate(game::kFighterPrefab, Vec3{o.spacing * static_cast<float>(i), o.spawnY, 0});
    fighters_.push_back(f->GetComponent<PlayerDirection>());
  }
}

FighterWorld::~FighterWorld() = default;

void FighterWorld::Step(int n) {
  for (int i = 0; i < n; ++i) engine_->StepOnce();
}

void FighterWorld::SetStick(PlayerDirection* pd, Vec2 joy) {
  pd->directionJoy = joy;
  pd->JoystickTouch = joy != Vec2{};
  // Normalizing drops the push's strength: with no Devx or Devy, (0.3, 0.4) becomes (0.6, 0.8)
  // times ability, while directionJoy keeps the original length.
  pd->direction = (joy + Vec2{pd->Devx, pd->Devy}).normalized() * pd->ability;
  // A release leaves dirPower at the last aim.
  if (pd->directionJoy != Vec2{}) pd->dirPower = pd->direction;
}

void FighterWorld::PushAndRelease(PlayerDirection* pd, Vec2 aim) {
  SetStick(pd, aim);
  Step(1);
  SetStick(pd, {});
  Step(1);
}

// A body turned by 350 degrees leans -10.
float FighterWorld::Lean(const Rigidbody2D* rb) { return Mathf::WrapAngle(rb->rotation()); }

float FighterWorld::TorsoLean(const PlayerDirection* pd) {
  return std::max(std::fabs(Lean(pd->corpsR)), std::fabs(Lean(pd->AvanceCorps)));
}

float FighterWorld::X(const PlayerDirection* pd) { return pd->AvanceCorps->position().x; }

float FighterWorld::TorsoHeight(const PlayerDirection* pd) {
  // Taking the lower foot keeps a raised leg from shrinking the height.
  float feet = std::min(pd->PiedsR[0]->position().y, pd->PiedsR[1]->position().y);
  return pd->corpsR->position().y - feet;
}

}  // namespace testsupport
