/*
 * Plays one match in a plain loop and reports it as JSON. HeadlessMain parses the arguments,
 * builds a HeadlessMatch, takes one step so that the arena exists, checks the set-up, then runs to
 * the end and prints the result. The constructor writes the options into the GameManager before
 * the match scene loads. From then on Step advances the engine, binds the occupied places and
 * observes them, and Result joins those observations with the referee's figures. A run ends on a
 * decision, at the step limit or when a body's position stops being finite.
 */
#include "app/HeadlessMatch.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/HeadlessNames.h"
#include "arenas/football/footballManager.h"
#include "arenas/survival/SurvivorMapGeneration.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/DataFolder.h"
#include "match/health/CharHP.h"
#include "match/flow/GameBegin.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/flow/StickmanManag.h"
#include "match/flow/weaponChoose.h"
#include "scenes/MatchScene.h"
#include "match/combat/WeaponList.h"

namespace game {

namespace {

constexpr const char* kUsage =
    "usage: stickduel --headless [--types a,b,c,d] [--teams a,b,c,d] [--weapons a,b,c,d] [--map K]\n"
    "                            [--mode M] [--survival-map -1|-2|-3] [--seed S] [--max-steps N]\n"
    "                            [--data-dir DIR]";

// Accepts the string only if all of it is one number: "", "+5", " 5" and "5x" fail.
bool ParseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = b + s.size();
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e;
}

bool ParseList(const std::string& s, int lo, int hi, std::array<int, 4>& out) {
  size_t start = 0;
  for (size_t i = 0; i < 4; ++i) {
    size_t comma = s.find(',', start);
    // The first three items need a comma after them and the fourth must have none, so "0,1,2"
    // fails at its third item and "0,1,2,3,4" at its fourth. On failure `out` may be partly
    // filled, which is why callers pass a scratch list.
    if ((i < 3) != (comma != std::string::npos)) return false;
    std::string item = s.substr(start, i < 3 ? comma - start : std::string::npos);
    long long v;
    if (!ParseInt(item, v) || v < lo || v > hi) return false;
    out[i] = static_cast<int>(v);
    start = comma + 1;
  }
  return true;
}

double Round4(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

}  // namespace

// Stops at the first bad argument with `error` set. Options not given stay unset, which lets the
// constructor leave the GameManager's own value alone; an option given twice keeps its last value.
std::optional<HeadlessOptions> ParseHeadlessArgs(const std::vector<std::string>& args, std::string& error) {
  HeadlessOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and moves the loop's `i` past it. In "--map
    // --seed 5" the map's value is "--seed", which then fails as a number.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    std::array<int, 4> list{};
    if (a == HeadlessNames::kOptTypes) {
      if (!value(v)) return std::nullopt;
      if (!ParseList(v, -1, 3, list)) {
        error = "--types wants four place types from -1 to 3, such as 0,1,-1,-1 (got '" + v + "')";
        return std::nullopt;
      }
      o.types = list;
    } else if (a == HeadlessNames::kOptTeams) {
      if (!value(v)) return std::nullopt;
      if (!ParseList(v, 0, 3, list)) {
        error = "--teams wants four teams from 0 to 3, such as 0,1,2,3 (got '" + v + "')";
        return std::nullopt;
      }
      o.teams = list;
    } else if (a == HeadlessNames::kOptWeapons) {
      if (!value(v)) return std::nullopt;
      if (!ParseList(v, 0, WeaponList::kCount, list)) {
        error = "--weapons wants four weapon numbers from 0 (random) to " + std::to_string(WeaponList::kCount) +
                " (got '" + v + "')";
        return std::nullopt;
      }
      o.weapons = list;
    } else if (a == HeadlessNames::kOptMap) {
      if (!value(v)) return std::nullopt;
      // Only the range is checked here. Whether an edited level with that number exists shows once
      // the scene has started, through SetupFailure.
      if (!ParseInt(v, n) || !(n == -3 || (n >= 0 && n <= 1000))) {
        error = "--map wants -3 (football), 0 to 41 (21 random) or 42 and up (edited levels) (got '" + v + "')";
        return std::nullopt;
      }
      o.map = static_cast<int>(n);
    } else if (a == HeadlessNames::kOptMode) {
      if (!value(v)) return std::nullopt;
      // The int range is tested before the cast, otherwise 4294967297 could wrap to 1 and pass as
      // a mode.
      if (!ParseInt(v, n) || n < INT_MIN || n > INT_MAX || !GameManager::IsPlayableMode(static_cast<int>(n))) {
        error = "--mode wants 1 to 4 (battles), 5 (survival), 7 (mini-game) or 9 (tower) (got '" + v + "')";
        return std::nullopt;
      }
      o.mode = static_cast<int>(n);
    } else if (a == HeadlessNames::kOptSurvivalMap) {
      if (!value(v)) return std::nullopt;
      if (!ParseInt(v, n) || n < -3 || n > -1) {
        error = "--survival-map wants -1, -2 or -3 (got '" + v + "')";
        return std::nullopt;
      }
      o.survivalMap = static_cast<int>(n);
    } else if (a == HeadlessNames::kOptSeed) {
      if (!value(v)) return std::nullopt;
      unsigned long long s = 0;
      // Parsed as unsigned, apart from ParseInt, to allow seeds above the signed range; a minus
      // sign is refused.
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
      if (v.empty() || ec != std::errc() || p != v.data() + v.size()) {
        error = "--seed wants a whole number from 0 (got '" + v + "')";
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == HeadlessNames::kOptMaxSteps) {
      if (!value(v)) return std::nullopt;
      if (!ParseInt(v, n) || n < 1 || n > 100'000'000) {
        error = "--max-steps wants a number of physics steps from 1 (got '" + v + "')";
        return std::nullopt;
      }
      o.maxSteps = static_cast<int>(n);
    } else if (a == HeadlessNames::kOptHealthBars) {
      if (!value(v)) return std::nullopt;
      if (v != "on" && v != "off") {
        error = "--health-bars wants on or off (got '" + v + "')";
        return std::nullopt;
      }
      o.healthBars = v == "on";
    } else if (a == HeadlessNames::kOptDataDir) {
      if (!value(v)) return std::nullopt;
      if (v.empty()) {
        error = "--data-dir wants a folder";
        return std::nullopt;
      }
      o.dataDir = v;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Checks that span options wait until the loop is done, because the arguments may come in any
  // order.
  if (o.types && !GameManager::ArePlayableTypes(*o.types)) {
    error = "--types leaves every place empty";
    return std::nullopt;
  }
  // Football is played by places 0 and 1: others would stand on the pitch unframed and unreset.
  if (o.mode && *o.mode == GameMode::kMiniGame && o.types &&
      ((*o.types)[2] != PlaceType::kEmpty || (*o.types)[3] != PlaceType::kEmpty)) {
    error = "--mode 7 (football) wants places 2 and 3 empty, such as --types 1,1,-1,-1";
    return std::nullopt;
  }
  return o;
}

// What is followed for one occupied place: handles into the scene, the health seen at the last
// step, and the result filled in as the match goes. Any handle may be null, so users test before
// reading.
struct HeadlessMatch::Place {
  int place = 0;
  Ref<CharHP> hp;
  Ref<PlayerDirection> pd;
  std::vector<Ref<Rigidbody2D>> bodies;
  float lastHp = 1;
  PlaceResult r;
};

// The order matters: the data folder is chosen before the engine exists, and the random generator
// is seeded and the GameManager filled before the match scene loads.
HeadlessMatch::HeadlessMatch(const HeadlessOptions& opt) : opt_(opt) {
  // Without a folder nothing is read or written: a run never touches stored progress.
  if (opt.dataDir.empty()) DataFolder::SetMemoryOnly();
  else DataFolder::SetOverride(opt.dataDir);
  engine_ = std::make_unique<Engine>();
  Random::Global().InitState(opt.seed);
  GameManager* g = engine_->scene().CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
  if (opt.types) g->TypePl = *opt.types;
  if (opt.teams) g->TeamPl = *opt.teams;
  if (opt.weapons)
    for (int i = 0; i < 4; ++i) g->weaponOf(i) = (*opt.weapons)[static_cast<size_t>(i)];
  if (opt.accessories)
    for (int i = 0; i < 4; ++i) g->accessoryOf(i) = (*opt.accessories)[static_cast<size_t>(i)];
  if (opt.mode) g->Mode = *opt.mode;
  // Lower values are raised to the first battle mode. Survival is derived from the mode
  // afterwards, so the two agree.
  if (g->Mode < GameMode::kBattle1) g->Mode = GameMode::kBattle1;
  g->Survival = g->Mode == GameMode::kSurvival;
  if (opt.map) g->map = *opt.map;
  if (opt.survivalMap) g->mapSurvival = *opt.survivalMap;
  // Health bars on: without them ordinary hits do no damage and a plain arena never ends.
  g->HealthBar = opt.healthBars;
  engine_->LoadScene(kMatchSceneIndex);
  engine_->ApplyPendingLoad();
}

HeadlessMatch::~HeadlessMatch() { engine_.reset(); }

void HeadlessMatch::Replay() {
  engine_->LoadScene(kMatchSceneIndex);
  engine_->ApplyPendingLoad();
  // An empty list makes the next Step bind again, this time to the reloaded scene's fighters.
  places_.clear();
  steps_ = 0;
}

// Keeps the found references and searches again as long as there are none, so null is a normal
// answer early on.
MatchSceneRefs* HeadlessMatch::Refs() const {
  if (!refs_) refs_ = MatchSceneRefs::Find();
  return refs_.get();
}

// Adds nothing while the scene's references or the GameManager are absent, and Step then tries
// again after the next step. Empty places are skipped, so an index into places_ is not a place
// number; use `place` for that.
void HeadlessMatch::BindPlaces() {
  MatchSceneRefs* refs = Refs();
  GameManager* g = GameManager::instance.get();
  if (!refs || !g) return;
  for (int i = 0; i < 4; ++i) {
    if (g->TypePl[static_cast<size_t>(i)] == PlaceType::kEmpty) continue;
    Place p;
    p.place = i;
    p.hp = refs->health[static_cast<size_t>(i)];
    p.pd = refs->playDir[static_cast<size_t>(i)];
    if (GameObject* f = refs->fighters[static_cast<size_t>(i)])
      for (Rigidbody2D* rb : f->GetComponentsInChildren<Rigidbody2D>(true)) p.bodies.emplace_back(rb);
    p.lastHp = p.hp ? p.hp->Hp : 1.f;
    p.r.place = i;
    p.r.type = g->TypePl[static_cast<size_t>(i)];
    p.r.team = g->TeamPl[static_cast<size_t>(i)];
    if (weaponChoose* wc = refs->weapons) {
      const int chosen[4] = {wc->Choose1, wc->Choose2, wc->Choose3, wc->Choose4};
      // Choices count from 0 and reported weapons from 1, with 0 for no choice: 4 gives 5, -1
      // gives 0.
      p.r.weapon = chosen[i] >= 0 ? chosen[i] + 1 : 0;
    }
    places_.push_back(std::move(p));
  }
}

// Adds up drops in health between steps; healing moves the baseline but takes nothing off the
// total. Health going 1, 0.6, 0.8, -0.1 counts 0.4, then 0, then 0.8, because the part below zero
// is cut off. Once the last value is zero or less, further drops add nothing.
void HeadlessMatch::Observe() {
  for (Place& p : places_) {
    if (CharHP* h = p.hp) {
      float now = h->Hp;
      if (now < p.lastHp && p.lastHp > 0) p.r.damageTaken += p.lastHp - std::max(now, 0.f);
      p.lastHp = now;
      // Only the first death is recorded, even if the fighter is seen dead in later steps.
      if (h->death && !p.r.deathStep) p.r.deathStep = steps_;
    }
    for (auto& rb : p.bodies)
      if (Rigidbody2D* b = rb; b && !IsFinite(b->position())) nonFinite_ = true;
  }
}

// A place without a health component counts as living. The pointers are raw and not owned, so
// fetch them again after the scene changes.
std::vector<Rigidbody2D*> HeadlessMatch::LivingFighterBodies() const {
  std::vector<Rigidbody2D*> out;
  for (const Place& p : places_) {
    const CharHP* h = p.hp.get();
    if (h && h->death) continue;
    for (const auto& rb : p.bodies)
      if (Rigidbody2D* b = rb.get()) out.push_back(b);
  }
  return out;
}

// The referee's gainsPaid flag marks a finished match, and Result reads the winner under the same
// condition.
bool HeadlessMatch::decided() const {
  MatchSceneRefs* refs = Refs();
  StickmanManag* ref = refs ? refs->referee.get() : nullptr;
  if (ref && ref->gainsPaid) return true;
  // Survival has no referee decision: its first death ends the run.
  GameManager* g = GameManager::instance.get();
  if (g && g->Survival)
    for (const Place& p : places_)
      if (p.r.deathStep) return true;
  return false;
}

// Returns whether another step is due. The test at the top makes a call after the end harmless;
// the one at the bottom reports an end this step brought about. With a limit of 1, the first call
// steps and returns false.
bool HeadlessMatch::Step() {
  if (steps_ >= opt_.maxSteps || decided() || nonFinite_) return false;
  engine_->StepOnce();
  ++steps_;
  // Binding follows the engine step because the first step builds the arena. The counter has
  // already risen, so a death seen in the first step is recorded as step 1.
  if (places_.empty()) BindPlaces();
  Observe();
  return steps_ < opt_.maxSteps && !decided() && !nonFinite_;
}

MatchResult HeadlessMatch::Run() {
  while (Step()) {
  }
  return Result();
}

// Changes nothing in the match, so it can also be called partway through. A run stopped by the
// step limit before a decision has no winner team.
MatchResult HeadlessMatch::Result() const {
  MatchResult r;
  r.steps = steps_;
  r.seed = opt_.seed;
  r.nonFinite = nonFinite_;
  MatchSceneRefs* refs = Refs();
  GameManager* g = GameManager::instance.get();
  if (g) r.mode = g->Mode;
  if (refs && refs->begin) r.map = refs->begin->RandomMap;
  StickmanManag* ref = refs ? refs->referee.get() : nullptr;
  if (ref && ref->gainsPaid) r.winnerTeam = ref->WinningTeam;
  for (const Place& p : places_) {
    PlaceResult pr = p.r;
    if (CharHP* h = p.hp) {
      pr.alive = !h->death;
      pr.hp = std::max(h->Hp, 0.f);
    }
    if (ref && p.pd) {
      // The referee's figures are keyed by the fighter's PlayerDirection; a fighter without an
      // entry keeps the default values.
      auto it = ref->stats.find(p.pd.get());
      if (it != ref->stats.end()) {
        pr.damageDealt = it->second.damageDealt;
        pr.abilitiesFired = it->second.abilitiesFired;
      }
    }
    r.places.push_back(pr);
  }
  // The goals are stored with score[1] first, the reverse of the manager's own array.
  if (r.mode == GameMode::kMiniGame)
    if (footballManager* fm = FindObjectOfType<footballManager>(true))
      r.footballGoals = std::array<int, 2>{fm->score[1], fm->score[0]};
  if (r.mode == GameMode::kSurvival)
    if (SurvivorMapGeneration* run = FindObjectOfType<SurvivorMapGeneration>(true)) {
      r.survivalScore = run->TimeRecord;
      r.survivalBest = SurvivorMapGeneration::StoredBest();
      // Replaces the arena number taken from GameBegin above, since survival maps are numbered
      // apart.
      if (g) r.map = g->mapSurvival;
    }
  return r;
}

// Gives the process exit status for an edited level that failed, or 0. It means something only
// after the first step, and 0 is also the answer when there is no GameBegin to ask.
int HeadlessMatch::SetupFailure(std::string& message) const {
  MatchSceneRefs* refs = Refs();
  GameBegin* b = refs ? refs->begin.get() : nullptr;
  if (!b) return 0;
  message = b->editedLevelMessage;
  switch (b->editedLevel) {
    case GameBegin::EditedLevel::kPastTheList: return 2;
    case GameBegin::EditedLevel::kUnreadable: return 4;
    default: return 0;
  }
}

// Does not consult SetupFailure; a caller that needs to know about an edited level that failed has
// to drive a HeadlessMatch itself, as HeadlessMain does.
MatchResult RunHeadlessMatch(const HeadlessOptions& opt) {
  HeadlessMatch m(opt);
  return m.Run();
}

// Uses ordered_json so keys appear in the order written here. An undecided winner or a fighter
// that did not die is null, whereas the football and survival blocks are left out when they have
// no score.
std::string ToJson(const MatchResult& r) {
  namespace N = HeadlessNames;
  nlohmann::ordered_json j;
  j[N::kWinnerTeam] = r.winnerTeam ? nlohmann::ordered_json(*r.winnerTeam) : nlohmann::ordered_json(nullptr);
  j[N::kSteps] = r.steps;
  j[N::kMode] = r.mode;
  j[N::kMap] = r.map;
  j[N::kSeed] = r.seed;
  j[N::kPlaces] = nlohmann::ordered_json::array();
  for (const PlaceResult& p : r.places) {
    nlohmann::ordered_json q;
    q[N::kPlace] = p.place;
    q[N::kType] = p.type;
    q[N::kTeam] = p.team;
    q[N::kWeapon] = p.weapon;
    q[N::kAlive] = p.alive;
    q[N::kHp] = Round4(p.hp);
    q[N::kDamageDealt] = Round4(p.damageDealt);
    q[N::kDamageTaken] = Round4(p.damageTaken);
    q[N::kAbilitiesFired] = p.abilitiesFired;
    q[N::kDeathStep] = p.deathStep ? nlohmann::ordered_json(*p.deathStep) : nlohmann::ordered_json(nullptr);
    j[N::kPlaces].push_back(q);
  }
  if (r.footballGoals) j[N::kFootball] = {{N::kGoals, {(*r.footballGoals)[0], (*r.footballGoals)[1]}}};
  if (r.survivalScore)
    j[N::kSurvival] = {{N::kScore, *r.survivalScore}, {N::kBest, r.survivalBest ? *r.survivalBest : 0.f}};
  return j.dump();
}

// The result goes to stdout and errors to stderr. Exit status 0 is a reported match, 2 bad
// arguments or a level past the list, 3 a non-finite body and 4 an unreadable level.
int HeadlessMain(const std::vector<std::string>& args) {
  std::string error;
  auto opt = ParseHeadlessArgs(args, error);
  if (!opt) {
    std::fprintf(stderr, "stickduel: %s\n%s\n", error.c_str(), kUsage);
    return 2;
  }
  HeadlessMatch m(*opt);
  // An edited level that is not there, or does not read, is no match to report. The set-up
  // builds the arena when the scene starts, at the first step.
  m.Step();
  if (int status = m.SetupFailure(error); status != 0) {
    std::fprintf(stderr, "stickduel: %s\n", error.c_str());
    return status;
  }
  // Carries on from the step already taken, which stays in the count.
  MatchResult r = m.Run();
  std::printf("%s\n", ToJson(r).c_str());
  std::fflush(stdout);
  // Tested after printing, so the JSON is there even when the status is 3.
  if (r.nonFinite) {
    std::fprintf(stderr, "stickduel: a body left the finite numbers at step %d\n", r.steps);
    return 3;
  }
  return 0;
}

}  // namespace game
