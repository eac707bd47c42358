// The spine of the menu: start-up, the level locks, taps on the menu's own objects, the mode
// pages, the parameters page, the start of a match and the ways out of the menu.
#include "menus/MenuManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "match/flow/ArenaTable.h"
#include "match/flow/GameBegin.h"
#include "match/state/GameManager.h"
#include "menus/MenuSelect.h"
#include "menus/Unlockables.h"

namespace game {

namespace {
// Carries the player from the main page to a running match, with the GameManager as the state
// shared between scenes. takeData copies that state into the menu's own fields, the pages edit the
// copies, and TransfertData writes them back before a scene is left. The mode buttons all go
// through OpenMode, which sets up the page and the four places. Go checks the choice, waits, and
// lets StartMatchLater check again before the match scene loads. Two flags hold taps back: act for
// a short pause after a press, TransitionIncoming while a page slides in.
bool IsBot(int type) { return type >= PlaceType::kBotEasy && type <= PlaceType::kBotHard; }
}  // namespace

/// How the seven mode buttons differ.
struct MenuManager::ModeRow {
  int mode;
  int minLevel;        // below it the button refuses (0: no gate)
  bool optionsFirst;   // hides the options panel before any test
};

// A missing source or clip is silence, so callers need no test of their own.
void MenuManager::Play(const AudioClip* clip, float scale) {
  if (soundEffect && clip) soundEffect->PlayOneShot(clip, scale);
}

void MenuManager::PlayWrong() {
  Play(wrongSound, Gmanaj ? Gmanaj->VolumeSoundEffect : 1.f);
}

// Callers test act first and then call this, so a second press inside the pause is dropped.
void MenuManager::PauseTaps() {
  act = false;
  Invoke("activate", kMenu.tapPause, [this] { activate(); });
}

// --- start-up ------------------------------------------------------------------------------------

void MenuManager::Start() {
  // The time scale is global, so a value left by another scene is undone before the delayed calls
  // are set up.
  Time::SetTimeScale(1.f);
  Time::SetMaximumDeltaTime(0.3333333f);
  // This makes 50 fixed steps a second. switchMaps counts its repeat delay in these steps, so its
  // shortest delay of 10 is 0.2 seconds; changing the rate changes the speed of held arrows.
  Time::SetFixedDeltaTime(0.02f);
  for (GameObject* g : MainPage) Show(g, true);
  Invoke("takeData", kMenu.takeDataDelay, [this] { takeData(); });
  Invoke("activate", kMenu.firstActivate, [this] { activate(); });
  // The match lists the same folder the same way: level i is arena 42 + i on both sides.
  saveMaps = GameBegin::ListLevelNames();
  for (auto [dd, left] : {std::pair{DropDownGauche, true}, std::pair{DropDownDroite, false}}) {
    if (!dd) continue;
    // The listener holds a plain pointer to this manager, which therefore has to live as long as
    // the dropdown can report changes.
    dd->onValueChanged.AddListener([this, left](int v) {
      if (left) OnLeftDropdownChanged(v);
      else OnRightDropdownChanged(v);
    });
    dd->ClearOptions();
    dd->AddOptions(playerOption);
  }
}

void MenuManager::takeData() {
  // Lets the menu take taps again. If no GameManager turns up, the flag is set back below and
  // stays set, which keeps the pages and the start of a match shut.
  TransitionIncoming = false;
  if (GameObject* m = Find(GameManager::kObjectName)) Gmanaj = m->GetComponent<GameManager>();
  if (!Gmanaj) Gmanaj = GameManager::instance.get();
  if (!Gmanaj) {
    Log::Error("MenuManager: no GameManager; the menu stays closed");
    TransitionIncoming = true;
    return;
  }
  GameManager& gm = *Gmanaj;
  gm.rescusit = true;
  if (unlocks) unlocks->CalcStart();
  // The mini-games lent places 0 and 1 their weapon; the stored ones are the player's own.
  if (gm.Mode == GameMode::kMiniGame) {
    gm.weaponB = std::max(Prefs::GetInt(Keys::kWeapon[0], 0), 0);
    gm.weaponR = std::max(Prefs::GetInt(Keys::kWeapon[1], 0), 0);
  }
  // From here on the menu works on copies. A change to them reaches the GameManager through
  // TransfertData and not before.
  outline1 = gm.Outline1;
  outline2 = gm.Outline2;
  outline3 = gm.Outline3;
  outline4 = gm.Outline4;
  color_1 = gm.color1;
  color_2 = gm.color2;
  color_3 = gm.color3;
  color_4 = gm.color4;
  VolumeMusic = gm.VolumeMusic;
  VolumeSoundEffect = gm.VolumeSoundEffect;
  BarreDeVie = gm.HealthBar;
  LeftUser = gm.LeftUser;
  // Any negative arena (-3 the old random mark) is the random arena; beyond the last saved
  // level, the last one.
  const int L = static_cast<int>(saveMaps.size());
  mapBattle = gm.map < 0 ? static_cast<int>(ArenaNumber::kRandom) : gm.map;
  if (gm.map < 0 && gm.map != ArenaNumber::kFootball) Log::Info("MenuManager: arena ", gm.map, " read as the random arena");
  if (mapBattle > L + ArenaNumber::kLastNumbered) mapBattle = L + ArenaNumber::kLastNumbered;
  mapSurvival = gm.mapSurvival;
  if (source) {
    source->volume = VolumeMusic;
    source->Play();
  }
  if (soundEffect) soundEffect->volume = VolumeSoundEffect;
  // Opens on the furthest group reached: stage 12 gives 12 / 5 + 1 = 3, the same upper limit that
  // tourChange uses.
  towerLevel = std::max(Prefs::GetInt(Keys::kTowerStage, 0), 0) / 5 + 1;
  gm.nombreParty = 0;
  gm.VictoryPl.fill(0);
  Outlined(0);
  Outlined(1);
  SetAllColor1();
  SetAllColor2();
  // Has to come before gm.level is read below, since it works the level out afresh from the
  // experience.
  levelCalc();
  showGold();
  showMoaiGold();
  const int level = gm.level;
  // The lock index does not follow the level: entry 2 opens at level 0, entry 0 at 5, entry 1 at
  // 10 and entry 3 at 15.
  if (level >= 0) Show(LocksLevel[2], false);
  if (level >= 5) {
    Show(LocksLevel[0], false);
    Show(player4But, true);
  }
  if (level >= 10) {
    Show(LocksLevel[1], false);
    Show(modeBut, true);
  }
  // More than a picture: OpenMode refuses the tower while this object is active.
  if (level >= 15) Show(LocksLevel[3], false);
  ShowLevel8Unlocks(level);
}

// The level is 0.3 times the root of the experience, rounded down, and the limits come from the
// inverse, (level / 0.3) squared. With 500 points the level is 6, its limits are 400 and 544, 44
// points are missing and the bar stands at 100 / 144, about 0.69.
void MenuManager::levelCalc() {
  if (!Gmanaj) return;
  // A negative value would make the square root invalid.
  const int exp = std::max(Gmanaj->exp, 0);
  const int level = static_cast<int>(0.3f * std::sqrt(static_cast<float>(exp)));
  Gmanaj->level = level;
  const float next = (static_cast<float>(level) + 1) / 0.3f, last = static_cast<float>(level) / 0.3f;
  expNextLevelTot = static_cast<int>(next * next);
  expLastLevelTot = static_cast<int>(last * last);
  expNextLevel = expNextLevelTot - exp;
  if (LevelBar && expNextLevelTot != expLastLevelTot)
    LevelBar->fillAmount = static_cast<float>(exp - expLastLevelTot) / static_cast<float>(expNextLevelTot - expLastLevelTot);
  for (Text* t : LevelAff)
    if (t) t->text = std::to_string(level);
}

void MenuManager::ShowLevel8Unlocks(int level) {
  if (level < 8) return;
  for (GameObject* g : UnlockLevel8) Show(g, true);
}

// --- taps on the menu's own objects ------------------------------------------------------------

void MenuManager::Update() {
  // No taps while a page slides in, nor before the menu has read the stored state.
  if (!act || TransitionIncoming) return;
  const int n = Input::touchCount();
  for (int i = 0; i < n; ++i) {
    Touch t = Input::GetTouch(i);
    // A tap counts when the finger is lifted. act was tested before the loop, so several fingers
    // lifted in the same frame are all handled.
    if (t.phase != TouchPhase::Ended) continue;
    HandleMenuTap(t.position.x, t.position.y, 0);
    PauseTaps();
  }
}

// Turns the screen point into a world point, takes the collider found there and acts on its
// object's name. A tap with no camera or no collider does nothing.
void MenuManager::HandleMenuTap(float x, float y, float z) {
  Camera* cam = Camera::main();
  if (!cam) return;
  const Vec3 w = cam->ScreenToWorldPoint(Vec3{x, y, z});
  Collider2D* hit = Physics2D::OverlapPoint(Vec2{w.x, w.y});
  if (!hit) return;
  // Objects are recognised by name alone, so renaming one in the scene means changing MenuTapNames
  // as well.
  const std::string& name = hit->gameObject()->name;
  namespace N = MenuTapNames;
  if (name == N::kHealthBar1 || name == N::kHealthBar2) {
    PauseTaps();
    Play(clickSound1);
    BarreDeVie = !BarreDeVie;
    // In survival this call sets the flag back to true, so the bar cannot be switched off there.
    SetHealthBar(BarreDeVie);
  }
  if (name == N::kAiLevel) {
    Play(clickSound1);
    // Runs through 1 to 9 and starts again at 1.
    AiLevel = AiLevel >= 9 ? 1 : AiLevel + 1;
  }
  if (name == N::kRandomSame) ToggleRandomSameWeapon();
  if (name == N::kLeftStick) ToggleLeftUser();
}

// --- page transitions and mode pages ---------------------------------------------------------

void MenuManager::SetTransition() {
  // Set before the delayed end is scheduled; from this moment Update, the side buttons, OpenMode
  // and Go turn requests away.
  TransitionIncoming = true;
  Show(Transition, true);
  Invoke("TransitionEnd", kMenu.transitionTime, [this] { TransitionEnd(); });
}

// Outside survival this changes the two pictures and leaves BarreDeVie to the caller. In survival
// it forces the flag on and hides the option's button.
void MenuManager::SetHealthBar(bool healthbar) {
  Show(CoeurActive, healthbar);
  Show(CoeurDesactive, !healthbar);
  if (Gmanaj && Gmanaj->Survival) {
    BarreDeVie = true;
    Show(CoeurBouton, false);
  }
}

// Panels rest at local x = 0 and arrive one after another, 0.1 seconds apart. Missing panels are
// skipped.
void MenuManager::SlideSides(bool left, bool right, float duration) {
  auto slide = [duration](GameObject* g, float delay) {
    if (g) Tween::MoveLocalX(g, 0, duration).SetDelay(delay).SetEase(Ease::OutBack);
  };
  if (left) {
    slide(weaponGchild, 0.1f);
    slide(skinGchild, 0.2f);
    slide(colorGchild, 0.3f);
    slide(colorAllGChild, 0.4f);
  }
  if (right) {
    slide(weaponDchild, 0.1f);
    slide(skinDchild, 0.2f);
    slide(colorDchild, 0.3f);
    slide(colorAllDChild, 0.4f);
  }
}

// The row gives the mode, the lowest level and whether the options panel closes first. A param of
// 0 resets the teams in the battles of modes kBattle1 and kBattle2; returnParam passes 1 to keep
// them.
void MenuManager::Player1Button(int param) { OpenMode({GameMode::kBattle1, 0, false}, param); }
void MenuManager::Player2Button(int param) { OpenMode({GameMode::kBattle2, 0, false}, param); }
void MenuManager::Player3Button(int param) { OpenMode({GameMode::kBattle3, 5, true}, param); }
void MenuManager::Player4Button(int param) { OpenMode({GameMode::kBattle4, 10, true}, param); }
void MenuManager::SurvivalButton(int param) { OpenMode({GameMode::kSurvival, 0, true}, param); }
void MenuManager::miniGames(int param) { OpenMode({GameMode::kMiniGame, 0, true}, param); }
void MenuManager::boggle(int param) { OpenMode({GameMode::kTower, 15, true}, param); }

void MenuManager::OpenMode(const ModeRow& row, int param) {
  const int mode = row.mode;
  if (row.optionsFirst) Show(OptionPannel, false);
  // Nothing but the options panel has been touched so far, so a refused press leaves the current
  // page and the GameManager as they were.
  if (TransitionIncoming || !Gmanaj) return;
  GameManager& gm = *Gmanaj;
  // The tower's gate is its lock image, shown below level 15.
  const bool locked = mode == GameMode::kTower ? (LocksLevel[3] && LocksLevel[3]->activeSelf())
                                               : gm.level < row.minLevel;
  if (locked) {
    PlayWrong();
    return;
  }
  if (mode == GameMode::kMiniGame) {
    // Saved once: entering again (from the parameters page) must not save the lent weapons.
    if (savedWeap.empty()) savedWeap = {gm.weaponB, gm.weaponR};
    // The player's own pair is already in savedWeap. TransfertData stores that pair, and
    // homeButton puts it back.
    gm.weaponB = gm.weaponR = kMenu.miniGameWeapon;
    if (selectObject) {
      selectObject->InstanteWeaponBlue();
      selectObject->InstanteWeaponRed();
    }
    if (!MiniGamesIcon.empty()) Show(MiniGamesIcon[0], true);
  }
  const bool teams = mode == GameMode::kBattle3 || mode == GameMode::kBattle4;
  Show(TeamOptionGauche, teams);
  Show(TeamOptionDroite, teams);
  Show(Dropdowns[0], true);
  Show(Dropdowns[1], true);
  Page = 0;
  PauseTaps();
  // Survival opens at arena -1 each time, also on the way back from the parameters page.
  if (mode == GameMode::kSurvival) mapSurvival = -1;
  SetTransition();
  Play(ButtonPress1);
  Show(home, true);
  Show(Parameter, true);
  if (screenMapSelect && mode != GameMode::kMiniGame)
    Tween::MoveLocalY(screenMapSelect, 10.4f, 0.62f).SetEase(Ease::OutBack);
  if (GameMode::IsBattle(mode)) {
    SlideSides(true, true, 0.5f);
  } else if (mode == GameMode::kMiniGame) {
    // The left side, but both weapon panels, quickly.
    for (auto [g, delay] : {std::pair{skinGchild, 0.2f}, std::pair{colorGchild, 0.3f}, std::pair{colorAllGChild, 0.4f}})
      if (g) Tween::MoveLocalX(g, 0, 0.5f).SetDelay(delay).SetEase(Ease::OutBack);
    for (GameObject* g : {weaponGchild, weaponDchild})
      if (g) Tween::MoveLocalX(g, 0, 0.1f).SetDelay(0.1f).SetEase(Ease::OutBack);
  } else {
    SlideSides(true, false, 0.5f);
  }
  if (boutonGo) Tween::Scale(boutonGo, Vec3{1, 1, 1}, 0.5f).SetDelay(0.5f).SetEase(Ease::OutBack);
  // Has to precede SetHealthBar and SetMap below, which both read gm.Survival to choose what they
  // show.
  gm.Survival = mode == GameMode::kSurvival;
  if (mode == GameMode::kSurvival) {
    BarreDeVie = true;
    gm.RandomSameWeapon = false;
  }
  for (GameObject* g : MainPage) Show(g, false);
  Show(home, true);
  Show(Parameter, true);
  Show(MapModeSelection, true);
  // Depends on the order of the mode numbers: those up to kSurvival get the arena picker, and
  // SetMap further down uses the same test.
  Show(MapModeSelection_2, mode <= GameMode::kSurvival);
  Show(tourBtn, mode == GameMode::kTower);
  if (GameMode::IsBattle(mode)) {
    Show(Weapon1Button, true);
    Show(Weapon2Button, true);
  }
  Show(LeftUserButton, mode == GameMode::kBattle1 || mode == GameMode::kMiniGame || mode == GameMode::kTower);
  // The health-bar option's button is a tapped object of the world, shown with the page.
  Show(CoeurBouton, true);
  // Must follow the line that shows CoeurBouton, because in survival this call hides that button
  // again.
  SetHealthBar(BarreDeVie);
  if (mode <= GameMode::kSurvival) SetMap(mapBattle, 0);
  else if (mode == GameMode::kTower) tourChange(0);
  Show(AiLevelButton, false);
  for (GameObject* g : SoundButton) Show(g, false);
  gm.TwoPlayerSurvival = false;

  auto& T = gm.TypePl;
  auto& R = gm.TeamPl;
  // gm.Mode still names the previous mode here. The cases below compare it with their own mode, so
  // that reopening the same mode keeps the places already chosen.
  const int before = gm.Mode;
  // Keeps a bot of any strength and replaces everything else, empty places included. In kBattle1 a
  // hard bot at place 1 stays, while a person there becomes an easy bot.
  auto personUnlessBot = [](int& t, int person) {
    if (!IsBot(t)) t = person;
  };
  switch (mode) {
    case GameMode::kBattle1:
      personUnlessBot(T[0], PlaceType::kPerson);
      personUnlessBot(T[1], PlaceType::kBotEasy);
      T[2] = T[3] = PlaceType::kEmpty;
      // Two opposing teams are needed because CanStartMatch refuses a battle in which all places
      // share one team.
      if (param == 0) R[0] = 0, R[1] = 1;
      break;
    case GameMode::kBattle2:
      if (before != GameMode::kBattle2) T[0] = T[1] = PlaceType::kPerson;
      T[2] = T[3] = PlaceType::kEmpty;
      if (param == 0) R[0] = 0, R[1] = 1;
      break;
    case GameMode::kBattle3:
      personUnlessBot(T[0], PlaceType::kPerson);
      personUnlessBot(T[1], PlaceType::kPerson);
      personUnlessBot(T[2], PlaceType::kBotEasy);
      T[3] = PlaceType::kEmpty;
      break;
    case GameMode::kBattle4:
      personUnlessBot(T[0], PlaceType::kPerson);
      personUnlessBot(T[1], PlaceType::kPerson);
      personUnlessBot(T[2], PlaceType::kBotEasy);
      personUnlessBot(T[3], PlaceType::kBotEasy);
      break;
    case GameMode::kSurvival:
      if (before != GameMode::kSurvival) {
        T = {PlaceType::kPerson, PlaceType::kEmpty, PlaceType::kEmpty, PlaceType::kEmpty};
        // A single team is enough here, since CanStartMatch does not ask for different teams in
        // survival.
        R[0] = R[1] = 0;
      }
      break;
    case GameMode::kMiniGame:
      if (before != GameMode::kMiniGame) T = {PlaceType::kPerson, PlaceType::kPerson, PlaceType::kEmpty, PlaceType::kEmpty};
      R[0] = 0, R[1] = 1;
      break;
    case GameMode::kTower:
      if (before != GameMode::kTower) T = {PlaceType::kPerson, PlaceType::kEmpty, PlaceType::kEmpty, PlaceType::kEmpty};
      R[0] = R[1] = 0;
      break;
    default:
      break;
  }
  // Option i of the list stands for place type i - 1, so the order of playerOption has to follow
  // the type numbers.
  if (DropDownGauche) DropDownGauche->SetValue(T[0] + 1);
  if (DropDownDroite) DropDownDroite->SetValue(T[1] + 1);
  gm.Mode = mode;
  Show(SwitckStick, teams);
  if (teams) IconSwitchButton();
  Show(Background[0], false);
  Show(Background[1], false);
  Show(Background[2], true);
  if (mode == GameMode::kSurvival) {
    Show(Weapon1Button, true);
    Show(Weapon2Button, true);
  }
  if (mode == GameMode::kMiniGame) {
    // The weapon previews are made fully transparent instead of being deactivated, so the objects
    // stay active.
    for (SpriteRenderer* s : weapSp)
      if (s) s->color = Color(0, 0, 0, 0);
    for (Text* t : weapTxt)
      if (t) t->color = Color(0, 0, 0, 0);
    for (Image* im : weapIm)
      if (im) im->color = Color(0, 0, 0, 0);
    // Without unlocks, or with an empty list, the mini-game counts as locked.
    Show(MiniGameLock, !(unlocks && !unlocks->miniGame.empty() && unlocks->miniGame[0]));
  }
  // Modes without optionsFirst close the panel here, at the very end, so a refused press leaves it
  // open.
  if (!row.optionsFirst) Show(OptionPannel, false);
}

// --- the start of a match ----------------------------------------------------------------------

bool MenuManager::ModeBuilt(int mode) const {
  // Survival arenas -1, -2 and -3 use entries 0, 1 and 2 of the prefab table. Requiring -1 or less
  // keeps 0 out, which abs would turn into entry 1.
  if (mode == GameMode::kSurvival) {
    const int i = std::abs(mapSurvival + 1);
    return mapSurvival <= -1 && i < static_cast<int>(kSurvivalMapPrefabs.size()) &&
           PrefabExists(kSurvivalMapPrefabs[static_cast<size_t>(i)]);
  }
  if (mode == GameMode::kMiniGame) return PrefabExists(kFootballMapPrefab);
  return GameManager::IsPlayableMode(mode);
}

// More than a test: it also writes TwoPlayerSurvival and, for the tower, b1. It runs when Go is
// pressed and again after the wait, so those values match the final choice.
bool MenuManager::CanStartMatch() {
  if (!Gmanaj) return false;
  GameManager& gm = *Gmanaj;
  int n = 0, t0 = -1;
  bool differ = false;
  // Counts the occupied places and compares each team with that of the first one. A person in team
  // 0 against a bot in team 1 gives n = 2 and differ = true; both in team 0 leaves differ false.
  for (size_t i = 0; i < 4; ++i) {
    if (gm.TypePl[i] == PlaceType::kEmpty) continue;
    ++n;
    if (t0 < 0) t0 = gm.TeamPl[i];
    else if (gm.TeamPl[i] != t0) differ = true;
  }
  gm.TwoPlayerSurvival = gm.Survival && n == 2;
  bool ok = n > 0 && (differ || gm.Survival);
  // The random arena needs something to draw from: at least one arena in the pool or one saved
  // level.
  if (mapBattle == ArenaNumber::kRandom)
    ok = ok && ((unlocks ? unlocks->PoolCount() : 0) + static_cast<int>(saveMaps.size()) != 0);
  if (gm.Survival) {
    // An unknown survival arena is not owned.
    ok = ok && unlocks && unlocks->OwnsSurvival(mapSurvival);
  } else if (unlocks) {
    ok = ok && !unlocks->IsMapLocked(mapBattle);
  }
  // The tower ignores the arena and team tests and asks just for an occupied place. Group 1 gives
  // 0 and group 3 gives 3 * 5 - 5 = 10.
  if (gm.Mode == GameMode::kTower) {
    gm.b1 = towerLevel * 5 - 5;
    return n > 0;
  }
  return ok;
}

void MenuManager::Go() {
  // One start at a time; none while a page slides in.
  if (startPending_ || TransitionIncoming || !Gmanaj) return;
  if (!ModeBuilt(Gmanaj->Mode)) {
    Log::Info("MenuManager: mode ", Gmanaj->Mode, " cannot be played yet");
    PlayWrong();
    return;
  }
  if (!CanStartMatch()) return;
  // Blocks further presses during the wait. A refusal in StartMatchLater clears it; after a
  // successful start it stays set, as the scene is about to change.
  startPending_ = true;
  Invoke("StartMatchLater", kMenu.startWait, [this] { StartMatchLater(); });
  if (goTranzImage) Tween::Scale(goTranzImage, Vec3{1.4f, 1.4f, 1.4f}, 0.5f).SetEase(Ease::OutCubic);
  Play(ButtonPress3);
}

void MenuManager::StartMatchLater() {
  Show(blackCubeImage, true);
  if (unlocks) {
    unlocks->SaveSkin(StoreWrite::kAutomatic);
    unlocks->SaveWeapon(StoreWrite::kAutomatic);
  }
  // Checked again because the player can still change the page during the wait. A true result also
  // proves that Gmanaj is set, which the lines below rely on.
  if (!CanStartMatch() || TransitionIncoming) {
    // Refused after the wait: back to the page, not a black screen.
    PlayWrong();
    Show(blackCubeImage, false);
    if (goTranzImage) Tween::Scale(goTranzImage, Vec3{0, 0, 0}, 0.2f);
    startPending_ = false;
    return;
  }
  Play(ButtonPress1, Gmanaj->VolumeSoundEffect);
  // These two arenas are played with the health bar on. The flag has to be set before
  // TransfertData copies it.
  if (mapBattle == 22 || mapBattle == 39) BarreDeVie = true;
  TransfertData();
  Show(TransitionScene, true);
  StartGameInit();
  Invoke("ChangeScene", kMenu.sceneChangeDelay, [this] { ChangeScene(); });
}

void MenuManager::StartGameInit() { Log::Debug("MenuManager: match ", Gmanaj ? Gmanaj->Mode : 0, " starting"); }

void MenuManager::ChangeScene() { Engine::Get().LoadScene(1); }

// The reverse of the copying in takeData, followed by a save. A new menu field that should outlast
// the scene needs a line in both.
void MenuManager::TransfertData() {
  if (!Gmanaj) return;
  GameManager& gm = *Gmanaj;
  gm.color1 = color_1;
  gm.color2 = color_2;
  gm.color3 = color_3;
  gm.color4 = color_4;
  gm.Outline1 = outline1;
  gm.Outline2 = outline2;
  gm.Outline3 = outline3;
  gm.Outline4 = outline4;
  gm.VolumeMusic = VolumeMusic;
  gm.VolumeSoundEffect = VolumeSoundEffect;
  gm.HealthBar = BarreDeVie;
  gm.LeftUser = LeftUser;
  gm.map = mapBattle;
  gm.mapSurvival = mapSurvival;
  // savedWeap holds two entries after the mini-game page was opened and is otherwise empty.
  if (savedWeap.size() == 2) {
    // The store keeps the player's own weapons, not the ones the mini-games lend.
    const int lentB = gm.weaponB, lentR = gm.weaponR;
    gm.weaponB = savedWeap[0];
    gm.weaponR = savedWeap[1];
    gm.SaveParam();
    // The lent weapons return after the save, because the match about to start still has to use
    // them.
    gm.weaponB = lentB;
    gm.weaponR = lentR;
  } else {
    gm.SaveParam();
  }
}

// --- parameters page, home, editor -------------------------------------------------------------

void MenuManager::Param() {
  // Hides both sides and the page's controls behind the parameters panel. gm.Mode is left alone,
  // and returnParam uses it to find the way back.
  Page = 0;
  for (GameObject* g : {PLayer1Selection, PLayer2Selection, MapModeSelection, MapModeSelection_2, home, CoeurBouton})
    Show(g, false);
  Show(ReturnPar, true);
  Show(Parameter, false);
  Show(ParamPanel, true);
  Show(Dropdowns[0], false);
  Show(Dropdowns[1], false);
  Play(ButtonPress6);
  for (GameObject* g : {Weapon1Button, Skin1Button, Color1Button, Part1Button, Weapon2Button, Skin2Button,
                        Color2Button, Part2Button})
    Show(g, false);
  if (textsNone[0]) Show(textsNone[0]->gameObject(), false);
  if (textsNone[2]) Show(textsNone[2]->gameObject(), false);
  Show(tourBtn, false);
}

void MenuManager::returnParam() {
  Page = 0;
  Show(MapModeSelection, true);
  Show(MapModeSelection_2, true);
  Show(PLayer1Selection, false);
  Show(PLayer2Selection, false);
  Show(home, true);
  Show(ReturnPar, false);
  Show(Parameter, true);
  Show(ParamPanel, false);
  if (Gmanaj) Gmanaj->SaveParam();
  Play(ButtonPress6);
  for (GameObject* g : {Weapon1Button, Skin1Button, Color1Button, Part1Button, Weapon2Button, Skin2Button,
                        Color2Button, Part2Button})
    Show(g, false);
  if (textsNone[0]) Show(textsNone[0]->gameObject(), true);
  if (textsNone[2]) Show(textsNone[2]->gameObject(), true);
  for (Dropdown* dd : {DropDownGauche, DropDownDroite}) {
    if (!dd) continue;
    // The lists are rebuilt before the mode reopens, because OpenMode then selects an entry by its
    // index.
    dd->ClearOptions();
    dd->AddOptions(playerOption);
  }
  // Reopens the page through the normal mode button. The mode has not changed, so OpenMode keeps
  // the chosen bots.
  switch (Gmanaj ? Gmanaj->Mode : 0) {
    case GameMode::kBattle1: Player1Button(1); break;
    case GameMode::kBattle2: Player2Button(1); break;
    case GameMode::kBattle3: Player3Button(1); break;
    case GameMode::kBattle4: Player4Button(1); break;
    case GameMode::kSurvival: SurvivalButton(1); break;
    case GameMode::kMiniGame: miniGames(1); break;
    case GameMode::kTower: boggle(1); break;
    default: break;
  }
  // Has to come after the reopening, since OpenMode sets Page to 0.
  Page = 1;
  SwitchPlayer();
}

void MenuManager::homeButton() {
  Play(ButtonPress6);
  if (!Gmanaj) return;
  if (!TransitionIncoming) {
    Show(home, false);
    Show(Parameter, false);
    // Cleared before the state is handed over, so that the menu does not come back up in survival.
    Gmanaj->Survival = false;
    TransfertData();
    Engine::Get().LoadScene(0);
  }
  Gmanaj->TwoPlayerSurvival = false;
  // Done after TransfertData, which needs savedWeap to store the player's own pair. Emptying the
  // list afterwards lets the next visit to the mini-games save a fresh pair.
  if (savedWeap.size() == 2) {
    Gmanaj->weaponB = savedWeap[0];
    Gmanaj->weaponR = savedWeap[1];
  }
  savedWeap.clear();
}

void MenuManager::mapEdit() {
  if (!Gmanaj) return;
  // Tested before anything is changed, so without the editor scene the menu stays exactly as it
  // was.
  if (!Engine::HasScene(2)) {
    Log::Info("MenuManager: the level editor is not built yet");
    PlayWrong();
    return;
  }
  Show(OptionPannel, false);
  // Cleared before SetHealthBar, which would otherwise take its survival branch and hide the
  // option's button.
  Gmanaj->Survival = false;
  SetHealthBar(true);
  LeftUser = false;
  TransfertData();
  Engine::Get().LoadScene(2);
  // Set after TransfertData, so the save made there still runs under the previous mode.
  Gmanaj->Mode = GameMode::kEditor;
}

}  // namespace game
