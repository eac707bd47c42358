// The bomb template: a bomb in the hand (an ordinary and a mega sprite) hinged freely to it, its
// hit detector, and the two throws, each with its pool of bombs that carry their fuse, smoke and
// blast.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/InstanteProjectil.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/ColisionAera.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/EffectPrefabs.h"
#include "match/effects/explosion.h"
#include "weapons/bomb/BombCont.h"
#include "weapons/bomb/BombEffector.h"
#include "weapons/bomb/BombExplosion.h"

namespace game {

namespace {

// One kind of thrown bomb.
struct ShellTuning {
  float mass;          // kg
  float diameter;      // units
  int fuse;            // steps
  bool megaBomb, instaExplose;
  float blastStart;    // the blast's scale when it shows ...
  float blastGrow;     // ... and its growth per step (it shows for 12 steps)
  float blastDamage;   // health per hit before the part factor
  float blastPush;     // N, radial
  Color color;
};

struct BombTuning {
  // The bomb in hand (kg, 1/s, units).
  float mass = 0.3f;
  float angularDrag = 1.f;
  float diameter = 0.5f;
  float megaDiameter = 0.7f;
  float damage = 0.03f;
  float chocWeapon = 6.f, chocHead = 3.f, chocLimb = 3.f, chocSmallLimb = 2.f;
  // Throws.
  int cooldown = 100;      // steps
  int activeDuration = 10;
  int pool = 2;            // a bomb is back well within a cooldown: fuse plus a 12-step blast
  float throwSpeed = 6.f;  // impulse: 15 units/s on an ordinary bomb
  float throwAhead = 0.7f; // a thrown bomb starts this far along its throw, clear of the hand's
  // Thrown bombs.
  ShellTuning shell{0.4f, 0.5f, 60, false, false, 0.5f, 0.25f, 0.2f, 300.f, {0.15f, 0.15f, 0.18f, 1}};
  ShellTuning mega{0.6f, 0.7f, 90, true, true, 1.f, 0.45f, 0.35f, 500.f, {0.75f, 0.1f, 0.1f, 1}};
  float bounciness = 0.3f;
  float smokeDiameter = 0.2f;
  Vec2 smokePos{0.15f, 0.3f};  // on a bomb of diameter 0.5, scaled with it
  float flashDiameter = 1.5f;
  int flashLife = 6;  // steps
  // Colours and draw order.
  Color ready{1, 0.85f, 0.3f, 1};
  Color smoke{0.6f, 0.6f, 0.6f, 0.8f};
  Color flash{1, 1, 0.85f, 0.6f};
  int order = 6;
};
constexpr BombTuning kBomb{};

constexpr const char* kShellPrefab = "BombShell";
constexpr const char* kMegaShellPrefab = "MegaBombShell";
const WeaponDataRef kBombData =
    std::make_shared<WeaponData>(WeaponData{{kBomb.activeDuration}, {kBomb.cooldown}, {kBomb.ready}});
const ParticleConteneurRef kShells = std::make_shared<ParticleConteneur>(ParticleConteneur{{kShellPrefab}});
const ParticleConteneurRef kMegaShells = std::make_shared<ParticleConteneur>(ParticleConteneur{{kMegaShellPrefab}});

InstanteProjectil* AddThrow(GameObject* root, Rigidbody2D* rb, Transform* hand, const ParticleConteneurRef& shells) {
  InstanteProjectil* t = WeaponKit::AddPooledShot(
      root, rb, hand, {.shots = shells, .pool = kBomb.pool, .speed = kBomb.throwSpeed, .clip = "swing"});
  t->defaultpos = {0, kBomb.throwAhead};  // the shot's own y points along its throw
  return t;
}

GameObject* BuildBomb(Scene& s) {
  const auto& k = kBomb;
  GameObject* root = WeaponKit::MakeRoot(s, {"Bomb", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  AddCircle(root, k.diameter, false);
  auto* hj = WeaponKit::AddLimbHinge(root, {.useLimits = false});
  Transform* t = root->transform();
  SpriteRenderer* ordinary =
      WeaponKit::AddSprite(s, t, "BombInHand", Sprite::Circle(k.diameter), k.shell.color, k.order);
  SpriteRenderer* megaSp =
      WeaponKit::AddSprite(s, t, "MegaBombInHand", Sprite::Circle(k.megaDiameter), k.mega.color, k.order);
  megaSp->SetEnabled(false);

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  InstanteProjectil* bomb = AddThrow(root, rb, t, kShells);
  InstanteProjectil* mega = AddThrow(root, rb, t, kMegaShells);

  auto* cont = root->AddComponent<BombCont>();
  cont->hj = hj;
  cont->weapData = kBombData;
  assert(kBombData->Cooldown.size() > 0 && kBombData->ActiveDuration.size() > 0);
  cont->bomb = bomb;
  cont->megaBomb = mega;
  cont->sp = {ordinary, megaSp};
  cont->colWeap = {hit};
  return root;
}

// A thrown bomb: on team 0's weapon layer, bouncing, with its smoke, and a blast made from the
// shared one, sized for its kind, with a flash shown by its effector.
GameObject* BuildShell(Scene& s, const char* name, const ShellTuning& st) {
  const auto& k = kBomb;
  GameObject* go = s.CreateGameObject(name);
  go->tag = Tags::kWeapon;
  go->SetLayer(Layers::kWeapon[0]);
  auto* rb = AddEffectBody(go, st.mass);
  rb->SetGravityScale(1);
  AddCircle(go, st.diameter, false)->SetBounciness(k.bounciness);
  AddShapeSprite(go, Sprite::Circle(st.diameter), st.color, k.order + 2);
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};

  const float scale = st.diameter / k.diameter;
  GameObject* smoke = s.CreateGameObject("Fumer", go->transform());
  smoke->transform()->SetLocalPosition(Vec3{k.smokePos.x * scale, k.smokePos.y * scale, 0});
  AddShapeSprite(smoke, Sprite::Circle(k.smokeDiameter), k.smoke, k.order + 3);

  GameObject* blast = CallPrefabFactory(s, EffectPrefab::kExplosion);
  assert(blast);
  blast->transform()->SetParent(go->transform(), false);
  if (auto* grow = blast->GetComponent<explosionHitBox>()) {
    grow->tailleFixe = st.blastStart;
    grow->Inc = st.blastGrow;
  }
  if (auto* area = blast->GetComponent<ColisionAera>()) area->DAMAGE = st.blastDamage;
  if (auto* push = blast->GetComponent<PointEffector2D>()) push->SetForceMagnitude(st.blastPush);
  assert(blast->GetComponent<DestroyInTime>());  // the bomb waits for the blast to end itself
  GameObject* flash = s.CreateGameObject("Flash", blast->transform());
  AddShapeSprite(flash, Sprite::Circle(k.flashDiameter), k.flash, k.order + 4);
  flash->AddComponent<DestroyInTime>()->timeToDesactive = k.flashLife;
  flash->SetActive(false);
  blast->AddComponent<BombEffector>()->Effet = flash;
  blast->SetActive(false);

  auto* fuse = go->AddComponent<BombExplosion>();
  fuse->Explosion = blast;
  fuse->Fumer = smoke;
  fuse->PowerAbilityEXPLOSE = ClipLibrary::Get("explosion");
  fuse->timeToDesactive = st.fuse;
  fuse->MegaBomb = st.megaBomb;
  fuse->InstaExplose = st.instaExplose;
  go->SetActive(false);
  return go;
}

GameObject* BuildShellOrdinary(Scene& s) { return BuildShell(s, kShellPrefab, kBomb.shell); }
GameObject* BuildMegaShell(Scene& s) { return BuildShell(s, kMegaShellPrefab, kBomb.mega); }

}  // namespace

static const bool kReg = eng::RegisterPrefab("Bomb", &BuildBomb);
static const bool kRegShell = eng::RegisterPrefab(kShellPrefab, &BuildShellOrdinary);
static const bool kRegMega = eng::RegisterPrefab(kMegaShellPrefab, &BuildMegaShell);

}  // namespace game
