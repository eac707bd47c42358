/*
 * Builds the menu's side panels in code: timed rewards and token swaps, settings with audio, quit
 * and social popups, the rules page and the shop. BuildSidePanels is the entry and works on what
 * the caller has already put in the manager, such as the main page, the rules panel and the
 * mini-game lock; parts whose host is absent are skipped. Each builder creates controls, stores
 * their pointers in the manager or in a component it adds, and connects taps by lambdas. Those
 * lambdas hold raw pointers, so the manager and the components must outlive the buttons.
 */
#include "scenes/MenuSideScene.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "menus/MenuManager.h"
#include "menus/ParamManager.h"
#include "menus/RewardTimer.h"
#include "menus/SettingsPanels.h"
#include "menus/ShopMenu.h"

namespace game {

namespace {

// Colours and waiting times shared by the builders. The times are in milliseconds, the unit of
// msToWait.
struct SideSceneTuning {
  Color panel{0.16f, 0.22f, 0.38f, 0.97f};
  Color reward{0.95f, 0.75f, 0.15f, 1};
  Color swap{0.3f, 0.65f, 0.85f, 1};
  Color star{1, 0.95f, 0.4f, 1};
  Color dark{0, 0, 0, 0.6f};
  float rewardMs = 3'600'000.f;  // an hour between two rewards of a tier
  float swapMs = 1'800'000.f;    // half an hour between rewarded swaps
};
constexpr SideSceneTuning kSideScene{};

// Creates a button and connects its tap. An empty function is allowed and leaves the button
// without a listener.
Button* Btn(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos, const std::string& label,
            Color c, std::function<void()> onClick) {
  Button* b = Ui::CreateButton(s, name, parent, size, pos, label, c);
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return b;
}

// White text that ignores raycasts, so captions placed on buttons don't swallow the tap.
Text* Label(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos, const std::string& text,
            float fontSize) {
  Text* t = Ui::CreateText(s, name, parent, size, pos, text, fontSize, Color::white());
  t->raycastTarget = false;
  return t;
}

// Deactivates an object and returns the same pointer, so that a field can be filled and its object
// hidden in one expression.
GameObject* Hidden(GameObject* g) {
  g->SetActive(false);
  return g;
}

// A timed button: the hourglass at its left, the countdown under it, the stars around it.
template <class Tier>
Tier* TimedButton(Scene& s, RectTransform* parent, const char* name, Vec2 pos, const std::string& label,
                  Color c, float ms, std::function<void(Tier*)> click) {
  // Tier can be any component that has the fields set below and a starTable(). It is added to the
  // button's own object, so timer and button live and die together.
  Button* b = Ui::CreateButton(s, name, parent, {150, 44}, pos, label, c);
  auto* tier = b->gameObject()->AddComponent<Tier>();
  tier->ClickButton = b;
  tier->msToWait = ms;
  tier->Time = Label(s, "Time", b->rectTransform(), {150, 24}, {0, -32}, "", 18);
  // The button reaches 75 units to the left of its centre, so at -90 the 16-unit glass stands just
  // outside it. The vertical scale of 0.62 brings its 26 units down to about 16.
  Image* glass = Ui::CreateImage(s, "Sablier", b->rectTransform(), {16, 26}, {-90, 0}, Color(0.9f, 0.8f, 0.6f, 1));
  glass->raycastTarget = false;
  glass->transform()->SetLocalScale(Vec3{1, 0.62f, 1});
  tier->sablier = glass->gameObject();
  for (size_t i = 0; i < tier->starTable().size(); ++i) {
    // Spreads the stars evenly over a full turn (2 pi) on an ellipse 90 wide and 30 high from the
    // centre. With four stars they would lie at about (90, 0), (0, 30), (-90, 0) and (0, -30). An
    // empty table skips the loop, so nothing is divided by zero.
    const float a = 6.2832f * static_cast<float>(i) / static_cast<float>(tier->starTable().size());
    Image* st = Ui::CreateImage(s, "Star", b->rectTransform(), {60, 60}, {90 * std::cos(a), 30 * std::sin(a)},
                                kSideScene.star);
    st->shape = Image::Shape::Circle;
    st->raycastTarget = false;
    // The table's rest value is the starting scale. Stars are added in table order, so star i goes
    // with row i of starTable().
    st->transform()->SetLocalScale(Vec3{tier->starTable()[i].rest, tier->starTable()[i].rest, 0});
    tier->stars.push_back(st->gameObject());
  }
  // The tier pointer is captured with its exact type, so the click function can work on the timer
  // itself and not just on the button.
  b->onClick.AddListener([tier, click] { click(tier); });
  return tier;
}

// Two columns on the main page: coin rewards at x -520 and token swaps and bonuses at x 520. In
// both the buttons are 70 units apart, which leaves room for the countdown below a timed one.
void BuildRewards(Scene& s, RectTransform* page, MenuManager* m) {
  const auto& k = kSideScene;
  Label(s, "RewardsCaption", page, {200, 30}, {-520, 215}, "FREE COINS", 22);
  // Taking the base class lets this one lambda serve all four reward types, since a pointer to
  // each converts to RewardTimer*.
  auto tierClick = [](RewardTimer* t) { t->Click(); };
  TimedButton<TwentyFiveReward>(s, page, SideControls::kReward25, {-520, 170}, "+25 (AD)", k.reward, k.rewardMs, tierClick);
  TimedButton<FiftyReward>(s, page, SideControls::kReward50, {-520, 100}, "+50 (AD)", k.reward, k.rewardMs, tierClick);
  TimedButton<SeventyFiveReward>(s, page, SideControls::kReward75, {-520, 30}, "+75 (AD)", k.reward, k.rewardMs,
                                 tierClick);
  TimedButton<HundredReward>(s, page, SideControls::kReward100, {-520, -40}, "+100 (AD)", k.reward, k.rewardMs,
                             tierClick);
  Label(s, "SwapCaption", page, {200, 30}, {520, 215}, "100 TOKENS", 22);
  Btn(s, SideControls::kSwapFree, page, {150, 44}, {520, 170}, "= 29 COINS", k.swap, [m] { m->swapFree(); });
  // This timed button ignores its tier pointer and goes through the manager. The negative number
  // tells the video options apart: -1 is the coin bonus, -2 the XP bonus, -3 this swap and -4 the
  // mini-games, so the values must stay distinct and agree with showVideoOtherOption().
  TimedButton<TokenSwapTimer>(s, page, SideControls::kSwapAd, {520, 100}, "= 75 (AD)", k.swap, k.swapMs,
                              [m](TokenSwapTimer*) { m->showVideoOtherOption(-3); });
  Btn(s, SideControls::kExpBonus, page, {150, 44}, {520, 30}, "XP BONUS (AD)", k.swap,
      [m] { m->showVideoOtherOption(-2); });
  Btn(s, SideControls::kCoinBonus, page, {150, 44}, {520, -40}, "COIN BONUS (AD)", k.swap,
      [m] { m->showVideoOtherOption(-1); });
}

// A social popup with its link, its dark back and its guard.
void BuildPopup(Scene& s, RectTransform* root, MenuManager* m, MenuManager::PopupId id, const std::string& title,
                std::function<void()> link) {
  // The id is the index of the popup's slot in the manager. The title becomes part of the object
  // names, as in "TIKTOKBack" and "TIKTOKPopup", so two popups should not share one.
  MenuManager::Popup& p = m->popups[static_cast<size_t>(id)];
  Image* back = Ui::CreateImage(s, title + "Back", root, {0, 0}, {}, kSideScene.dark);
  // Stretching makes the back fill the root; the size of zero given at creation is not its final
  // extent.
  back->rectTransform()->SetStretch();
  p.back = Hidden(back->gameObject());
  Image* popup = Ui::CreateImage(s, title + "Popup", root, {420, 240}, {}, kSideScene.panel);
  // The popup starts at scale zero and stays active, while its back is deactivated. Code that
  // opens it must therefore raise the scale as well as show the back.
  popup->transform()->SetLocalScale(Vec3{0, 0, 0});
  Label(s, "Title", popup->rectTransform(), {400, 60}, {0, 70}, title, 32);
  // Without a link the popup has only its close button, as with the news.
  if (link) Btn(s, "Open", popup->rectTransform(), {160, 56}, {-90, -60}, "OPEN", kSideScene.swap, link);
  Btn(s, "Close", popup->rectTransform(), {160, 56}, {90, -60}, "CLOSE", Color(0.6f, 0.25f, 0.25f, 1),
      [m, id] { m->HidePopup(id); });
  p.popup = popup->gameObject();
  // An object with no graphic that the manager gets as the popup's guard; it is created active.
  p.guard = s.CreateGameObject(title + "Security", root->transform());
}

// Makes the sliding options panel with its two toggle buttons, then the audio panel, the quit
// window and the six popups. Panels and windows are stored hidden, ready for the manager or
// SettingsMenu to show.
void BuildSettings(Scene& s, RectTransform* root, MenuManager* m) {
  const auto& k = kSideScene;
  GameObject* anchorGo = s.CreateGameObject("SettingsAnchor", root->transform());
  auto* anchor = anchorGo->AddComponent<RectTransform>();
  anchor->SetAnchoredPosition({460, -20});
  // The x of 300 is relative to the anchor, which stands at 460 itself. Moving the anchor shifts
  // the panel without changing its local position.
  Image* panel = Ui::CreateImage(s, "OptionPannel", anchor, {170, 470}, {300, 0}, k.panel);
  auto* settings = panel->gameObject()->AddComponent<SettingsMenu>();
  settings->settingsPanel = panel->gameObject();
  // One line of the options panel: the control's name, its caption and what a tap does.
  struct Row {
    const char* name;
    const char* label;
    std::function<void()> click;
  };
  const Row rows[8] = {
      {SideControls::kAudio, "AUDIO", [m] { m->audioSettings(); }},
      {"TiktokButton", "TIKTOK", [m] { m->ShowTiktokPopup(); }},
      {"YoutubeButton", "YOUTUBE", [m] { m->ShowYoutubePopup(); }},
      {"DiscordButton", "DISCORD", [m] { m->ShowDiscordPopup(); }},
      {"InstagramButton", "INSTAGRAM", [m] { m->ShowInstagramPopup(); }},
      {"TwitterButton", "TWITTER", [m] { m->ShowTweeterPopup(); }},
      {SideControls::kPrivacy, "PRIVACY", [m] { m->PrivacyButton(); }},
      {SideControls::kExit, "EXIT", [m] { m->quitButton(); }},
  };
  // Rows go down by 55 units from 205 to -180, which keeps eight 46-unit buttons inside the
  // 470-unit panel. The row index is also the index in settings->buttons, so reordering the rows
  // reorders that array.
  for (size_t i = 0; i < 8; ++i) {
    Button* b = Btn(s, rows[i].name, panel->rectTransform(), {150, 46}, {0, 205 - 55.f * static_cast<float>(i)},
                    rows[i].label, Color(0.3f, 0.4f, 0.65f, 1), rows[i].click);
    // Buttons begin at scale zero, so showing the panel alone doesn't make them visible; their
    // scale has to be raised too.
    b->transform()->SetLocalScale(Vec3{0, 0, 0});
    settings->buttons[i] = b->gameObject();
  }
  m->OptionPannel = Hidden(panel->gameObject());
  Button* open = Btn(s, SideControls::kSettings, root, {70, 50}, {600, 250}, "...", k.panel,
                     [settings] { settings->ShowSettingsPanel(); });
  // Lies at the same spot as the open button, so only one of the two should be active at a time.
  // The menu starts closed, hence this one is hidden.
  Button* close = Btn(s, SideControls::kSettingsClose, root, {70, 50}, {600, 250}, "X", k.panel, [settings] {
    settings->HideSettingsPanel();
  });
  settings->settingsButton = open->gameObject();
  settings->croixButton = Hidden(close->gameObject());
  // The order is close first, open second; code that indexes this pair depends on it.
  m->optionButton = {close->gameObject(), open->gameObject()};

  // The audio panel.
  Image* audio = Ui::CreateImage(s, "ParamMusic", root, {520, 300}, {0, 0}, k.panel);
  Label(s, "Title", audio->rectTransform(), {500, 50}, {0, 110}, "AUDIO", 34);
  // Caption and height of each row. The loop treats index 0 as music and index 1 as effects, so
  // the order decides which slider reaches which handler.
  const std::pair<const char*, float> bars[2] = {{"MUSIC", 40}, {"EFFECTS", -40}};
  for (size_t i = 0; i < 2; ++i) {
    Label(s, "Caption", audio->rectTransform(), {140, 40}, {-170, bars[i].second}, bars[i].first, 24);
    Slider* sl = Ui::CreateSlider(s, i == 0 ? SideControls::kMusicSlider : SideControls::kEffectsSlider,
                                  audio->rectTransform(), {260, 30}, {40, bars[i].second});
    // The gauge stands right of the slider, whose track ends at 40 + 130 = 170, and begins at 185.
    // It ignores raycasts because it only displays the level.
    Image* gauge = Ui::CreateImage(s, "Gauge", audio->rectTransform(), {40, 30}, {205, bars[i].second},
                                   Color(0.3f, 0.9f, 0.4f, 1));
    gauge->raycastTarget = false;
    if (i == 0) {
      m->musicBar = sl, m->MusicImage = gauge;
      sl->onValueChanged.AddListener([m](float v) { m->OnMusicSlider(v); });
    } else {
      m->seBar = sl, m->SFImage = gauge;
      sl->onValueChanged.AddListener([m](float v) { m->OnEffectsSlider(v); });
    }
  }
  Btn(s, SideControls::kAudioClose, audio->rectTransform(), {140, 50}, {0, -110}, "CLOSE", Color(0.6f, 0.25f, 0.25f, 1),
      [m] { m->removeAudioSettings(); });
  m->ParamMusic = Hidden(audio->gameObject());
  m->SoundIcon = s.CreateGameObject("SoundShown", root->transform());

  // The quit popup.
  Image* quit = Ui::CreateImage(s, "QuitWindow", root, {480, 220}, {0, 0}, k.panel);
  Label(s, "Question", quit->rectTransform(), {460, 60}, {0, 50}, "Quit the game?", 34);
  Btn(s, SideControls::kQuitYes, quit->rectTransform(), {160, 56}, {-100, -50}, "QUIT", Color(0.6f, 0.25f, 0.25f, 1),
      [m] { m->AcceptQuit(); });
  Btn(s, SideControls::kQuitNo, quit->rectTransform(), {160, 56}, {100, -50}, "STAY", Color(0.2f, 0.75f, 0.3f, 1),
      [m] { m->CancelQuit(); });
  m->QuitWindow = Hidden(quit->gameObject());

  BuildPopup(s, root, m, MenuManager::kTiktok, "TIKTOK", [m] { m->Tiktok(); });
  BuildPopup(s, root, m, MenuManager::kDiscord, "DISCORD", [m] { m->Discord(); });
  // The news popup passes no link, so it can only be closed.
  BuildPopup(s, root, m, MenuManager::kAnnouncement, "NEWS", nullptr);
  BuildPopup(s, root, m, MenuManager::kYoutube, "YOUTUBE", [m] { m->Youtube(); });
  BuildPopup(s, root, m, MenuManager::kInstagram, "INSTAGRAM", [m] { m->Insta(); });
  BuildPopup(s, root, m, MenuManager::kTwitter, "TWITTER", [m] { m->Twitter(); });
}


// The rules page: three sliders with their values and gauges, four switches, the defaults.
void BuildRules(Scene& s, MenuManager* m) {
  // Without the rules panel there is no ParamManager either, so nothing below may run.
  if (!m->ParamPanel) return;
  auto* panel = m->ParamPanel->GetComponent<RectTransform>();
  auto* rules = m->ParamPanel->AddComponent<ParamManager>();
  rules->Menumanaj = m;
  rules->source = m->ParamPanel->AddComponent<AudioSource>();
  // The clip is read from the manager here, so the manager must have been given its click sound
  // before this call.
  rules->clickSound = m->clickSound1;
  // A row of the table holds addresses of the ParamManager's fields, so that a single loop can
  // create the controls and fill each field. The addresses are used only while this function runs.
  struct SliderRow {
    const char* name;
    const char* caption;
    float y;
    Scrollbar** bar;
    std::array<Text*, 2>* texts;
    Image** gauge;
    void (ParamManager::*set)(float);
  };
  const SliderRow sliders[3] = {
      {RulesControls::kDamageSlider, "DAMAGE", 90, &rules->DamMultbar, &rules->DamMult, &rules->DamBar,
       &ParamManager::SetDamageMultiplier},
      {RulesControls::kJumpTimeSlider, "JUMP TIME", 40, &rules->JumpTimebar, &rules->JumpTime, &rules->JumpTimeBar,
       &ParamManager::SetJumpTime},
      {RulesControls::kJumpForceSlider, "JUMP FORCE", -10, &rules->JumpForcebar, &rules->JumpForce,
       &rules->JumpForceBar, &ParamManager::SetJumpForce},
  };
  // Each row gets a caption, a thin gauge 20 units below the bar, the bar and two value texts.
  // Text 0 is the value and text 1 a half-transparent black copy moved by (2, -2), which looks
  // like a shadow. Both start blank, so whoever sets the value has to write the same text to both.
  for (const SliderRow& row : sliders) {
    Label(s, "Caption", panel, {160, 36}, {-250, row.y}, row.caption, 22);
    Image* gauge = Ui::CreateImage(s, "Gauge", panel, {260, 8}, {-20, row.y - 20}, Color(0.3f, 0.9f, 0.4f, 1));
    gauge->raycastTarget = false;
    *row.gauge = gauge;
    Scrollbar* bar = Ui::CreateScrollbar(s, row.name, panel, {260, 30}, {-20, row.y});
    bar->SetSize(0.08f);
    *row.bar = bar;
    (*row.texts)[0] = Label(s, "Value", panel, {100, 36}, {180, row.y}, "", 24);
    (*row.texts)[1] = Label(s, "ValueCopy", panel, {100, 36}, {182, row.y - 2}, "", 24);
    (*row.texts)[1]->color = Color(0, 0, 0, 0.5f);
  }
  // The same scheme for the switches: field addresses that the loop fills. The two icon addresses
  // are either both set or both null, as for gravity, which has no icons.
  struct SwitchRow {
    const char* name;
    float x;
    Text** caption;
    Text** state;
    std::array<GameObject*, 2>* positions;
    GameObject** iconOn;
    GameObject** iconOff;
  };
  const SwitchRow switches[4] = {
      {RulesTexts::kGravitySwitch, -255, &rules->Gravity, &rules->gravityOn, &rules->ON_OFF_G, nullptr, nullptr},
      {RulesTexts::kDamageSwitch, -85, &rules->Damage, &rules->instantKo, &rules->ON_OFF_D, &rules->iconKoOn,
       &rules->iconKoOff},
      {RulesTexts::kShieldSwitch, 85, &rules->Shield, &rules->energyShieldOn, &rules->ON_OFF_S, &rules->iconShieldOn,
       &rules->iconShieldOff},
      {RulesTexts::kBulletSwitch, 255, &rules->bullet, &rules->bulletCollOn, &rules->ON_OFF_B,
       &rules->iconCollisionOn, &rules->iconCollisionOff},
  };
  for (const SwitchRow& row : switches) {
    *row.caption = Label(s, "Caption", panel, {170, 30}, {row.x, -60}, "", 16);
    // The lambda below outlives this loop and its local table, so it takes its own copy of the
    // name and doesn't refer to row.
    const std::string name = row.name;
    // The tap passes the button's own name on, and HandleRulesTap tells the switches apart by it.
    // The name constants therefore have to match what that method compares with.
    Button* b = Btn(s, row.name, panel, {150, 50}, {row.x, -100}, "", Color(0.25f, 0.3f, 0.45f, 1),
                    [rules, name] { rules->HandleRulesTap(name); });
    *row.state = Label(s, "State", b->rectTransform(), {80, 40}, {25, 0}, "", 22);
    // Index 0 is the "on" mark and index 1 the "off" mark. They lie exactly on each other, so what
    // shows depends on which of them is active.
    for (size_t i = 0; i < 2; ++i) {
      Image* pos = Ui::CreateImage(s, i == 0 ? "On" : "Off", b->rectTransform(), {30, 30}, {-45, 0},
                                   i == 0 ? Color(0.2f, 0.85f, 0.3f, 1) : Color(0.5f, 0.5f, 0.5f, 1));
      pos->raycastTarget = false;
      (*row.positions)[i] = pos->gameObject();
    }
    // Testing one address is enough, because a row gives both icons or neither. The icons share
    // one spot in the same way as the marks above.
    if (row.iconOn) {
      Image* on = Ui::CreateImage(s, "IconOn", panel, {18, 18}, {row.x + 65, -70}, Color(1, 0.8f, 0.2f, 1));
      Image* off = Ui::CreateImage(s, "IconOff", panel, {18, 18}, {row.x + 65, -70}, Color(0.4f, 0.4f, 0.4f, 1));
      on->raycastTarget = off->raycastTarget = false;
      *row.iconOn = on->gameObject();
      *row.iconOff = off->gameObject();
    }
  }
  Btn(s, RulesTexts::kDefaults, panel, {200, 50}, {0, -165}, "DEFAULTS", Color(0.6f, 0.45f, 0.2f, 1),
      [rules] { rules->defaultSettings(); });
}

// The shop: a window sliding from above with its three pages, and the second menu background.
void BuildShop(Scene& s, RectTransform* root, MenuManager* m) {
  // Builds the backgrounds, the open button, the window with its tabs and pages, and then each
  // page's content. Pages come before their content, because the tab loop fills the page fields
  // that the later lines read.
  const auto& k = kSideScene;
  auto* shop = m->gameObject()->AddComponent<ShopMenu>();
  shop->mm = m;
  // Both backgrounds lie on the main page's own, so its page switches show and hide them too.
  if (GameObject* main = m->Background[0]) {
    // Makes one background as a child of the main one, slightly in front of it at z -0.5, and
    // returns it so that the caller can store or hide it.
    auto sky = [&](const char* name, Color c) {
      GameObject* g = s.CreateGameObject(name, main->transform());
      g->transform()->SetLocalPosition(Vec3{0, 0, -0.5f});
      auto* sr = g->AddComponent<SpriteRenderer>();
      sr->sprite = Sprite::Box(40, 24);
      sr->color = c;
      sr->sortingOrder = -100;  // over the main backdrop (farther), under its band
      return g;
    };
    shop->backgroundDefault = sky("BackgroundDefault", Color(0.12f, 0.18f, 0.32f, 1));
    // Both backgrounds cover the same area, so only the default one starts active.
    shop->backgroundTwo = Hidden(sky("BackgroundTwo", Color(0.45f, 0.16f, 0.3f, 1)));
    // The loop value serves as the sign: -1 puts the strip at x -8.4 and 1 puts it at 8.4. Sorting
    // order equals that of the backgrounds, so the nearer z of -0.6 is what sets the strips in
    // front.
    for (int side : {-1, 1}) {
      GameObject* v = s.CreateGameObject(side < 0 ? "VarnLeft" : "VarnRight", main->transform());
      v->transform()->SetLocalPosition(Vec3{side * 8.4f, 0, -0.6f});
      auto* sr = v->AddComponent<SpriteRenderer>();
      sr->sprite = Sprite::Box(0.4f, 9);
      sr->color = Color(0.85f, 0.7f, 0.3f, 1);
      sr->sortingOrder = -100;
      (side < 0 ? shop->varnLeft : shop->varnRight) = v;
    }
  }
  if (!m->MainPage.empty())
    if (auto* page = m->MainPage.front()->GetComponent<RectTransform>())
      Btn(s, ShopControls::kOpen, page, {150, 50}, {-520, -130}, "SHOP", k.reward, [shop] { shop->ShowShopMenu(); });
  // The window starts at its raised resting height and is inactive as well, so opening it takes
  // both activation and a move down.
  Image* window = Ui::CreateImage(s, "ShopWindow", root, {720, 460}, {0, kShop.hiddenY}, k.panel);
  shop->shopMenu = Hidden(window->gameObject());
  RectTransform* w = window->rectTransform();
  Btn(s, ShopControls::kClose, w, {60, 50}, {320, 195}, "X", Color(0.6f, 0.25f, 0.25f, 1), [shop] { shop->HideShopMenu(); });
  // Describes a tab by the fields that receive its button and its page, and by the ShopMenu method
  // that shows that page.
  struct Tab {
    const char* name;
    const char* label;
    float x;
    GameObject** tab;
    GameObject** page;
    void (ShopMenu::*show)();
  };
  const Tab tabs[3] = {
      {ShopControls::kCoinsTab, "COINS", -200, &shop->coinsButton, &shop->coinsMenu, &ShopMenu::ShowCoinsMenu},
      {ShopControls::kBacksTab, "BACKGROUNDS", 0, &shop->backsButton, &shop->backgroundsMenu,
       &ShopMenu::ShowBackgroundsMenu},
      {ShopControls::kSocialTab, "SOCIAL", 200, &shop->socialButton, &shop->socialMenu, &ShopMenu::ShowSocialMenu},
  };
  GameObject* tabRowGo = s.CreateGameObject("Tabs", w->transform());
  auto* tabRow = tabRowGo->AddComponent<RectTransform>();
  tabRow->SetAnchoredPosition({0, 190});
  for (const Tab& t : tabs) {
    // Copied out so that the lambda holds the method pointer by value; the table entry is gone
    // once this function returns.
    auto show = t.show;
    Button* b = Btn(s, t.name, tabRow, {190, 50}, {t.x, 0}, t.label, Color(0.3f, 0.4f, 0.65f, 1),
                    [shop, show] { (shop->*show)(); });
    *t.tab = b->gameObject();
    // Every page is an empty 700 by 360 area in the window, named after its caption, such as
    // "COINSPage", and hidden at first.
    GameObject* pageGo = s.CreateGameObject(std::string(t.label) + "Page", w->transform());
    pageGo->AddComponent<RectTransform>()->sizeDelta = {700, 360};
    *t.page = Hidden(pageGo);
  }
  // The loop hid all three pages, so the first one is switched on again and the shop opens with
  // content.
  shop->coinsMenu->SetActive(true);
  auto* coins = shop->coinsMenu->GetComponent<RectTransform>();
  Label(s, "Hint", coins, {640, 60}, {0, 40}, "Watch a video for coins on the main page,", 24);
  Label(s, "Hint2", coins, {640, 60}, {0, 0}, "or exchange your tokens there.", 24);
  auto* backs = shop->backgroundsMenu->GetComponent<RectTransform>();
  // The button wears the same colour as the default background and so acts as its preview. The
  // second picture below repeats the other background's colour; change such a pair together.
  shop->defaultBackgroundButton = Btn(s, ShopControls::kDefaultBackground, backs, {260, 160}, {-150, -20}, "DEFAULT",
                                      Color(0.12f, 0.18f, 0.32f, 1), [shop] { shop->BackgroundDefaultSelected(); });
  Button* two = Btn(s, ShopControls::kSecondBackground, backs, {260, 160}, {150, -20}, "", Color(1, 1, 1, 1),
                    [shop] { shop->BackgroundTwoSelected(); });
  shop->backTwoButton = two;
  // The picture is 20 units smaller each way than its button, so a 10-unit frame of the button's
  // own image stays visible. That frame image is what back2I refers to.
  Image* pic = Ui::CreateImage(s, "Back2Picture", two->rectTransform(), {240, 140}, {}, Color(0.45f, 0.16f, 0.3f, 1));
  pic->raycastTarget = false;
  shop->back2I = two->GetComponent<Image>();
  Label(s, "Name", two->rectTransform(), {240, 40}, {0, 40}, "SUNSET", 26);
  // The price text is a child of this tag, so hiding buy2 removes both at once. The number comes
  // from the shop's constant, which keeps the shown price in step with it.
  Image* price = Ui::CreateImage(s, "Buy2", two->rectTransform(), {120, 40}, {0, -40}, k.reward);
  price->raycastTarget = false;
  Label(s, "Price", price->rectTransform(), {120, 40}, {}, std::to_string(kShop.backgroundPrice), 24);
  shop->buy2 = price->gameObject();
  auto* social = shop->socialMenu->GetComponent<RectTransform>();
  // Method pointers let one loop connect all the links; each lambda calls its method on the
  // manager.
  const std::pair<const char*, void (MenuManager::*)()> links[5] = {
      {"YOUTUBE", &MenuManager::Youtube}, {"TWITTER", &MenuManager::Twitter}, {"INSTAGRAM", &MenuManager::Insta},
      {"DISCORD", &MenuManager::Discord}, {"TIKTOK", &MenuManager::Tiktok}};
  for (size_t i = 0; i < 5; ++i) {
    auto open = links[i].second;
    // Three links fill the upper row at x -220, 0 and 220. The last two are centred below: index 3
    // gives -110 and index 4 gives 110, at y -20.
    Btn(s, std::string(links[i].first) + "Link", social, {200, 50}, {i < 3 ? -220.f + 220.f * i : -110.f + 220.f * (i - 3), i < 3 ? 60.f : -20.f},
        links[i].first, k.swap, [m, open] { (m->*open)(); });
  }
}

}  // namespace

// Runs after the manager's pages exist. The reward columns and the shop's open button go on the
// first main page; with no main page they are left out, while settings and the shop window are
// still built.
void BuildSidePanels(Scene& s, RectTransform* root, MenuManager* m) {
  m->Bip1 = m->Bip2 = ClipLibrary::Get("bip");
  if (!m->MainPage.empty())
    if (auto* page = m->MainPage.front()->GetComponent<RectTransform>()) BuildRewards(s, page, m);
  // The mini-game's purchase, on its lock.
  if (m->MiniGameLock) {
    auto* lock = m->MiniGameLock->GetComponent<RectTransform>();
    // The purchase and the video button stand side by side on the lock, so they appear and vanish
    // with it. The 250 here is just caption text: buyMiniGames() gets no amount from it.
    Btn(s, SideControls::kBuyMiniGames, lock, {120, 44}, {-65, -40}, "BUY 250", kSideScene.reward,
        [m] { m->buyMiniGames(); });
    Btn(s, SideControls::kMiniGamesAd, lock, {120, 44}, {65, -40}, "AD", kSideScene.swap,
        [m] { m->showVideoOtherOption(-4); });
  }
  BuildSettings(s, root, m);
  BuildRules(s, m);
  BuildShop(s, root, m);
}

}  // namespace game
