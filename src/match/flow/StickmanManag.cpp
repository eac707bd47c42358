/*
 * Keeps the list of living fighters and ends the match once those left are all on one team. Calls
 * come in through the RefereeLink hooks set at the bottom. RemoveTarget leads to StickmanRemoved,
 * which works out gains at each death before the match is decided; the deciding death also shows
 * the end buttons, adds victories and pays. Gains build up in `expToWin` and `goldToWin` until
 * EndGameCalculation writes them to the balances and Prefs, and `gainsPaid` then closes that path.
 * `targets` and `targetLives_` must change together, index by index.
 */
#include "match/flow/StickmanManag.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/camera/cameraDualJoystick.h"
#include "match/flow/essergorp.h"
#include "match/flow/AfterGameUpgrade.h"

namespace game {

namespace {
constexpr int kMatchSceneIndex = 1;
constexpr int kStagesPerGroup = 5;
}  // namespace

StickmanManag* StickmanManag::Current() { return FindObjectOfType<StickmanManag>(true); }

void StickmanManag::CountDamage(const PlayerDirection* striker, const CharHP* victim, float damage) {
  StickmanManag* s = Current();
  // Harm to oneself is not damage dealt.
  if (!s || !striker || !victim || victim->death || victim->playerData == striker) return;
  // Damage above killDamage counts as all the health left; other damage is scaled by damRedu. The
  // clamp then drops overkill: with Hp 30 and damRedu 0.5, an ordinary hit of 80 gives 40 but
  // counts as 30.
  float taken = damage > kCharHP.killDamage ? victim->Hp : damage * victim->damRedu;
  taken = std::clamp(taken, 0.f, std::max(victim->Hp, 0.f));
  s->stats[striker].damageDealt += taken;
}

void StickmanManag::CountAbility(const PlayerDirection* holder) {
  if (StickmanManag* s = Current(); s && holder) s->stats[holder].abilitiesFired += 1;
}

int StickmanManag::LevelOf(int exp) {
  // Truncates, so level 2 begins at 45 experience (0.3 × 6.71 = 2.01) while 44 still gives level 1
  // (1.99). A negative total counts as 0.
  return static_cast<int>(0.3 * std::sqrt(static_cast<double>(std::max(exp, 0))));
}

void StickmanManag::Awake() {
  // The KO sound plays through the shared sound object when none is set.
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void StickmanManag::Start() {
  Gmanag = FindObjectOfType<GameManager>(true);
  if (!Gmanag) Log::Warn("StickmanManag: no GameManager in the scene");
  int exp = Gmanag ? Gmanag->exp : 0;
  // Taken before any gain, so that EndGameCalculation can compare it with `newLevel` to detect a
  // level-up.
  level = LevelOf(exp);
  if (afterGameScreen && Gmanag) {
    afterGameScreen->GoldF(Gmanag->coins);
    afterGameScreen->GoldM(Gmanag->moaiCoins);
    afterGameScreen->ExpF(level);
    afterGameScreen->changeLevel();
    afterGameScreen->levelCalc(level, exp);
  }
  // Until this fires `minTime` stays false and CalcGainValues zeroes both gains, so a match
  // decided within the first 2.5 s pays nothing.
  Invoke("MinTimeFunc", kStickmanManag.minTimeDelay, [this] { MinTimeFunc(); });
}

void StickmanManag::AddTarget(PlayerDirection* p) {
  if (!p || p->destroyed()) return;
  // Pruning comes first because a new fighter may be allocated at the address of a destroyed one;
  // the stale entry would then look like a duplicate and keep the new fighter out.
  Prune();
  if (std::find(targets.begin(), targets.end(), p) != targets.end()) return;
  targets.push_back(p);
  targetLives_.push_back(LifeOf(p));
}

void StickmanManag::Prune() {
  // `targets` is public, so its length may have changed without the tokens; this restores equal
  // lengths before both are indexed together.
  if (targetLives_.size() != targets.size()) targetLives_.resize(targets.size());
  // Walks from the back so that an erase shifts only entries already checked.
  for (size_t i = targets.size(); i-- > 0;) {
    if (targetLives_[i] && *targetLives_[i]) continue;
    targets.erase(targets.begin() + static_cast<long>(i));
    targetLives_.erase(targetLives_.begin() + static_cast<long>(i));
  }
}

void StickmanManag::FixedUpdate() { Prune(); }
void StickmanManag::LateUpdate() { Prune(); }

int StickmanManag::RemoveTarget(PlayerDirection* p) {
  Prune();
  for (size_t i = 0; i < targets.size(); ++i)
    if (targets[i] == p) {
      targets.erase(targets.begin() + static_cast<long>(i));
      targetLives_.erase(targetLives_.begin() + static_cast<long>(i));
      break;
    }
  // Runs even when `p` was not listed. Before the match is decided each call adds gains, so call
  // RemoveTarget once per death.
  StickmanRemoved();
  return static_cast<int>(targets.size());
}

void StickmanManag::StickmanRemoved() {
  if (targets.empty()) return;
  if (gainsPaid) {
    // The match is already decided: a further death of the winning side pays nothing again.
    PlayKO();
    return;
  }
  // While several teams remain this is only provisional: it is the team of the earliest registered
  // survivor, and the next death may change it. CalcGain still runs now, because gains accumulate
  // over the removals.
  WinningTeam = targets[0]->Team;
  CalcGain(WinningTeam);
  bool teamsDiffer =
      std::any_of(targets.begin(), targets.end(), [this](const PlayerDirection* t) { return t->Team != WinningTeam; });
  if (teamsDiffer) {
    if (cam) cam->CamChange();
    PlayKO();
    return;
  }
  // From here on one team is left and the match is decided, even if several of its fighters are
  // alive.
  ShowEndButtons();
  if (cam && targets[0]->AvanceCorps) cam->endGamer(targets[0]->AvanceCorps->transform());
  if (!VictoryCalc) {
    VictoryCalc = true;
    pointVictoryCalc();
  }
  PlayKO();
  // The winners stay in `targets` but their PlayerDirection is switched off.
  for (PlayerDirection* t : targets) t->SetEnabled(false);
  // Set after the gains are worked out; from now on matchOver reports true and later deaths only
  // play the KO sound.
  gainsPaid = true;
  if (checkConnect()) {
    EndGameCalculation(true);
  } else {
    EndGameCalculation(false);
    bool show = false;
    if (Gmanag && !Gmanag->warnWifi) {
      Gmanag->warnWifi = true;
      show = true;
    } else {
      // The first offline end shows the warning through `warnWifi`; later ones show it when one
      // value out of 30 is drawn.
      show = Random::Global().Range(0, kStickmanManag.wifiWarningOdds) == 4;
    }
    if (show && afterGameScreen && afterGameScreen->wifiWarning) afterGameScreen->wifiWarning->SetActive(true);
  }
}

void StickmanManag::CalcGainValues(const std::array<int, 4>& TypePl, const std::array<int, 4>& TeamPl, int winTeam,
                                   bool minTime, Random& rng, int& expToWin, int& goldToWin) {
  const auto& k = kStickmanManag;
  bool personPlayed = false, personWon = false;
  for (size_t i = 0; i < TeamPl.size(); ++i) {
    int type = TypePl[i];
    if (type == PlaceType::kEmpty) continue;
    if (TeamPl[i] != winTeam) {
      expToWin += k.loserExpBase + rng.Range(0, 3);
      goldToWin += k.loserGoldBase + rng.Range(0, 3);
      if (type == PlaceType::kPerson) personPlayed = true;
    } else if (type == PlaceType::kPerson) {
      expToWin -= 1;
      goldToWin -= 1;
      personPlayed = personWon = true;
    } else {
      expToWin -= type;
      goldToWin -= type;
    }
  }
  expToWin = std::clamp(expToWin + rng.Range(0, 3), 0, k.expMax);
  goldToWin = std::clamp(goldToWin + rng.Range(0, 3), k.goldMin, k.goldMax);
  // Comes after the clamp, so a match between bots can end below goldMin: 1 / 2 gives 0. When
  // persons played but none is on the winning team, both gains become exactly 1, whatever had
  // built up.
  if (!personPlayed) {
    expToWin /= 2;
    goldToWin /= 2;
  } else if (!personWon) {
    expToWin = 1;
    goldToWin = 1;
  }
  // Also wipes what earlier removals carried over, so deaths before the minimum time add nothing
  // to a later payout.
  if (!minTime) expToWin = goldToWin = 0;
}

void StickmanManag::CalcGain(int winTeam) {
  std::array<int, 4> types{0, 1, -1, -1}, teams{0, 1, 2, 3};
  if (Gmanag) {
    types = Gmanag->TypePl;
    teams = Gmanag->TeamPl;
  }
  CalcGainValues(types, teams, winTeam, minTime, Random::Global(), expToWin, goldToWin);
}

void StickmanManag::pointVictoryCalc() {
  if (!Gmanag) return;
  // Compares teams only, so a place whose fighter died still scores when its team wins.
  for (size_t i = 0; i < Gmanag->VictoryPl.size(); ++i)
    if (Gmanag->TeamPl[i] == WinningTeam) Gmanag->VictoryPl[i] = Mathf::AddSaturated(Gmanag->VictoryPl[i], 1);
}

bool StickmanManag::checkConnect() const {
  return Platform::Reachability() != NetworkReachability::NotReachable;
}

void StickmanManag::EndGameCalculation(bool connected) {
  if (!Gmanag) return;
  GameManager& g = *Gmanag;
  auto showCoinDisplay = [this](bool coins) {
    if (!afterGameScreen) return;
    auto& types = afterGameScreen->coinsType;
    if (types.size() > 0 && types[0]) types[0]->SetActive(coins);
    if (types.size() > 1 && types[1]) types[1]->SetActive(!coins);
    afterGameScreen->gameObject()->SetActive(true);
  };
  if (connected) {
    showCoinDisplay(true);
    // A bought bonus runs for a number of matches that pay something, and multiplies that gain.
    int gold = goldToWin, exp = expToWin;
    // The counter goes down only when there is gold to multiply, and the bonus is off once it is
    // below 0. A gain of 4 pays 8; experience has its own counter below.
    if (g.bonusCoinsMatch >= 0 && gold > 0) {
      gold = Mathf::MulSaturated(gold, kStickmanManag.bonusFactor);
      g.bonusCoinsMatch -= 1;
    }
    if (g.bonusExpMatch >= 0 && exp > 0) {
      exp = Mathf::MulSaturated(exp, kStickmanManag.bonusFactor);
      g.bonusExpMatch -= 1;
    }
    // Balances stop at the top of the int range: a wrapped total would read back as invalid.
    g.coins = Mathf::AddSaturated(g.coins, gold);
    Prefs::SetInt(Keys::kCoins, g.coins);
    if (afterGameScreen) afterGameScreen->addGoldF(gold);
    g.exp = Mathf::AddSaturated(g.exp, exp);
    Prefs::SetInt(Keys::kExp, g.exp);
    if (afterGameScreen) afterGameScreen->addExpF(exp);
  } else {
    // Offline, the gold goes to the separate `moaiCoins` balance without a bonus, and experience
    // is not paid, so the level cannot rise here.
    showCoinDisplay(false);
    g.moaiCoins = Mathf::AddSaturated(g.moaiCoins, goldToWin);
    Prefs::SetInt(Keys::kMoaiCoins, g.moaiCoins);
    if (afterGameScreen) afterGameScreen->addGoldF(goldToWin);
  }
  Prefs::SetInt(Keys::kBonusCoinsMatch, g.bonusCoinsMatch);
  Prefs::SetInt(Keys::kBonusExpMatch, g.bonusExpMatch);
  newLevel = LevelOf(g.exp);
  if (afterGameScreen) afterGameScreen->ExpF(newLevel);
  Invoke("LevelCalc", kStickmanManag.levelCalcDelay, [this] { LevelCalc(); });
  if (level < newLevel && afterGameScreen) afterGameScreen->LevelUp(newLevel);
  // Comes last so that one save covers the balances and both bonus counters.
  Prefs::Save();
}

void StickmanManag::ShowEndButtons() {
  int played = Gmanag ? Gmanag->nombreParty : 0;
  // Appears from the tenth counted match on, as long as kRated is still 0.
  if (RateButton && Prefs::GetInt(Keys::kRated, 0) == 0 && played > kStickmanManag.matchesBeforeRate)
    RateButton->SetActive(true);
  // The rate invitation takes the place of the other end buttons; they show only when it is not
  // active.
  if (!RateButton || !RateButton->activeSelf()) {
    if (Gmanag && Gmanag->Mode == GameMode::kTower) {
      // Position within the group of five: stage index 7 gives 2.
      int s = Gmanag->b1 % kStagesPerGroup;
      auto show = [this](int i) {
        if (towerButtons[static_cast<size_t>(i)]) towerButtons[static_cast<size_t>(i)]->SetActive(true);
      };
      // A team other than 0 winning means the tower stage was lost: the slider glides from `s`
      // back to 0, while a win moves it to `s` + 1. Buttons 2 and 3 need progress in the group and
      // `rescusit`, which inGameManag clears on a retry and sets again in NextStage or
      // RestartGroup.
      if (WinningTeam != 0) {
        show(1);
        if (s != 0 && Gmanag->rescusit) {
          show(2);
          show(3);
        }
        if (stageSlider) stageSlider->activate(static_cast<float>(s), 0.f);
      } else {
        show(0);
        if (stageSlider) stageSlider->activate(static_cast<float>(s), static_cast<float>(s + 1));
      }
      if (stageSlider) stageSlider->gameObject()->SetActive(true);
    } else if (ReplayButton) {
      ReplayButton->SetActive(true);
    }
  }
  for (GameObject* j : Joystick)
    if (j) j->SetActive(false);
}

void StickmanManag::MinTimeFunc() { minTime = true; }

void StickmanManag::LevelCalc() {
  if (afterGameScreen && Gmanag) afterGameScreen->levelCalc(newLevel, Gmanag->exp);
}

void StickmanManag::Automate() { Engine::Get().LoadScene(kMatchSceneIndex); }

void StickmanManag::PlayKO() {
  if (source && KO) source->PlayOneShot(KO, kStickmanManag.koVolume);
}

// Health reaches the referee through these hooks, so it does not depend on this file.
static const bool kRefereeLinked = [] {
  // The hooks hold no referee pointer; each call looks up the current one, so they keep working
  // after a scene reload.
  RefereeLink::addTarget = [](PlayerDirection* p) {
    if (StickmanManag* s = StickmanManag::Current()) s->AddTarget(p);
  };
  RefereeLink::removeTarget = [](PlayerDirection* p) -> int {
    StickmanManag* s = StickmanManag::Current();
    // Without a referee the answer is 0, the same as when nobody is left.
    return s ? s->RemoveTarget(p) : 0;
  };
  RefereeLink::matchOver = []() -> bool {
    StickmanManag* s = StickmanManag::Current();
    return s && s->gainsPaid;
  };
  RefereeLink::targets = []() -> const std::vector<PlayerDirection*>* {
    StickmanManag* s = StickmanManag::Current();
    return s ? &s->targets : nullptr;
  };
  RefereeLink::countDamage = &StickmanManag::CountDamage;
  RefereeLink::countAbility = &StickmanManag::CountAbility;
  return true;
}();

}  // namespace game
