// The hoverboard template: a light board on a body hinged to both hands, its hit detector, the
// energy bar along it, the stance switch and the turbo on the same object, and the jet flow.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "weapons/hoverboard/obTurbo.h"
#include "weapons/hoverboard/overBoardCont.h"
#include "weapons/hoverboard/overBoardStance.h"

namespace game {

namespace {

struct HoverboardPrefabTuning {
  // Body (kg, 1/s); the stance switch sets the riding and held masses.
  float angularDrag = 1.f;
  // Shape, local units: the board runs along y.
  float length = 1.8f, width = 0.16f;
  float secondHandY = 0.05f;  // the second hand's hold along the board
  float hingeLimit = 10.f;    // degrees either way, held
  float speedMain = 5.f;      // N per unit of stick on the held board
  // Hits while held; riding values are the switch's.
  float damage = 0.1f;
  float chocWeapon = 8.f, chocHead = 6.f, chocLimb = 6.f, chocSmallLimb = 4.f;
  // Use: entry 0 the switch (its time is not read), entry 1 the turbo.
  int cooldown = 60;
  int switchDuration = 100;
  int turboDuration = 50;
  // Jet flow.
  float jetRate = 40.f, jetSpeed = 3.f, jetSize = 0.15f, jetSpread = 20.f;
  // Look.
  int order = 6;
  Color deck{0.2f, 0.22f, 0.3f, 1};
  Color rail{0.1f, 0.85f, 0.9f, 1};
  Color ready{0.4f, 1, 1, 1};
};
constexpr HoverboardPrefabTuning kBoard{};

constexpr const char* kJetPrefab = "HoverboardJet";

const WeaponDataRef kBoardData = std::make_shared<WeaponData>(
    WeaponData{{kBoard.switchDuration, kBoard.turboDuration}, {kBoard.cooldown}, {kBoard.ready}});
const ParticleConteneurRef kBoardEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{kJetPrefab}});

GameObject* BuildHoverboard(Scene& s) {
  const auto& k = kBoard;
  const auto& sw = kStanceSwitch;
  GameObject* root = WeaponKit::MakeRoot(s, {"Hoverboard", sw.heldMass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  auto* deck = root->AddComponent<BoxCollider2D>();
  deck->SetSize({k.width, k.length});

  HingeJoint2D* first = WeaponKit::AddLimbHinge(
      root, {.anchor = sw.boardHandAnchor, .connectedAnchor = sw.handGrip, .limit = k.hingeLimit});
  HingeJoint2D* second = WeaponKit::AddLimbHinge(
      root, {.anchor = {0, k.secondHandY}, .connectedAnchor = sw.handGrip, .limit = k.hingeLimit});

  SpriteRenderer* board =
      WeaponKit::AddSprite(s, root->transform(), "Deck", Sprite::Box(k.width, k.length), k.deck, k.order);
  WeaponKit::AddSprite(s, root->transform(), "Rail", Sprite::Box(k.width * 0.3f, k.length * 0.9f), k.rail,
                       k.order + 1, {k.width * 0.35f, 0});
  SpriteRenderer* bar = WeaponKit::AddSprite(s, root->transform(), "EnergyBar", Sprite::Box(1, 1), k.ready, k.order + 2);

  CollisionWeapon* hit = WeaponKit::AddHitDetector(
      root, rb,
      {.damage = k.damage, .chocWeapon = k.chocWeapon, .chocHead = k.chocHead, .chocLimb = k.chocLimb,
       .chocSmallLimb = k.chocSmallLimb, .sounds = WeaponKit::BladeSounds()});

  auto* telep = root->AddComponent<teleportable>();
  telep->SetEnabled(false);
  root->AddComponent<obShot>();

  auto* cont = root->AddComponent<overBoardCont>();
  auto* stanceSwitch = root->AddComponent<overBoardStance>();
  stanceSwitch->overC = cont;
  stanceSwitch->telep = telep;
  stanceSwitch->SetEnabled(false);
  auto* turbo = root->AddComponent<obTurbo>();
  turbo->board = cont;
  turbo->ListPrefabEffect = kBoardEffects;
  turbo->jetAt = {0, sw.jetAt};
  turbo->SetEnabled(false);
  assert(PrefabExists(kBoardEffects->At(obTurbo::kJetEntry)));
  assert(kBoardData->ActiveDuration.size() > 1 && !kBoardData->Cooldown.empty() && !kBoardData->col.empty());

  cont->boardHinges = {first, second};
  cont->rbBoard = rb;
  cont->boardCollider = deck;
  cont->spOverboard = board;
  cont->bar = bar;
  cont->speedMain = k.speedMain;
  cont->weapData = kBoardData;
  cont->colWeap = {hit};
  cont->StanceSwitch = stanceSwitch;
  cont->Abilities = {turbo};
  cont->application = {ClipLibrary::Get("wrong"), ClipLibrary::Get("place"), ClipLibrary::Get("whoosh"),
                       ClipLibrary::Get("bip")};
  return root;
}

GameObject* BuildJet(Scene& s) {
  const auto& k = kBoard;
  GameObject* go = s.CreateGameObject(kJetPrefab);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->rateOverTime = k.jetRate;
  ps->startLifetime = kHoverboard.jetLifeOn;
  ps->startColor = kHoverboard.jetOn;
  ps->startSpeed = k.jetSpeed;
  ps->startSize = k.jetSize;
  ps->shapeAngle = k.jetSpread;
  ps->endSizeMultiplier = 0.2f;
  ps->sortingOrder = k.order - 1;
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Hoverboard", &BuildHoverboard);
static const bool kRegJet = eng::RegisterPrefab(kJetPrefab, &BuildJet);

}  // namespace game
