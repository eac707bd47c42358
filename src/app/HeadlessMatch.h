#pragma once
// The headless runner: one real match with the null back ends, as fast as it can, and its
// result as one JSON line. Tests, benchmarks and soak runs go through it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class Engine;
class Rigidbody2D;
}

namespace game {

class CharHP;
class MatchSceneRefs;

struct HeadlessOptions {
  std::optional<std::array<int, 4>> types;    // TypePl values: -1 empty, 0 person, 1..3 bot
  std::optional<std::array<int, 4>> teams;    // 0..3
  std::optional<std::array<int, 4>> weapons;  // weapon numbers, 0 random
  std::optional<std::array<int, 4>> accessories;  // accessory numbers, 1 none
  std::optional<int> map;                     // arena number (21 random)
  std::optional<int> mode;                    // game mode
  std::optional<int> survivalMap;             // -1, -2 or -3
  uint64_t seed = 1;
  int maxSteps = 15000;
  std::string dataDir;  // empty: nothing is read from or written to disk
  /// Health bars (and so ordinary damage) on; off, only hazards kill: the benchmark's endless fight.
  bool healthBars = true;
};

struct PlaceResult {
  int place = 0, type = 0, team = 0, weapon = 0;
  bool alive = true;
  float hp = 1;
  float damageDealt = 0, damageTaken = 0;
  int abilitiesFired = 0;
  std::optional<int> deathStep;
};

struct MatchResult {
  std::optional<int> winnerTeam;  // none when the step limit ended it
  int steps = 0;
  int mode = 0, map = 0;
  uint64_t seed = 0;
  std::vector<PlaceResult> places;  // only the places that play
  bool nonFinite = false;           // a body left the finite numbers
  /// Football: goals scored by places 0 and 1.
  std::optional<std::array<int, 2>> footballGoals;
  /// Survival: the run's score and the best score stored after it.
  std::optional<int> survivalScore;
  std::optional<float> survivalBest;
};

/// Parses the options that follow --headless. Returns none and a message on a bad option.
std::optional<HeadlessOptions> ParseHeadlessArgs(const std::vector<std::string>& args, std::string& error);

/// One match in its own engine, stepped by the caller (tests and benchmarks) or to its end.
class HeadlessMatch {
 public:
  /// Starts an engine (none may run), the persistent state with the options applied, and
  /// loads the match scene.
  explicit HeadlessMatch(const HeadlessOptions& opt);
  ~HeadlessMatch();
  HeadlessMatch(const HeadlessMatch&) = delete;
  HeadlessMatch& operator=(const HeadlessMatch&) = delete;

  /// One physics step and frame; false once the match is decided or the step limit is reached.
  bool Step();
  /// Steps until the end.
  MatchResult Run();
  MatchResult Result() const;
  int steps() const { return steps_; }
  bool decided() const;
  eng::Engine& engine() { return *engine_; }
  /// The body parts of the fighters still alive (for checks on where they ended).
  std::vector<eng::Rigidbody2D*> LivingFighterBodies() const;
  /// Non-zero when the set-up could not build what was asked: 2 for an edited arena past the
  /// stored levels, 4 for an edited level that does not read; `message` says which.
  int SetupFailure(std::string& message) const;
  /// Loads the match scene again, as the end buttons do (a new round).
  void Replay();

 private:
  void BindPlaces();
  void Observe();

  HeadlessOptions opt_;
  std::unique_ptr<eng::Engine> engine_;
  /// The scene's record, looked up once per scene load (a search walks every component).
  MatchSceneRefs* Refs() const;
  mutable eng::Ref<MatchSceneRefs> refs_;
  int steps_ = 0;
  bool nonFinite_ = false;
  struct Place;
  std::vector<Place> places_;
};

/// Plays one match to its end.
MatchResult RunHeadlessMatch(const HeadlessOptions& opt);
/// The result as one line of JSON.
std::string ToJson(const MatchResult& r);
/// The whole runner: parse, play, print. Returns the exit status (2 for a bad option or an
/// edited arena past the stored levels, 4 for an edited level that does not read).
int HeadlessMain(const std::vector<std::string>& args);

}  // namespace game
