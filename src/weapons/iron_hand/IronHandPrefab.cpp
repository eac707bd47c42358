// The iron hand template: a palm and fingers on one body hinged freely to the hand by the
// wrist, its skin and power indicator, its hit detector, the powers' ability at the palm's front
// and the four effect templates (two flames, the fire shot and the laser shot).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/iron_hand/IronHandAbilities.h"
#include "weapons/iron_hand/IronHandCont.h"

namespace game {

namespace {

struct IronHandTuning {
  // Body (kg, 1/s).
  float mass = 1.2f;
  float angularDrag = 1.5f;
  // Shape, local units, drawn facing right: the palm points along +x, the wrist behind it.
  float palmWidth = 0.42f, palmHeight = 0.36f;
  float fingerLength = 0.2f, fingerHeight = 0.08f;
  float thumbLength = 0.14f, thumbHeight = 0.1f;
  Vec2 wrist{-0.24f, 0.06f};  // the hinge's anchor; its y flips with the side faced
  Vec2 indicatorAt{-0.05f, 0.1f};
  float indicatorDiameter = 0.14f;
  float palmFront = 0.25f;  // the powers start here, along +x
  float handling = 400.f;   // stick push: force = stick × handling × step
  // Hits of the hand itself.
  float damage = 0.12f;
  float chocWeapon = 6.f, chocHead = 5.f, chocLimb = 5.f, chocSmallLimb = 4.f;
  // Powers 0 fire, 1 push, 2 laser (steps). The fire's 40 steps launch four shots.
  int fireCooldown = 110, fireDuration = 40;
  int pushCooldown = 100, pushDuration = 30;
  int laserCooldown = 90, laserDuration = 10;
  // Impulses on the 0.2 kg shots (N·s): the fire shot along the hand, the laser per unit of aim.
  float fireSpeed = 4.f;
  float laserSpeed = 8.f;
  // Lives of the flames and the fire shot, steps.
  int fireFlameLife = 45;
  int pushFlameLife = 32;
  int fireShotLife = 20;
  // Draw order and colours.
  int order = 6;
  Color iron{0.55f, 0.58f, 0.62f, 1};
  Color dark{0.3f, 0.32f, 0.36f, 1};
  Color fire{1, 0.45f, 0.1f, 1};
  Color push{0.3f, 0.7f, 1, 1};
  Color jet{0.3f, 0.7f, 1, 0.7f};
  Color laser{1, 0.15f, 0.2f, 1};  // the indicator's; the laser shot keeps its own
};
constexpr IronHandTuning kIronHand{};

constexpr const char* kFireFlamePrefab = "IronHandFlame";
constexpr const char* kFireShotPrefab = "IronHandFireShot";
constexpr const char* kPushFlamePrefab = "IronHandJet";

const WeaponDataRef kIronHandData = std::make_shared<WeaponData>(
    WeaponData{{kIronHand.fireDuration, kIronHand.pushDuration, kIronHand.laserDuration},
               {kIronHand.fireCooldown, kIronHand.pushCooldown, kIronHand.laserCooldown},
               {}});
const ColorShemeRef kIronHandColors =
    std::make_shared<ColorSheme>(ColorSheme{{kIronHand.fire, kIronHand.push, kIronHand.laser}});
const ParticleConteneurRef kIronHandEffects = std::make_shared<ParticleConteneur>(
    ParticleConteneur{{kFireFlamePrefab, kFireShotPrefab, kPushFlamePrefab, EffectPrefab::kLaserShot}});

GameObject* BuildIronHand(Scene& s) {
  const auto& k = kIronHand;
  GameObject* root = WeaponKit::MakeRoot(s, {"IronHand", k.mass, k.angularDrag});
  Transform* rt = root->transform();
  auto* rb = root->GetComponent<Rigidbody2D>();

  auto* palm = root->AddComponent<BoxCollider2D>();
  palm->SetSize({k.palmWidth + k.fingerLength, k.palmHeight});
  palm->SetOffset({k.fingerLength / 2, 0});
  // Free on the wrist: the fire turns the hand to the aim, and the anchor moves when it faces
  // the other side.
  auto* hj = WeaponKit::AddLimbHinge(root, {.anchor = k.wrist, .useLimits = false});

  SpriteRenderer* skin =
      WeaponKit::AddSprite(s, rt, "Skin", Sprite::Box(k.palmWidth, k.palmHeight), k.iron, k.order);
  for (int i = 0; i < 3; ++i) {
    const float y = (static_cast<float>(i) - 1.f) * k.fingerHeight * 1.4f - k.fingerHeight / 2;
    WeaponKit::AddSprite(s, rt, "Finger", Sprite::Box(k.fingerLength, k.fingerHeight), k.dark, k.order,
                         {k.palmWidth / 2 + k.fingerLength / 2, y});
  }
  WeaponKit::AddSprite(s, rt, "Thumb", Sprite::Box(k.thumbLength, k.thumbHeight), k.dark, k.order,
                       {k.palmWidth / 4, k.palmHeight / 2 + k.thumbHeight / 2});
  SpriteRenderer* indic = WeaponKit::AddSprite(s, rt, "Indicator", Sprite::Circle(k.indicatorDiameter), k.fire,
                                               k.order + 1, k.indicatorAt);

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  // The ability's own pose is where the powers start: the palm's front, along the hand.
  GameObject* front = s.CreateGameObject("PalmFront", rt);
  front->SetLayer(Layers::kNothing);
  front->transform()->SetLocalPosition(Vec3{k.palmFront, 0, 0});
  auto* powers = front->AddComponent<IronHandAbilities>();
  powers->arme = root;
  powers->rb = rb;
  powers->fire = ClipLibrary::Get("whoosh");
  powers->laser = ClipLibrary::Get("laser");
  powers->ListPrefabEffect = kIronHandEffects;
  powers->fireSpeed = k.fireSpeed;
  powers->laserSpeed = k.laserSpeed;
  powers->SetEnabled(false);

  auto* cont = root->AddComponent<IronHandCont>();
  cont->hj = hj;
  cont->weapData = kIronHandData;
  cont->colSch = kIronHandColors;
  cont->Abilities = {powers};
  cont->sp = indic;
  cont->spSkin = skin;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.handling;
  cont->TemplateComplete();
  for (int i = 0; i < 4; ++i)
    if (!PrefabExists(kIronHandEffects->At(i))) Log::Error("IronHand: no effect template ", i);
  return root;
}

// The fire's flame outlasts its power, so that its last shot still leaves; the jet is blue.
GameObject* BuildFireFlame(Scene& s) {
  return VariantWithLife(s, EffectPrefab::kFlame, kFireFlamePrefab, kIronHand.fireFlameLife);
}
GameObject* BuildPushFlame(Scene& s) {
  GameObject* go = VariantWithLife(s, EffectPrefab::kFlame, kPushFlamePrefab, kIronHand.pushFlameLife);
  if (go)
    if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->color = kIronHand.jet;
  return go;
}
GameObject* BuildFireShot(Scene& s) {
  return VariantWithLife(s, EffectPrefab::kFireShot, kFireShotPrefab, kIronHand.fireShotLife);
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("IronHand", &BuildIronHand);
static const bool kRegFireFlame = eng::RegisterPrefab(kFireFlamePrefab, &BuildFireFlame);
static const bool kRegFireShot = eng::RegisterPrefab(kFireShotPrefab, &BuildFireShot);
static const bool kRegPushFlame = eng::RegisterPrefab(kPushFlamePrefab, &BuildPushFlame);

}  // namespace game
