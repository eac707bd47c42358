#include "arenas/movers/MoverPlacement.h"

#include "arenas/ArenaBlocks.h"
#include "arenas/movers/Movers.h"
#include "arenas/movers/Station.h"
#include "arenas/movers/Traps.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/endgame.h"
#include "match/scenery/MovibleObject.h"

namespace game {

namespace {

struct PlacementTuning {
  // Station: each train crosses the whole track, there and back, then pauses.
  Vec2 trainSize{24, 3};
  float trainSpeed = 20;  // units/s
  int legSteps = 1200;    // the danger zone shows 300 steps in, well before the train arrives
  int pauseSteps = 500;
  float trackHalf = 43;   // the enclosure's inner half-width
  Color train{0.55f, 0.08f, 0.1f, 1};
  Color window{0.85f, 0.9f, 1, 1};
  Color zone{1, 0.85f, 0, 0.2f};
  float alarmY = 9.3f, alarmDiameter = 1.6f;  // under the middle platform
  Color housing{0.6f, 0.6f, 0.62f, 1};  // light, so the faint lamp colours read
  int zoneOrder = -5, trainOrder = 12, alarmOrder = -4;
  // Shrinking blocks: a unit block at the scale the shrink starts from.
  Vec2 shrinkBase{1, 0.12f};
  float shrinkScale = 5.48f;
  Color shrinkColor{0.78f, 0.6f, 0.32f, 1};
  // Plates: built above and behind their place, which they drop into 0.2 s in.
  Vec2 plateSize{5, 0.6f};
  float plateRise = 9, plateDepth = -30, plateTurn = -45;
  Color plateColor{0.45f, 0.5f, 0.6f, 1};
  // Time bomb and the repelling posts that keep it on the bridge.
  Vec2 bombSize{1.4f, 1.4f};
  float bombMass = 2;
  float blastDiameter = 16;  // reaches the floor under the bridge
  int blastSteps = 15;
  Color bomb{0.12f, 0.12f, 0.14f, 1};
  Color blast{1, 0.55f, 0.1f, 0.8f};
  Vec2 postSize{1.2f, 1.6f};
  Color postRest{0, 0.1f, 0, 1};
  float labelSize = 1.2f;  // units of one line
};
constexpr PlacementTuning kPlace{};

GameObject* Block(const MoverSite& m, const char* name, Vec2 at, Vec2 size, const char* tag, Color c) {
  return MakeTerrainBlock(m.s, m.root, name, at, size, tag, c);
}

// A killing train: lava to the fighters and the bots, moved as a kinematic body so the
// enclosure does not stop it.
MovibleObject* Train(const MoverSite& m, const StationTrack& track) {
  const auto& k = kPlace;
  const float reach = k.trainSpeed * Time::fixedDeltaTime() * static_cast<float>(k.legSteps) * 0.5f;
  const float y = m.floorTop + track.bottom + k.trainSize.y * 0.5f;
  GameObject* g = MakeArenaSprite(m.s, m.root, "Train", Vec3{-reach, y, 0},
                                  eng::Sprite::Box(k.trainSize.x, k.trainSize.y), k.train, k.trainOrder);
  g->SetLayer(Layers::kLava);
  g->tag = Tags::kHazard;
  g->AddComponent<BoxCollider2D>()->SetSize(k.trainSize);
  g->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
  g->AddComponent<endgame>();
  for (int i = 0; i < 4; ++i) {
    const float x = -k.trainSize.x * 0.5f + 3 + 6 * static_cast<float>(i);
    MakeArenaSprite(m.s, g->transform(), "Window", Vec3{-reach + x, y + 0.4f, 0}, eng::Sprite::Box(3, 1), k.window,
                    k.trainOrder + 1);
  }
  auto* mo = g->AddComponent<MovibleObject>();
  mo->Moove1 = {k.trainSpeed, 0};
  mo->Moove2 = {-k.trainSpeed, 0};
  mo->time1Max = mo->time2Max = k.legSteps;
  // The first pause sets the train's turn; later ones are alike.
  mo->timePauseMax = k.pauseSteps;
  mo->preset = true;
  mo->state = 3;
  mo->timePauseActual = track.pause;
  return mo;
}

GameObject* Zone(const MoverSite& m, const StationTrack& track) {
  const auto& k = kPlace;
  const float y = m.floorTop + track.bottom + k.trainSize.y * 0.5f;
  GameObject* z = MakeArenaSprite(m.s, m.root, "DangerZone", Vec3{0, y, 0},
                                  eng::Sprite::Box(2 * k.trackHalf, k.trainSize.y + 1), k.zone, k.zoneOrder);
  z->SetActive(false);
  return z;
}

// A signal hung under the middle platform, where the camera looks: upper light over lower.
SpriteRenderer* Alarm(const MoverSite& m, float y) {
  const auto& k = kPlace;
  MakeArenaSprite(m.s, m.root, "AlarmHousing", Vec3{0, y, 0}, eng::Sprite::Circle(k.alarmDiameter + 0.4f), k.housing,
                  k.alarmOrder);
  return MakeArenaSprite(m.s, m.root, "Alarm", Vec3{0, y, 0}, eng::Sprite::Circle(k.alarmDiameter),
                         Color(0, 0.2f, 0, 0.3f), k.alarmOrder + 1)
      ->GetComponent<SpriteRenderer>();
}

void BuildStation(const MoverSite& m) {
  auto* gare = m.s.CreateGameObject("Station", m.root)->AddComponent<GareManager>();
  gare->TainHaut = Train(m, kUpperTrack);
  gare->TainBas = Train(m, kLowerTrack);
  gare->Train1 = gare->TainHaut->gameObject();
  gare->Train2 = gare->TainBas->gameObject();
  gare->ZoneDangeHaut = Zone(m, kUpperTrack);
  gare->ZoneDangeBas = Zone(m, kLowerTrack);
  gare->AlarmeHaut = Alarm(m, m.floorTop + kPlace.alarmY);
  gare->AlarmeBas = Alarm(m, m.floorTop + kPlace.alarmY - kPlace.alarmDiameter - 0.4f);
}

// Shrinking platforms high over the spawn points.
void BuildShrinkingBlocks(const MoverSite& m, std::initializer_list<Vec2> at) {
  for (Vec2 p : at) {
    GameObject* g = Block(m, "ShrinkingBlock", {p.x, m.floorTop + p.y}, kPlace.shrinkBase, Tags::kGround, kPlace.shrinkColor);
    g->transform()->SetLocalScale(Vec3{kPlace.shrinkScale, kPlace.shrinkScale, kPlace.shrinkScale});
    g->AddComponent<chutebloc>();
  }
}

void BuildPlates(const MoverSite& m, std::initializer_list<Vec2> at) {
  const auto& k = kPlace;
  for (Vec2 p : at) {
    GameObject* g = Block(m, "Plate", {p.x, m.floorTop + p.y + k.plateRise}, k.plateSize, Tags::kGround, k.plateColor);
    g->transform()->SetPosition(Vec3{p.x, m.floorTop + p.y + k.plateRise, k.plateDepth});
    g->transform()->SetEulerZ(k.plateTurn);
    g->AddComponent<plate>();
  }
}

// A loose bomb on the bridge between two repelling posts; its blast is a short-lived hazard.
void BuildBombBridge(const MoverSite& m, float bridgeY, float postX) {
  const auto& k = kPlace;
  const float top = m.floorTop + bridgeY;
  for (float side : {-1.f, 1.f}) {
    GameObject* post = Block(m, "RepellingPost", {side * postX, top + k.postSize.y * 0.5f}, k.postSize, Tags::kWall,
                             k.postRest);
    post->AddComponent<blockrepul>();
  }
  GameObject* b = Block(m, "TimeBomb", {0, top + k.bombSize.y * 0.5f + 0.05f}, k.bombSize, Tags::kGround, k.bomb);
  b->SetLayer(Layers::kLooseBlocks);
  b->GetComponent<SpriteRenderer>()->sprite = eng::Sprite::Circle(k.bombSize.x + 0.2f);
  auto* rb = b->AddComponent<Rigidbody2D>();
  rb->SetMass(k.bombMass);
  rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);  // keeps the label upright
  GameObject* blast = MakeArenaSprite(m.s, b->transform(), "Blast", b->transform()->position(),
                                      eng::Sprite::Circle(k.blastDiameter), k.blast, kPlace.trainOrder);
  blast->SetLayer(Layers::kLava);
  blast->tag = Tags::kHazard;
  AddCircle(blast, k.blastDiameter, false);
  AddEffectBody(blast, 1, BodyType::Kinematic);  // its own body, not part of the bomb's
  blast->AddComponent<endgame>();
  blast->AddComponent<DestroyInTime>()->timeToDesactive = k.blastSteps;
  blast->SetActive(false);
  GameObject* label = m.s.CreateGameObject("Countdown", b->transform());
  label->transform()->SetLocalPosition(Vec3{0, k.bombSize.y, 0});
  auto* text = label->AddComponent<TextMesh>();
  text->anchor = TextAnchor::LowerCenter;
  text->characterSize = k.labelSize;
  text->color = Color(1, 0.3f, 0.2f, 1);
  auto* bomb = b->AddComponent<TimeBomb>();
  bomb->Explosion = blast;
  bomb->TimeBombe = text;
  bomb->rb = rb;
  bomb->PowerAbility = eng::ClipLibrary::Get("explosion");
}

}  // namespace

void PlaceArenaMovers(const MoverSite& m) {
  switch (m.number) {
    case 3:  // shrinking platforms between the two high ledges
      BuildShrinkingBlocks(m, {{-9, 9.5f}, {0, 9.5f}, {9, 9.5f}, {-4.5f, 14}, {4.5f, 14}});
      break;
    case 8:  // high plates beside and over the bridge, the pits left open
      BuildPlates(m, {{-15, 11}, {15, 11}, {-7, 16}, {7, 16}});
      break;
    case 14:  // a time bomb on the bridge between repelling posts
      BuildBombBridge(m, 9 + 0.3f, 5.4f);
      break;
    case 18:
      BuildStation(m);
      break;
    default:
      break;
  }
}

}  // namespace game
