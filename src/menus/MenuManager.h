#pragma once
// The menu scene's controller: the main page with the mode buttons, the mode pages with the four
// places, the arena and the options, the start of a match and the way back. Its operations are
// spread over MenuManager.cpp (start-up, pages, start of a match), MenuPlaces.cpp (place types,
// teams, page switch), MenuArena.cpp (arena choice) and MenuSide.cpp (counters, consent).
#include <array>
#include <string>
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
struct AudioClip;
class Dropdown;
class Image;
class Slider;
class Text;
class SpriteRenderer;
}  // namespace eng

namespace game {

class GameManager;
class MenuSelect;
class Unlockables;

struct MenuTuning {
  float takeDataDelay = 0.1f;    // s after the opening
  float firstActivate = 0.7f;    // s before the first tap is taken
  float tapPause = 0.2f;         // s without taps after one
  float transitionTime = 0.5f;   // s of a page transition
  float startWait = 0.5f;        // s between Go and the hand-off
  float sceneChangeDelay = 0.4f; // s between the hand-off and the match scene
  float setRandButtonDelay = 0.03f;
  int mapPrice = 150;            // coins
  int miniGameWeapon = 11;       // both places of the mini-games
};
inline constexpr MenuTuning kMenu{};

/// Texts of the menu.
namespace MenuTexts {
inline const std::vector<std::string> kPlayerOption{"Empty", "Player", "Bot 1", "Bot 2", "Bot 3"};
inline const std::vector<std::string> kCpuOption{"Empty", "Bot 1", "Bot 2", "Bot 3"};
inline constexpr const char* kEmptyLeft0 = "Add a fighter";
inline constexpr const char* kEmptyRight0 = "Add a fighter";
inline constexpr const char* kEmptyLeft1 = "Add a third fighter";
inline constexpr const char* kEmptyRight1 = "Add a fourth fighter";
inline constexpr const char* kBlank = "";
inline constexpr const char* kTowerPrefix = "Group ";
}  // namespace MenuTexts

/// Names of the menu's tapped scene objects (not interface controls).
namespace MenuTapNames {
inline constexpr const char* kHealthBar1 = "HealthBarButton";
inline constexpr const char* kHealthBar2 = "HealthBarIcon";
inline constexpr const char* kAiLevel = "AiLevelButton";
inline constexpr const char* kRandomSame = "RandomSameButton";
inline constexpr const char* kLeftStick = "LeftStickButton";
}  // namespace MenuTapNames

class MenuManager : public Component {
 public:
  MenuManager() { ini = true; }

  // --- state --------------------------------------------------------------------------------
  GameManager* Gmanaj = nullptr;
  Unlockables* unlocks = nullptr;
  bool ini = false;
  bool act = false;
  /// Set until the stored state is read, and for the length of a page transition.
  bool TransitionIncoming = true;
  int Page = 0;
  int mapBattle = 0;
  int mapSurvival = -1;
  int towerLevel = 1;
  std::string color_1, color_2, color_3, color_4;
  int outline1 = 1, outline2 = 1, outline3 = 1, outline4 = 1;
  float VolumeMusic = 0.1f, VolumeSoundEffect = 0.125f;
  bool BarreDeVie = false;
  bool LeftUser = false;
  int AiLevel = 1;
  std::vector<int> savedWeap;
  std::vector<std::string> saveMaps;
  int expNextLevel = 0, expNextLevelTot = 0, expLastLevelTot = 0;

  // --- sound ----------------------------------------------------------------------------------
  AudioSource* soundEffect = nullptr;
  AudioSource* source = nullptr;  // the music
  const AudioClip* clickSound1 = nullptr;
  const AudioClip* ButtonPress1 = nullptr;
  const AudioClip* ButtonPress3 = nullptr;
  const AudioClip* ButtonPress6 = nullptr;
  const AudioClip* ButtonPress7 = nullptr;
  const AudioClip* wrongSound = nullptr;
  const AudioClip* Coin = nullptr;

  // --- pages ------------------------------------------------------------------------------------
  std::vector<GameObject*> MainPage;
  GameObject *MapModeSelection = nullptr, *MapModeSelection_2 = nullptr;
  GameObject *PLayer1Selection = nullptr, *PLayer2Selection = nullptr;
  GameObject *home = nullptr, *Parameter = nullptr, *ReturnPar = nullptr, *ParamPanel = nullptr;
  GameObject* OptionPannel = nullptr;
  GameObject *Transition = nullptr, *TransitionScene = nullptr;
  GameObject *goTranzImage = nullptr, *blackCubeImage = nullptr, *boutonGo = nullptr;
  GameObject* screenMapSelect = nullptr;
  GameObject *weaponGchild = nullptr, *weaponDchild = nullptr, *skinGchild = nullptr, *skinDchild = nullptr,
             *colorGchild = nullptr, *colorDchild = nullptr, *colorAllGChild = nullptr, *colorAllDChild = nullptr;
  std::array<GameObject*, 3> Background{};
  std::array<GameObject*, 4> LocksLevel{};
  GameObject *player4But = nullptr, *modeBut = nullptr;
  std::vector<GameObject*> UnlockLevel8;
  GameObject *TeamOptionGauche = nullptr, *TeamOptionDroite = nullptr;
  std::array<GameObject*, 2> Dropdowns{};
  GameObject *LeftUserButton = nullptr, *AiLevelButton = nullptr;
  std::array<GameObject*, 2> SoundButton{};
  GameObject* tourBtn = nullptr;
  std::vector<GameObject*> MiniGamesIcon;
  GameObject* MiniGameLock = nullptr;
  std::vector<SpriteRenderer*> weapSp;
  std::vector<Text*> weapTxt;
  std::vector<Image*> weapIm;
  Image* LevelBar = nullptr;
  std::array<Text*, 2> LevelAff{};
  GameObject *CoeurActive = nullptr, *CoeurDesactive = nullptr, *CoeurBouton = nullptr;

  // --- places (MenuPlaces.cpp) -----------------------------------------------------------------
  Dropdown *DropDownGauche = nullptr, *DropDownDroite = nullptr;
  std::vector<std::string> playerOption = MenuTexts::kPlayerOption;
  std::vector<std::string> cpuOption = MenuTexts::kCpuOption;
  std::array<Text*, 4> textsNone{};
  GameObject *Color1Button = nullptr, *Skin1Button = nullptr, *Weapon1Button = nullptr, *Part1Button = nullptr;
  GameObject *Color2Button = nullptr, *Skin2Button = nullptr, *Weapon2Button = nullptr, *Part2Button = nullptr;
  GameObject *addPlayerGauche = nullptr, *addPlayerDroite = nullptr;
  Text *textGauche = nullptr, *textDroite = nullptr;
  std::array<Image*, 4> imageTeamGauche{}, imageTeamDroite{};
  std::array<GameObject*, 4> TeamToggleGauche{}, TeamToggleDroite{};
  GameObject* SwitckStick = nullptr;
  std::array<GameObject*, 2> IconSwitch{};
  std::array<GameObject*, 2> LeftUserAffichage{};
  GameObject* RandSameButton = nullptr;
  std::array<GameObject*, 2> RandSameAffichage{};

  // --- arena (MenuArena.cpp) -------------------------------------------------------------------
  std::array<Text*, 2> MapEdit{};
  GameObject *buyMapButton = nullptr, *dice = nullptr, *mapRandButton = nullptr;
  GameObject *toggleCheck = nullptr, *toggleCheckBan = nullptr, *randomTxt = nullptr;
  std::array<GameObject*, 2> ArrowMap{};
  Text* tourTxt = nullptr;
  std::array<GameObject*, 2> tourArrow{};

  // --- dressing of the places (MenuDressing.cpp) ------------------------------------------------
  MenuSelect* selectObject = nullptr;
  const AudioClip* ButtonPress2 = nullptr;
  const AudioClip* ButtonPress5 = nullptr;
  GameObject *outlineBleu = nullptr, *outlineRouge = nullptr;
  std::vector<Image*> spritePerso1, spritePerso2;  // body sprites of the left and right figure
  bool OnlyBlue = false, OnlyRed = false, OnlyGreen = false, OnlyPurple = false, OnlyAll = true;
  std::vector<Image*> AllColorButton1, AllColorButton2;
  Image *IconButton = nullptr, *IconButtons = nullptr, *Icon2Button = nullptr, *Icon2Buttons = nullptr;
  Text *WeaponBlueText = nullptr, *WeaponRedText = nullptr;
  GameObject *Items = nullptr, *Items1 = nullptr;  // the right and the left list
  std::vector<GameObject*> weaponR, skinR, weaponB, skinB;
  std::array<GameObject*, 2> randomOption{};
  Text *textTitleGauche = nullptr, *textTitleDroite = nullptr;
  std::vector<Text*> TextIconsGauche, TextIconsDroite;
  std::vector<std::string> weaponName, skinName, colorName;
  GameObject *OutlineButton1 = nullptr, *OutlineButton2 = nullptr;

  // --- counters, exchange, volumes, panels, popups and consent (MenuSide.cpp) ----------------------
  std::vector<Text*> CoinAff, coinAffT, moaiCoinAffT;
  GameObject* gdprAff = nullptr;  // the consent panel
  Slider *musicBar = nullptr, *seBar = nullptr;
  Image *MusicImage = nullptr, *SFImage = nullptr;
  GameObject* ParamMusic = nullptr;  // the audio panel
  GameObject* SoundIcon = nullptr;   // shown when the audio panel closes
  float memoSlide = 0;
  std::array<GameObject*, 2> optionButton{};  // 0 shown while the options panel is open, 1 while closed
  GameObject* QuitWindow = nullptr;
  const AudioClip* Bip1 = nullptr;
  const AudioClip* Bip2 = nullptr;
  /// A social popup: its dark back image, the popup and the guard shown while it is closed.
  struct Popup {
    GameObject *back = nullptr, *popup = nullptr, *guard = nullptr;
  };
  enum PopupId { kTiktok, kDiscord, kAnnouncement, kYoutube, kInstagram, kTwitter, kPopupCount };
  std::array<Popup, kPopupCount> popups{};

  // --- start-up, taps, pages, start of a match (MenuManager.cpp) --------------------------------
  void Start() override;
  void Update() override;
  void activate() { act = true; }
  void takeData();
  void HandleMenuTap(float x, float y, float z);
  void SetTransition();
  void TransitionEnd() { TransitionIncoming = false; }
  void Player1Button(int param);
  void Player2Button(int param);
  void Player3Button(int param);
  void Player4Button(int param);
  void SurvivalButton(int param);
  void miniGames(int param);
  void boggle(int param);
  void SetHealthBar(bool healthbar);
  void levelCalc();
  void ShowLevel8Unlocks(int level);
  void Go();
  bool CanStartMatch();
  void StartGameInit();
  void ChangeScene();
  void TransfertData();
  void Param();
  void returnParam();
  void homeButton();
  void mapEdit();
  void SetText() {}
  /// A start is waiting for its hand-off or its scene.
  bool startPending() const { return startPending_; }
  /// The game mode can be played here (its scene and maps exist).
  bool ModeBuilt(int mode) const;

  // --- places (MenuPlaces.cpp) --------------------------------------------------------------------
  void OnLeftDropdownChanged(int value);
  void OnRightDropdownChanged(int value);
  void ApplyLeftPlayerType(Dropdown* dropdown);
  void ApplyRightPlayerType(Dropdown* dropdown);
  void setTeamButtonGauche(int num);
  void setTeamButtonDroite(int num);
  static Color teamCol(int num);
  void SwitchPlayer();
  void IconSwitchButton();
  void ToggleLeftUser();
  void SetLeftOption(bool leftUser);
  void ToggleRandomSameWeapon();
  void SetRandomSameWeapon(bool flag);
  void setRandButton();
  void AddPlayer(int side);
  void ActivateIconsGauche(bool state);
  void ActivateIconsDroite(bool state);
  void SwitchSelectIconGauche(bool state);
  void SwitchSelectIconDroite(bool state);
  /// Dropdown value shown for a place type on a page, and back.
  static int DropdownValueOf(int type, int page);
  static int TypeOfDropdownValue(int value, int page);

  // --- arena (MenuArena.cpp) ----------------------------------------------------------------------
  void mapMinus();
  void mapPlus();
  void SetMap(int NumMap, int ModeSurvie);
  void getRandomMap(int flag);
  void setRandMap();
  void buyMap();
  void tourChange(int num);
  void SetArrowMap(bool state);
  /// Font size of a saved level's name on the arena labels.
  static int LevelNameFontSize(const std::string& name);

  // --- dressing of the places (MenuDressing.cpp) -------------------------------------------------------
  void SetWeapon(int place, int n);
  void SetSkin(int place, int n);
  void Outlined(int place);
  void SetOutline(int place, int outline = 0);
  void SetAllColor1();
  void SetAllColor2();
  void SetAllColor3();
  void SetAllColor4();
  Color AssignALLColor(char code, int place);
  void InitImages();
  void setcolorIcon(char code, int place);
  void SetNameIconGauche(int type);
  void SetNameIconDroite(int type);
  /// Opens a side's list: 0 colours, 1 weapons, 2 accessories.
  void OpenListDroite(int mode);
  void OpenListGauche(int mode);
  /// The four buttons and the outline button of a side (right = true for the right side).
  void WeaponButton(bool right);
  void SkinButton(bool right);
  void ColorAllButton(bool right);
  void PartColorButton(bool right);
  void OutlineButton(bool right);
  /// The place a side shows on the current page (-1 on another page).
  int PlaceOfSide(bool right) const;
  /// Label and font size of a weapon number (a fallback outside 0..45).
  static std::string WeaponLabel(int n);
  static int WeaponFontSize(int n);

  // --- counters, exchange, volumes, panels, popups and consent (MenuSide.cpp) -----------------------
  void showGold();
  void showMoaiGold();
  /// 100 of the second currency into 29 coins; nothing below 100.
  void swapFree();
  /// Asks for a rewarded video for one of the menu's rewards (-4 .. -1), while it is on offer.
  void showVideoOtherOption(int opt);
  /// The rewards of those videos.
  void swapWithAds();
  void ExpPerMatchButton();
  void CoinPerMatchButton();
  void buyMiniGamesWithAds();
  /// The first mini-game for 250 coins, once.
  void buyMiniGames();
  void OnMusicSlider(float v) { SetMusicVolume(v); }
  void OnEffectsSlider(float v) { SetEffectsVolume(v); }
  void SetMusicVolume(float v);
  void SetEffectsVolume(float v);
  void audioSettings();
  void removeAudioSettings();
  void Option();
  void ShowSettingsPannel();
  void HideSettingsPannel();
  void quitButton();
  void ShowQuitWindow();
  void CancelQuit();
  void AcceptQuit();
  void ShowPopup(PopupId id);
  void HidePopup(PopupId id);
  void ShowTiktokPopup() { ShowPopup(kTiktok); }
  void HideTiktokPopup() { HidePopup(kTiktok); }
  void ShowDiscordPopup() { ShowPopup(kDiscord); }
  void HideDiscordPopup() { HidePopup(kDiscord); }
  void ShowAnnouncementPopup() { ShowPopup(kAnnouncement); }
  void HideAnnouncementPopup() { HidePopup(kAnnouncement); }
  void ShowYoutubePopup() { ShowPopup(kYoutube); }
  void HideYoutubePopup() { HidePopup(kYoutube); }
  void ShowInstagramPopup() { ShowPopup(kInstagram); }
  void HideInstagramPopup() { HidePopup(kInstagram); }
  void ShowTweeterPopup() { ShowPopup(kTwitter); }
  void HideTweeterPopup() { HidePopup(kTwitter); }
  void Youtube();
  void Twitter();
  void Insta();
  void Discord();
  void Tiktok();
  void Terms();
  void PrivacyPolicies();
  /// The options panel's consent button: the panel again, to answer anew.
  void PrivacyButton();
  void AcceptGDPR() { GdprAccept(); }
  void RefuseGDPR() { GdprRefuse(); }
  /// Shows the consent panel (the device language needs an answer first).
  void ShowGdpr();
  /// The panel's buttons: store the answer, then start the advertising service.
  void GdprAccept();
  void GdprRefuse();

 private:
  struct ModeRow;
  void OpenMode(const ModeRow& row, int param);
  void StartMatchLater();
  void PauseTaps();
  void Play(const AudioClip* clip, float scale = 1.f);
  void PlayWrong();
  void SlideSides(bool left, bool right, float duration);
  void SetLevelNames(const std::string& text);
  void ApplyStickButton();
  void SetEmptyText(bool left, int type);
  void Answer(bool accepted);
  void SetOptionButtons(bool panelShown);
  void SaveCounts();
  void SetAllColor(int place);
  void DressPlace(int place);
  bool& ColorAllFlag(int place);
  int& OutlineOf(int place);
  const std::string* ColorOf(int place) const;
  bool startPending_ = false;
};

}  // namespace game
