// The older shuriken's thrown star: a small spinning body with its own hit detector.
#include "engine/core/Scene.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons_standalone/shuriken/ColPerfect.h"

namespace game {

namespace {

struct StarTuning {
  float diameter = 0.4f;  // units
  float mass = 0.3f;      // kg
  float knock = 1.f;      // detector knock-back powers
  int life = 150;         // physics steps
  Color color{1, 1, 1, 1};
  int sortingOrder = 6;
};
constexpr StarTuning kStar{};

GameObject* BuildShurikenStar(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kShurikenStar);
  go->SetLayer(Layers::kWeapon[0]);
  // With this tag, another star's ColPerfect treats this one as a weapon and loses a point of
  // health on touching it.
  go->tag = Tags::kWeapon;
  auto* rb = AddEffectBody(go, kStar.mass);
  rb->SetGravityScale(1);
  AddCircle(go, kStar.diameter, false);
  auto* cw = go->AddComponent<CollisionWeapon>();
  cw->AttackOnlyEnnemy = true;
  cw->RedContact = cw->GreenContact = cw->PurpleContact = true;
  // These stay the same at every power level; the fling speed comes from ColPerfect's knockBack
  // instead.
  cw->chocpowerWeapon = cw->chocpowerTete = cw->chocpowerMember = cw->chocpowerSmallMember = kStar.knock;
  auto* star = go->AddComponent<ColPerfect>();
  star->rb = rb;
  // Lets ColPerfect write the detector's DAMAGE whenever the star is enabled, which is why none is
  // set here.
  star->colData = cw;
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->colWeap = {cw};
  go->AddComponent<DestroyInTime>()->timeToDesactive = kStar.life;
  // The four points lie 0.2 from the centre, half the diameter of 0.4. They are written out as
  // numbers, so a new diameter needs a new outline too.
  AddShapeSprite(go,
                 Sprite::Polygon({{0, 0.2f}, {0.05f, 0.05f}, {0.2f, 0}, {0.05f, -0.05f}, {0, -0.2f},
                                  {-0.05f, -0.05f}, {-0.2f, 0}, {-0.05f, 0.05f}}),
                 kStar.color, kStar.sortingOrder);
  // ColPerfect reads the power level on being enabled, so a star needs its shuriken set before it
  // is switched on; without one it uses level 2.
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kRegStar = eng::RegisterPrefab(EffectPrefab::kShurikenStar, &BuildShurikenStar);

}  // namespace game
