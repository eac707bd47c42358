/*
 * Builds the map from the generator's placements, then carries the run between playing and ended.
 * Start builds and tags the body parts, and two delayed calls finish the set-up. A death reaches
 * endGame through ModeLink, which stores the best score, shows the end screen and freezes the
 * parts. A reward only raises RewardDisplay; the next Update sees it and calls Resume, which
 * undoes the end screen but keeps TimeRecord. The ended flag is shared with the opponents, which
 * stop scoring while it is set.
 */
#include "arenas/survival/SurvivorMapGeneration.h"

#include <cmath>
#include <sstream>

#include "arenas/survival/Createrrain.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Prefs.h"
#include "match/effects/suiveur.h"
#include "match/fighter/PlayerDirection.h"
#include "match/fighter/skinad.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "match/state/ServiceLinks.h"
#include "match/state/StoreKeys.h"

namespace game {

namespace {
constexpr const char* kBlank = "";

// The default number format: whole numbers without a decimal part.
std::string Number(float v) {
  // 12.0 gives "12", while 12.5 goes to the stream below and gives "12.5". The 1e9 bound keeps the
  // cast within range, and a NaN fails the comparison, so it is never cast.
  if (std::fabs(v - std::round(v)) < 1e-6f && std::fabs(v) < 1e9f) return std::to_string(static_cast<long long>(std::round(v)));
  std::ostringstream s;
  s << v;
  return s.str();
}

void SetLabel(TextMesh* t, const std::string& s) {
  if (t) t->text = s;
}

TextMesh* LabelNamed(const char* name) {
  GameObject* g = Find(name);
  return g ? g->GetComponent<TextMesh>() : nullptr;
}

// Works on whatever carries a skinad, so a body without that marker is left alone. Unfreezing sets
// None, which also drops any other constraint the body had.
void SetPartsFrozen(bool frozen) {
  for (skinad* part : FindObjectsOfType<skinad>(true))
    if (auto* rb = part->GetComponent<Rigidbody2D>())
      rb->SetConstraints(frozen ? RigidbodyConstraints2D::FreezeAll : RigidbodyConstraints2D::None);
}

void HideRunObjects() {
  for (GameObject* go : Engine::Get().scene().FindGameObjectsWithTag(SurvivorMapGeneration::kRunMarkerTag))
    go->SetActive(false);
}
}  // namespace

float SurvivorMapGeneration::StoredBest() {
  const float best = Prefs::GetFloat(Keys::kBestSurvivalTime, 0.f);
  // A NaN or an infinite best would make the "best < score" test in endGame false for every run,
  // so no new record could replace it.
  if (!std::isfinite(best)) {
    Log::Warn("SurvivorMapGeneration: the stored best score is not a number; counting 0");
    return 0.f;
  }
  return best;
}

void SurvivorMapGeneration::Start() {
  SetLabel(highScore, kBestScorePrefix + Number(StoredBest()));
  if (Camera* cam = Camera::main(); cam && screenPanel) screenPanel->transform()->SetParent(cam->transform(), false);
  placed = gen.Generate(Random::Global());
  for (const SurvivalPlacement& p : placed) Build(p);
  // Every fighter's parts are survival parts: frozen at the end of a run, freed when it goes on.
  for (PlayerDirection* pd : FindObjectsOfType<PlayerDirection>(true))
    for (Rigidbody2D* rb : pd->gameObject()->GetComponentsInChildren<Rigidbody2D>(true))
      if (!rb->GetComponent<skinad>() && !rb->gameObject()->CompareTag(Tags::kWeapon)) rb->gameObject()->AddComponent<skinad>();
  // Comes after the tagging loop, so that the parts just marked are freed along with the rest.
  SetPartsFrozen(false);
  Invoke("ScoreSet", kSurvivalRun.scoreSetDelay, [this] { ScoreSet(); });
  Invoke("Init", kSurvivalRun.initDelay, [this] { Init(); });
}

void SurvivorMapGeneration::Build(const SurvivalPlacement& p) {
  const std::string* templ = nullptr;
  switch (p.kind) {
    case SurvivalPiece::Ascending: templ = &EscalierMonte; break;
    case SurvivalPiece::Flat: templ = &EscalierStable; break;
    case SurvivalPiece::Descending: templ = &EscalierDescend; break;
    case SurvivalPiece::Pad: templ = &Propulseur; break;
    case SurvivalPiece::Platform: templ = &Plateform; break;
  }
  // A piece whose template is unset or not registered is left out, and the rest of the map is
  // still built.
  if (!templ || templ->empty() || !PrefabExists(*templ)) return;
  GameObject* g = Instantiate(*templ, p.at, p.quarterTurn ? 90.f : 0.f);
  if (g) g->transform()->SetParent(transform(), true);
}

void SurvivorMapGeneration::ScoreSet() {
  const std::vector<PlayerDirection*>* targets = RefereeLink::targets();
  // Only the first target is followed. Without one, or without its tete, the indicators stay as
  // they are, and this call does not try again.
  if (!targets || targets->empty() || !(*targets)[0] || !(*targets)[0]->tete) return;
  for (suiveur* s : ScoreNav) {
    if (!s) continue;
    s->Joueur = (*targets)[0]->tete->gameObject();
    s->gameObject()->SetActive(true);
  }
}

void SurvivorMapGeneration::Init() {
  initDone_ = true;
  bool deadAlready = false;
  for (CharHP* h : FindObjectsOfType<CharHP>()) {
    h->Survival = true;
    // A person who died before the run took over died the ordinary way: end the run now.
    if (h->death && !h->bot) deadAlready = true;
  }
  // The check on ended matters because each endGame call uses up a continue while any is left.
  if (deadAlready && !ended) endGame();
}

void SurvivorMapGeneration::ShowScore() {
  if (!score) return;
  score->text = std::to_string(TimeRecord);
}

GameObject* SurvivorMapGeneration::Button(const char* name) {
  // A reference to the member, so the object found below is stored in it and later calls skip the
  // search. Any name other than the restart one selects retryButton.
  GameObject*& field = std::string(name) == kRestartButtonName ? replayButton : retryButton;
  if (field) return field;
  for (BoxCollider2D* b : FindObjectsOfType<BoxCollider2D>(true))
    if (b->gameObject()->name == name) return field = b->gameObject();
  return nullptr;
}

// Sets ended first, then compares, shows and freezes. The score label is blanked because the final
// score appears on the end screen's own label; Resume writes it back from TimeRecord.
void SurvivorMapGeneration::endGame() {
  ended = true;
  float best = StoredBest();
  // Strictly less, so an equal score writes nothing: with 12 stored, a run of 15 saves 15 and a
  // run of 12 leaves the store alone.
  if (best < static_cast<float>(TimeRecord)) {
    best = static_cast<float>(TimeRecord);
    Prefs::SetFloat(Keys::kBestSurvivalTime, best);
    Prefs::Save();
  }
  SetLabel(score, kBlank);
  scoreText = std::to_string(TimeRecord);
  bestScoreText = Number(best);
  SetLabel(LabelNamed(kFinalScoreLabelName), kFinalScorePrefix + scoreText);
  SetLabel(LabelNamed(kBestScoreLabelName), kBestScorePrefix + bestScoreText);
  if (GameObject* restart = Button(kRestartButtonName)) restart->SetActive(true);
  // NumberReset starts at 1: the first end shows the continue button and leaves 0, so a second end
  // in the same run offers only the restart.
  if (NumberReset > 0) {
    if (GameObject* cont = Button(kContinueButtonName)) cont->SetActive(true);
    --NumberReset;
  }
  HideRunObjects();
  SetPartsFrozen(true);
  for (Createrrain* c : FindObjectsOfType<Createrrain>()) c->active = false;
  Log::Info("SurvivorMapGeneration: run ended at ", TimeRecord, " (best ", best, ")");
}

void SurvivorMapGeneration::Resume() {
  Log::Info("survival: the run goes on after the video");
  // Cleared at once, because Update calls this on each frame in which the flag is set.
  RewardDisplay = false;
  ended = false;
  if (score) {
    score->color.a = 1;
    ShowScore();
  }
  scoreText = bestScoreText = kBlank;
  SetLabel(LabelNamed(kFinalScoreLabelName), kBlank);
  SetLabel(LabelNamed(kBestScoreLabelName), kBlank);
  for (const char* name : {kContinueButtonName, kRestartButtonName})
    if (GameObject* b = Button(name)) b->SetActive(false);
  SetPartsFrozen(false);
  HideRunObjects();
  for (CharHP* h : FindObjectsOfType<CharHP>()) {
    // Kept before death is cleared two lines down, since the RemoveStun choice at the end still
    // needs it.
    const bool wasDead = h->death;
    h->Hp = 1;
    h->death = false;
    // Shows the full bar again: the health was written around the bar.
    h->ApplyDamage(0);
    // A person who died the ordinary way (before the run took over) had its control stopped.
    if (wasDead && !h->bot) h->RemoveStun();
  }
}

void SurvivorMapGeneration::Update() {
  for (const Touch& t : Input::touches())
    if (t.phase == TouchPhase::Began) HandleSurvivalTap(t.position);
  if (RewardDisplay) Resume();
}

void SurvivorMapGeneration::HandleSurvivalTap(Vec2 screenPoint) {
  Camera* cam = Camera::main();
  if (!cam) return;
  const Vec3 w = cam->ScreenToWorldPoint(Vec3{screenPoint.x, screenPoint.y, 0});
  // The buttons lie over the arena: the ground or a fighter under them must not hide them.
  std::string name;
  // Goes through every collider at the point instead of taking the topmost, and keeps the name of
  // a button if one is among them.
  for (Collider2D* c : Physics2D::OverlapPointAll(Vec2{w.x, w.y}, Physics2D::kAllLayers, true)) {
    const std::string& n = c->gameObject()->name;
    if (n == kContinueButtonName || n == kRestartButtonName) name = n;
  }
  if (name == kContinueButtonName) {
    // The run goes on only when the reward arrives.
    Log::Info("survival: continue asked; it comes with the rewarded video");
    // A false result only leaves a log line: the end screen stays up, and the restart button can
    // still be used.
    if (!AdLink::showRewardVideo(0)) Log::Info("survival: no advertising controller for the continue");
  } else if (name == kRestartButtonName) {
    // Loading the active scene again creates a new run, so Start generates another map and the
    // score begins at 0.
    Engine::Get().LoadScene(Engine::Get().activeSceneName());
  }
}

// A survival fighter's death ends the run; a watched video continues it.
static const bool kSurvivalLinked = [] {
  // Installed during static initialisation; the constant itself carries no information. The reward
  // hook restarts the spawners that endGame stopped, and leaves the rest to Resume.
  RewardLink::survivalReward = [] {
    for (SurvivorMapGeneration* run : FindObjectsOfType<SurvivorMapGeneration>(true)) run->RewardDisplay = true;
    for (Createrrain* c : FindObjectsOfType<Createrrain>()) c->active = true;
  };
  ModeLink::survivalDeath = [] {
    if (auto* run = FindObjectOfType<SurvivorMapGeneration>(true))
      run->endGame();
    else
      Log::Warn("CharHP: survival death without a survival run");
  };
  return true;
}();

}  // namespace game
