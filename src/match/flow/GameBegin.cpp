/*
 * Sets up a match when the scene starts and holds the fighters still until a countdown ends. Start
 * settles the arena number first, from the mode, the manager's choice or a random draw, then
 * builds the survival map, the numbered arena or the edited level that the number stands for. The
 * sky line, clouds, moons and boundaries already exist in the scene and are adjusted around what
 * is built. FixedUpdate later releases the fighters' bodies and turns the component off. Two small
 * components at the end handle the start sound and a turning object.
 */
#include "match/flow/GameBegin.h"

#include <algorithm>
#include <optional>

#include "match/flow/ArenaTable.h"
#include "editor/levelfile/SaveData.h"
#include "editor/levelfile/SaveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFile.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/fighter/FighterMarkers.h"
#include "match/state/GameManager.h"
#include "match/tower/zert1.h"

namespace game {

namespace {
// Edited levels follow straight after the numbered arenas, so this must stay kNumbered + 1: the
// draw computes its range from kNumbered, while BuildArena subtracts kFirstEdited to get the list
// index.
constexpr int kFirstEdited = 42;
constexpr int kNumbered = 41;

void SetText(Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

// Draws until a number is allowed, spending one of randomDraws on each try, refused ones included.
// Edited levels have no entry in the pool, so a number from 42 up is accepted without looking in
// it.
int GameBegin::DrawRandomMap(int minMap, int editedCount, bool healthBar, const std::vector<int>& available,
                             Random& rng) {
  auto allowed = [&](int r) {
    return r >= kFirstEdited || std::find(available.begin(), available.end(), r) != available.end();
  };
  int r = ArenaNumber::kRandom;
  for (int i = 0; i < kGameBegin.randomDraws; ++i) {
    // With 3 edited levels the upper bound is 45, one past arena 44, the last of them.
    r = rng.Range(minMap, editedCount + kNumbered + 1);
    // Without health bars the arenas that need them are drawn again at once.
    if (!healthBar && (r == 21 || r == 22 || r == 39)) continue;
    if (allowed(r)) break;
  }
  return r == ArenaNumber::kRandom ? 22 : r;
}

std::vector<std::string> GameBegin::ListLevelNames() { return SaveSystem::ListLevels(); }

void GameBegin::Start() {
  // Must come before the draw and BuildArena: the list's size sets the draw's range, and its order
  // decides which level each number from 42 up means.
  saveMaps = ListLevelNames();
  gm = GameManager::instance ? GameManager::instance.get() : FindObjectOfType<GameManager>(true);
  if (!gm) {
    Log::Warn("GameBegin: no GameManager; the match keeps its scene values");
    return;
  }
  Physics2D::SetGravity(gm->Gravity ? Vec2{0, kGameBegin.gravity} : Vec2{0, 0});
  ShowCaptions();
  if (gm->Survival && !gm->TwoPlayerSurvival) minMap = -1;
  // Static bodies ignore gravity and contacts, so the fighters stay in place while the arena is
  // built and the captions play. FixedUpdate makes them dynamic again.
  for (Rigidbody2D* rb : rbjoueur)
    if (rb) rb->SetBodyType(BodyType::Static);

  if (gm->Survival) {
    if (gm->Mode == GameMode::kMiniGame) MapSelection = ArenaNumber::kFootball;
    else if (gm->Mode == GameMode::kTower && towerReader) MapSelection = towerReader->Map;
  } else {
    MapSelection = gm->map;
  }

  // With nothing stored, every flag starts as true, so the whole pool is open.
  mapRand = SaveFile::LoadBoolArray(kMapRandKey, std::vector<bool>(ArenaNumber::kPoolFlags, true));
  mapAvailable.clear();
  for (size_t i = 0; i < mapRand.size(); ++i) {
    // A negative result marks a flag that belongs to no arena, and it is left out of the pool.
    const int arena = ArenaNumber::ArenaOfPoolFlag(static_cast<int>(i));
    if (mapRand[i] && arena >= 0) mapAvailable.push_back(arena);
  }

  if (MapSelection == ArenaNumber::kRandom) {
    RandomMap = DrawRandomMap(minMap, static_cast<int>(saveMaps.size()), gm->HealthBar, mapAvailable,
                              Random::Global());
  } else if (gm->Survival) {
    minMap = -1;
    RandomMap = -1;
  } else {
    RandomMap = MapSelection;
  }

  if (gm->Survival && gm->mapSurvival >= -3 && gm->mapSurvival <= -1) {
    BuildSurvival(gm->mapSurvival);
  } else {
    Show(BarreDroite, true);
    Show(BarreGauche, true);
  }
  ApplyOutlines();
  BuildArena();
  // Comes after the arena is built, because SetSky may have changed the start colour by then; any
  // earlier and the background would keep the scene's colour.
  if (cam && SwordCharge) cam->backgroundColor = SwordCharge->startColor;
}

void GameBegin::ShowCaptions() {
  const auto& k = kGameBegin;
  if (gm->Mode == GameMode::kTower) {
    Show(go, false);
    Show(ready, false);
    // Stages come in groups of five. With b1 = 7, s is 2 and g is 2, and the caption below shows
    // (7 + 1) % 5 = 3. With b1 = 4, s is 4, the last stage of group 1, which has its own caption
    // and picture.
    int s = gm->b1 % 5, g = gm->b1 / 5 + 1;
    SetText(rNum, std::to_string(s) + kStageSuffix);
    Show(ssob, true);
    if (s == 4) {
      Show(Ceps[5], true);
      SetText(r, kFinalStageCaption);
    } else {
      Show(Ceps[0], true);
      // The final stage is handled above, so for a b1 of 0 or more the index runs from 1 to 4.
      // Ceps needs six entries in all, since the final stage uses index 5.
      Show(Ceps[static_cast<size_t>((gm->b1 + 1) % 5)], true);
      SetText(r, kStagePrefix + std::to_string((gm->b1 + 1) % 5) + kStageCaptionSuffix);
    }
    if (towerSlider) towerSlider->SetValue(static_cast<float>(s));
    SetText(t, kGroupPrefix + std::to_string(g));
    if (ssob)
      Tween::Scale(ssob, k.bannerScale, k.bannerGrow)
          .SetDelay(k.captionDelay)
          .SetEase(Ease::OutBack)
          .SetOnComplete([this] { HideRound(); });
    return;
  }
  Show(go, true);
  Show(ready, true);
  if (ready)
    Tween::Scale(ready, k.readyScale, k.captionGrow)
        .SetDelay(k.captionDelay)
        .SetEase(Ease::OutBack)
        .SetOnComplete([this] { HideReady(); });
  if (go)
    Tween::Scale(go, k.goScale, k.captionGrow)
        .SetDelay(k.goDelay)
        .SetEase(Ease::OutBack)
        .SetOnComplete([this] { HideGo(); });
}

void GameBegin::HideReady() {
  if (ready) Tween::Scale(ready, Vec3{0, 0, 0}, kGameBegin.captionHide).SetEase(Ease::InCubic);
}
void GameBegin::HideGo() {
  if (go) Tween::Scale(go, Vec3{0, 0, 0}, kGameBegin.captionHide).SetEase(Ease::InCubic);
}
void GameBegin::HideRound() {
  if (ssob) Tween::Scale(ssob, Vec3{0, 0, 0}, kGameBegin.captionHide).SetEase(Ease::InCubic);
}

void GameBegin::RepeatScene() { Engine::Get().LoadScene(1); }

void GameBegin::inst() {
  // The pictures keep their proportions while the level is built, then stay as they are.
  if (stopSpriteAdapters) stopSpriteAdapters(*gameObject()->scene());
}

void GameBegin::SetSky(Color start, Color end) {
  if (!SwordCharge) return;
  SwordCharge->startColor = start;
  SwordCharge->endColor = end;
}

// Expects -1, -2 or -3, which Start checks; any other value would pick the third map. A missing
// template is just logged: arena stays as it was, and the sky and boundaries are still changed.
void GameBegin::BuildSurvival(int which) {
  Show(NuageSystem, false);
  const std::string& templ = which == -1 ? SurvivalMap : (which == -2 ? SurvivalMap2 : SurvivalMap3);
  if (!templ.empty() && PrefabExists(templ)) arena = Instantiate(templ, Vec3{}, 0);
  else Log::Warn("GameBegin: survival map ", which, " has no template yet");
  SetSky(which == -1 ? Color(1 / 3.f, 1 / 3.f, 1 / 3.f) : Color(0.051f, 0.2f, 0.121f), Color::white());
  if (SwordCharge) SwordCharge->transform()->SetLocalScale(kGameBegin.survivalSkyScale);
  for (GameObject* b : LimiteDeLaMap) Show(b, false);
}

void GameBegin::ApplyOutlines() {
  const std::array<int, 4> outline{gm->Outline1, gm->Outline2, gm->Outline3, gm->Outline4};
  for (size_t i = 0; i < 4; ++i) {
    GameObject* p = Player[i];
    if (!p) continue;
    for (Articulation* a : p->GetComponentsInChildren<Articulation>(true)) {
      // 0 removes the outline objects and 2 paints them white; other values leave them as the
      // scene has them.
      if (outline[i] == 0) {
        Destroy(a->gameObject());
      } else if (outline[i] == 2) {
        if (auto* sr = a->GetComponent<SpriteRenderer>()) sr->color = Color::white();
      }
    }
  }
}

void GameBegin::BuildArena() {
  if (RandomMap >= kFirstEdited) {
    // Arena 44 gives index 2. A number past the end of the list gives an empty name, which skips
    // loading and leads to the plain arena below.
    size_t idx = static_cast<size_t>(RandomMap - kFirstEdited);
    std::string name = idx < saveMaps.size() ? saveMaps[idx] : std::string();
    if (ManpNum) {
      ManpNum->gameObject()->SetActive(true);
      ManpNum->text = name;
    }
    // The numbered arenas' boundaries are hidden before loading is tried, so the fallback further
    // down has to show them again.
    for (GameObject* b : LimiteDeLaMap) Show(b, false);
    if (SwordCharge) {
      SwordCharge->transform()->SetPosition(kGameBegin.editedSkyPos);
      SwordCharge->transform()->SetLocalScale(kGameBegin.editedSkyScale);
    }
    SetSky(Color(0.0667f, 0.5886f, 1), Color(0.689f, 0.981f, 0.959f));
    if (!mapEdit.empty() && PrefabExists(mapEdit)) arena = Instantiate(mapEdit, Vec3{}, 0);
    LevelLoad level;
    if (name.empty()) {
      editedLevel = EditedLevel::kPastTheList;
      const int stored = static_cast<int>(saveMaps.size());
      editedLevelMessage = "arena " + std::to_string(RandomMap) + " is no edited level: " +
                           (stored == 0 ? std::string("no level is stored")
                                        : "the stored levels are arenas 42 to " + std::to_string(kFirstEdited + stored - 1));
      Log::Error("GameBegin: ", editedLevelMessage);
    } else {
      level = SaveSystem::LoadTile(name);
    }
    if (level) {
      editedLevel = EditedLevel::kPlayed;
      // Moves the record out of the load result, so from here on the level is read through
      // SaveData::current() and no longer through level.
      SaveData::SetCurrent(std::move(*level.level));
      BuildLevel(name, SaveData::current());
    } else {
      if (!name.empty()) {
        editedLevel = EditedLevel::kUnreadable;
        editedLevelMessage = "edited level '" + name + "' cannot be played: " + level.message;
      }
      // A level that cannot be read: a plain floor, so the match still plays, with the
      // boundaries a numbered arena has (without them a fighter thrown over a wall falls for good).
      Log::Warn("GameBegin: ", name.empty() ? std::string("no edited level") : "edited level '" + name + "' cannot be read",
                "; playing on a plain arena");
      // Inside the frame when there is one: the frame alone has no floor.
      GameObject* plain = Instantiate(kArenaPlain, Vec3{}, 0, arena ? arena->transform() : nullptr);
      if (!arena) arena = plain;
      for (GameObject* b : LimiteDeLaMap) Show(b, true);
    }
    Invoke("inst", kGameBegin.editedInstDelay, [this] { inst(); });
    return;
  }
  const ArenaRow* row = FindArenaRow(RandomMap);
  if (!row) return;  // -1 in survival: the survival map is the arena
  BuildFromRow(*row);
}

void GameBegin::BuildLevel(const std::string& name, const SaveData& level) {
  const int kinds = static_cast<int>(tile.size());
  // A copy: a template's own start-up may touch the current record.
  std::vector<std::shared_ptr<TileData>> rows = level.tiles;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::shared_ptr<TileData>& e = rows[i];
    // A null row gets its reason here without being dereferenced. The template check below indexes
    // tile by e->id, so it runs only when RowProblem returned no reason. A bad row is skipped and
    // the rest of the level is still built.
    std::string why = e ? RowProblem(*e, kinds) : "an empty row";
    if (why.empty() && !PrefabExists(tile[static_cast<size_t>(e->id)])) why = "kind " + std::to_string(e->id) + " has no template";
    if (!why.empty()) {
      Log::Warn("GameBegin: edited level '", name, "' row ", i, " skipped: ", why);
      continue;
    }
    GameObject* g = Instantiate(tile[static_cast<size_t>(e->id)], Vec3{e->position[0], e->position[1], 0}, e->rotation,
                                Vec3{e->scale[0], e->scale[1], 0});
    if (g && testTile) testTile(g, e);
  }
}

void GameBegin::BuildFromRow(const ArenaRow& row) {
  if (row.cloudsOffBefore) Show(NuageSystem, false);
  std::string templ = ArenaPrefabFor(row);
  // The emptiness check also protects the clamp, whose upper limit would otherwise be -1. With 3
  // football templates, round 5 uses index 2. A round template that isn't registered leaves the
  // row's own choice in place.
  if (row.number == ArenaNumber::kFootball && !FootBall.empty()) {
    int n = static_cast<int>(FootBall.size());
    int round = std::clamp(gm->round, 0, n - 1);
    if (PrefabExists(FootBall[static_cast<size_t>(round)])) templ = FootBall[static_cast<size_t>(round)];
  }
  arena = Instantiate(templ, Vec3{}, 0);
  SetSky(row.skyStart, row.skyEnd);
  if (row.cloudsOff) Show(NuageSystem, false);
  if (row.fullMoon) Show(FULLMOON, true);
  if (row.halfMoon) Show(SEMIMOON, true);
  if (row.hideAllBoundaries)
    for (GameObject* b : LimiteDeLaMap) Show(b, false);
  if (row.hideBoundary3) Show(LimiteDeLaMap[3], false);
  // This moves the boundary relative to its scene position, while boundary2At sets the position
  // outright and, coming second, wins if a row has both.
  if (row.boundary2Up != 0 && LimiteDeLaMap[2]) LimiteDeLaMap[2]->transform()->Translate(Vec3{0, row.boundary2Up, 0});
  if (row.boundary2At && LimiteDeLaMap[2]) LimiteDeLaMap[2]->transform()->SetPosition(*row.boundary2At);
  if (GameObject* p3 = Player[2]; row.player3Right != 0 && p3)
    p3->transform()->Translate(Vec3{row.player3Right, 0, 0});
  if (SwordCharge) {
    if (row.skyScale) SwordCharge->transform()->SetLocalScale(*row.skyScale);
    if (row.skyPosition) SwordCharge->transform()->SetPosition(*row.skyPosition);
    // Applied last, so it replaces skyScale where a row gives both.
    if (row.skyScaleAfter) SwordCharge->transform()->SetLocalScale(*row.skyScaleAfter);
  }
  // Boundaries 0 and 1 change only in x and boundary 2 only in height; then 2 and 3 get a new x
  // scale. The other coordinates stay as the scene has them.
  if (row.farBoundaries) {
    auto setX = [](GameObject* b, float x) {
      if (!b) return;
      Vec3 p = b->transform()->position();
      b->transform()->SetPosition(Vec3{x, p.y, p.z});
    };
    setX(LimiteDeLaMap[0], 103.1f);
    setX(LimiteDeLaMap[1], -85.6f);
    if (GameObject* b = LimiteDeLaMap[2]) {
      Vec3 p = b->transform()->position();
      b->transform()->SetPosition(Vec3{p.x, 55.6f, p.z});
    }
    for (size_t i = 2; i < 4; ++i)
      if (GameObject* b = LimiteDeLaMap[i]) {
        Vec3 s = b->transform()->localScale();
        b->transform()->SetLocalScale(Vec3{-210.14f, s.y, s.z});
      }
  }
}

// Releases the fighters on the step that takes count from 2 to 1. A count of 5 therefore holds
// them for three steps and frees them on the fourth. It has to start at 2 or more: from 1 it drops
// to 0 without a release.
void GameBegin::FixedUpdate() {
  if (count <= 0) return;
  count -= 1;
  if (count + 1 != 2) return;
  for (size_t i = 0; i < rbjoueur.size(); ++i) {
    Rigidbody2D* rb = rbjoueur[i];
    // The index is shared with TypePl, so both lists must keep the fighters in the same order. A
    // fighter in an empty place keeps its static body; without a manager, each body present is
    // released.
    if (!rb || (gm && gm->TypePl[i] == PlaceType::kEmpty)) continue;
    rb->SetBodyType(BodyType::Dynamic);
    rb->SetConstraints(RigidbodyConstraints2D::None);
  }
  SetEnabled(false);
}

void ReadyGo::Start() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
  if (source && ReadyGo1) source->PlayOneShot(ReadyGo1, 0.7f);
}

void roundGo::Start() {
  // A positive draw reverses the turn; zero and negative draws keep the direction turnSpeed
  // already has.
  sens = Random::Global().Range(-5, 5);
  if (sens > 0) turnSpeed = -turnSpeed;
}

void roundGo::FixedUpdate() {
  time += 1;
  // Waits until time has passed 150 steps, then turns by turnSpeed per physics step. The amount
  // isn't scaled by the step's length, so changing the physics rate changes the visible speed.
  if (time > 150) transform()->Rotate(turnSpeed);
}

}  // namespace game
