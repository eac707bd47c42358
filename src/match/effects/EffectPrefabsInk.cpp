// The ink shot of the paintbrush and its pieces of solid ink (bars and crates).
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/effects/DestroyInTime.h"
#include "match/combat/Effect.h"
#include "match/effects/Encre.h"
#include "match/effects/solidEncre.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/EffectPrefabs.h"

namespace game {

namespace {

struct InkPrefabTuning {
  int pieces = 3;               // solid-ink pieces per shot
  // A piece with an x scale of 3 is 3 units long, because its box and sprite are 1 wide before
  // scaling.
  float pieceThickness = 0.4f;  // units at scale 1 (the length is the scale)
  float pieceMass = 2.f;        // kg
  int pieceLife = 250;          // physics steps, before the bar's or crate's extra
  float crateDamage = 0.05f;
  float crateKnock = 1.f;
  float shotDiameter = 0.3f;
  float shotMass = 0.2f;
  float shotGravity = 0.3f;
  int shotLife = 150;           // physics steps
  float lineWidth = 0.08f;
  Color inkColor{0.05f, 0.05f, 0.1f, 1};
  Color crateLook{0, 0.5f, 0.5f, 1};
  Color barLook{0.6f, 0.6f, 0.65f, 1};
  int sortingOrder = 4;
};
constexpr InkPrefabTuning kT{};

// Builds one piece with both looks, crate and bar, as child objects and hands them to solidEncre
// together with the collider. Both children are left active here, so this function does not choose
// between them.
GameObject* BuildInkPiece(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kInkPiece);
  // The piece is on the ground layer, unlike the shot that carries it, which is on team 0's weapon
  // layer.
  go->SetLayer(Layers::kGround);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetMass(kT.pieceMass);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize({1, kT.pieceThickness});
  AddShapeSprite(go, Sprite::Box(1, kT.pieceThickness), Color::white(), kT.sortingOrder);

  GameObject* crateLook = scene.CreateGameObject("CrateLook", go->transform());
  // Drawn one order above the piece, 5 over 4, and smaller than it: 0.8 by 0.24 on a box of 1 by
  // 0.4. As a child it stretches with the piece.
  SpriteRenderer* crate =
      AddShapeSprite(crateLook, Sprite::Box(0.8f, kT.pieceThickness * 0.6f), kT.crateLook, kT.sortingOrder + 1);
  GameObject* barLook = scene.CreateGameObject("BarLook", go->transform());
  SpriteRenderer* bar =
      AddShapeSprite(barLook, Sprite::Box(1, kT.pieceThickness * 0.2f), kT.barLook, kT.sortingOrder + 1);

  auto* cw = go->AddComponent<CollisionWeapon>();
  cw->AttackOnlyEnnemy = true;
  // Turns on the three sides other than team 0, for which the templates are authored.
  cw->RedContact = cw->GreenContact = cw->PurpleContact = true;
  cw->DAMAGE = kT.crateDamage;
  // One value goes to all four knock fields, so tuning crateKnock changes them together.
  cw->chocpowerWeapon = cw->chocpowerTete = cw->chocpowerMember = cw->chocpowerSmallMember = kT.crateKnock;
  auto* se = go->AddComponent<solidEncre>();
  se->Box = crate;
  se->barAcier = bar;
  se->box = box;
  go->AddComponent<DestroyInTime>()->timeToDesactive = kT.pieceLife;
  // Out of the shot's object once made: its own record of who its hits are for.
  go->AddComponent<Effect>();
  go->SetActive(false);
  return go;
}

// Builds the flying shot and hangs its switched-off pieces below it. Encre receives direct
// pointers to the parts of both, so a part added or replaced later must also be handed to it. The
// shot itself is returned active.
GameObject* BuildInkShot(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kInkShot);
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetMass(kT.shotMass);
  rb->SetGravityScale(kT.shotGravity);
  auto* cc = go->AddComponent<CircleCollider2D>();
  cc->SetRadius(kT.shotDiameter * 0.5f);
  SpriteRenderer* sp = AddShapeSprite(go, Sprite::Circle(kT.shotDiameter), kT.inkColor, kT.sortingOrder);
  auto* line = go->AddComponent<LineRenderer>();
  line->SetWidth(kT.lineWidth);
  line->startColor = line->endColor = kT.inkColor;
  // Two points make the line a single straight segment.
  line->SetPositionCount(2);
  auto* life = go->AddComponent<DestroyInTime>();
  // The shot's own life of 150 steps is separate from the 250 steps of a piece, as each piece has
  // its own timer.
  life->timeToDesactive = kT.shotLife;
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};

  auto* ink = go->AddComponent<Encre>();
  ink->cc = cc;
  ink->sp = sp;
  ink->dit = life;
  ink->effec = eff;
  ink->PowerAbilityLink = ClipLibrary::Get("whoosh");
  ink->PowerAbilitySolid = ClipLibrary::Get("place");
  ink->PowerAbilityCaisse = ClipLibrary::Get("bump");
  // The lists are filled in the same pass, so index i means the same piece in each of them: with
  // three pieces, rbs[2] is the body of Solid[2]. Adding to one list without the others would
  // break that match.
  for (int i = 0; i < kT.pieces; ++i) {
    GameObject* piece = CallPrefabFactory(scene, EffectPrefab::kInkPiece);
    piece->transform()->SetParent(go->transform(), false);
    ink->Solid.push_back(piece);
    ink->rbs.push_back(piece->GetComponent<Rigidbody2D>());
    ink->colWeaps.push_back(piece->GetComponent<CollisionWeapon>());
    ink->soldEncre.push_back(piece->GetComponent<solidEncre>());
    ink->sps.push_back(piece->GetComponent<SpriteRenderer>());
    ink->dits.push_back(piece->GetComponent<DestroyInTime>());
    // The same weapon is also listed in the shot's Effect, so the pieces can be reached from there
    // as well as through their own.
    eff->colWeap.push_back(piece->GetComponent<CollisionWeapon>());
  }
  return go;
}

}  // namespace

// The shot's builder asks for the piece by name, so the name registered here must stay the one
// used there.
static const bool kRegPiece = eng::RegisterPrefab(EffectPrefab::kInkPiece, &BuildInkPiece);
static const bool kRegShot = eng::RegisterPrefab(EffectPrefab::kInkShot, &BuildInkShot);

}  // namespace game
