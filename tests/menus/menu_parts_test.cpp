// The presentation pieces: fades, flashes, the music fade-in, the pulsing button, the quit popup
// and the small components, stepped on a tiny scene.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "match/state/GameManager.h"
#include "menu_fixture.h"
#include "menus/MenuMusic.h"
#include "menus/MenuSmallParts.h"
#include "menus/SceneFades.h"

using namespace game;

namespace {
eng::GameObject* SpriteObject(eng::Engine& e, const char* name) {
  eng::GameObject* g = e.scene().CreateGameObject(name);
  // Red, green and blue all differ, so a part that overwrites the sprite's colour can be told from
  // one that only moves alpha.
  g->AddComponent<eng::SpriteRenderer>()->color = eng::Color(1, 0.5f, 0.25f, 1);
  return g;
}
float Alpha(eng::GameObject* g) { return g->GetComponent<eng::SpriteRenderer>()->color.a; }
}  // namespace

TEST_F(MenuStoreTest, MenuFadeCoverClearsThenFadesBackIn) {
  eng::GameObject* g = SpriteObject(*engine, "Cover");
  auto* cover = g->AddComponent<TransisionScene>();
  cover->Transparent = 1;
  cover->SpeedTrans = 0.05f;
  int steps = 0;
  // The cap of 100 ends the loop if the cover never clears. From 1 in steps of 0.05 it takes 20;
  // one step of slack is allowed because 0.05 has no exact float form and the rounding adds up.
  while (cover->Transparent > 0 && steps < 100) {
    engine->StepOnce();
    ++steps;
  }
  EXPECT_NEAR(steps, 20, 1) << "clear after about 20 steps";
  EXPECT_EQ(g->GetComponent<eng::SpriteRenderer>()->color, eng::Color(0, 0, 0, 0));
  // Switched on again before a scene change: it fades to black.
  g->SetActive(false);
  g->SetActive(true);
  // 30 steps outlast the 20 a full fade needs, so this also checks that alpha stops at 1.
  for (int i = 0; i < 30; ++i) engine->StepOnce();
  EXPECT_FLOAT_EQ(Alpha(g), 1.f);
}

TEST_F(MenuStoreTest, MenuFlashRisesBelowPointNineThenFades) {
  eng::GameObject* g = SpriteObject(*engine, "Flash");
  auto* flash = g->AddComponent<transitionInScene>();
  flash->SpeedTrans = 0.25f;
  engine->StepOnce();  // at scene start it stays clear
  EXPECT_FLOAT_EQ(flash->Transparent, 0.f);
  g->SetActive(false);
  g->SetActive(true);
  std::vector<float> seen;
  for (int i = 0; i < 7; ++i) {
    engine->StepOnce();
    seen.push_back(flash->Transparent);
  }
  // Steps of 0.25 peak at 0.75, because one more rise would give 1, past 0.9. The seventh value
  // shows that it rests at 0. Multiples of 0.25 are exact in a float, so comparing with == works
  // here.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 0.5f, 0.25f, 0.f, 0.f}));
  EXPECT_FLOAT_EQ(Alpha(g), 0.f);
  EXPECT_FLOAT_EQ(g->GetComponent<eng::SpriteRenderer>()->color.r, 1.f) << "the sprite keeps its colour";
  // One-time: fades in at its scene's start and stays.
  eng::GameObject* h = SpriteObject(*engine, "Once");
  auto* once = h->AddComponent<transitionInScene>();
  once->SpeedTrans = 0.25f;
  once->OneTime = true;
  // Four steps reach 1; the other four would show a fall if the one-time flash turned back.
  for (int i = 0; i < 8; ++i) engine->StepOnce();
  EXPECT_FLOAT_EQ(once->Transparent, 1.f);
}

TEST_F(MenuStoreTest, MenuPulseSwingsBetweenBounds) {
  eng::GameObject* g = engine->scene().CreateGameObject("Pulse");
  auto* p = g->AddComponent<makeview>();
  // Both start outside the range of the swing, so the first sample replaces them.
  float lo = 10, hi = 0;
  bool shrankFirst = false;
  for (int i = 0; i < 400; ++i) {
    engine->StepOnce();
    const float x = g->transform()->localScale().x;
    if (i == 1) shrankFirst = x < 1.f;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  EXPECT_TRUE(shrankFirst);
  // The bounds are reciprocal, about 0.909 and 1.1. The scale moves in steps and need not land
  // exactly on a bound, hence the slack of 1/150.
  EXPECT_NEAR(lo, 1 / 1.1f, 1.f / 150);
  EXPECT_NEAR(hi, 1.1f, 1.f / 150);
  EXPECT_FLOAT_EQ(p->normaltaille, 1.f);
  // The tall variant: height half the size plus 0.1.
  p->newButtonGrwo = true;
  engine->StepOnce();
  // At x = 1, for example, the height is 0.6.
  EXPECT_NEAR(g->transform()->localScale().y, 0.5f * g->transform()->localScale().x + 0.1f, 0.01f);
}

TEST_F(MenuStoreTest, MenuMusicFadeInReachesTheStoredVolume) {
  eng::GameObject* m = engine->scene().CreateGameObject(GameManager::kObjectName);
  m->AddComponent<GameManager>()->VolumeMusic = 0.6f;
  struct Case {
    bool music;
    float after1s, after2s;  // volume of the source
  };
  // 0.9 per second, one frame late; it ends on the stored volume. A disabled fade never
  // touches the volume.
  const Case cases[] = {{true, 0.53f, 0.6f}, {false, 0.33f, 0.33f}};
  for (const Case& c : cases) {
    eng::GameObject* g = engine->scene().CreateGameObject("Music");
    auto* src = g->AddComponent<eng::AudioSource>();
    // Neither silent nor the stored 0.6, so the disabled case shows whether anything wrote to the
    // source.
    src->volume = 0.33f;
    auto* s = g->AddComponent<Sound>();
    s->source = src;
    s->Manager = m;
    s->Music = c.music;
    // 50 frames of 0.02 make one second. With the first frame lost, 49 × 0.02 × 0.9 = 0.882 of the
    // stored 0.6 gives the expected 0.53; the full volume comes shortly after, well within the
    // next second.
    for (int i = 0; i < 50; ++i) engine->Frame(0.02f);
    EXPECT_NEAR(src->volume, c.after1s, 0.03f) << c.music;
    for (int i = 0; i < 50; ++i) engine->Frame(0.02f);
    EXPECT_NEAR(src->volume, c.after2s, 0.001f) << c.music;
  }
}

TEST_F(MenuStoreTest, MenuQuitPopupAndSmallComponents) {
  auto* tw = engine->scene().CreateGameObject("Quit")->AddComponent<quitMenuTweening>();
  tw->quitMenu = engine->scene().CreateGameObject("QuitMenu");
  // Popup at zero size, dark image off and guard on: each starts opposite to what the checks after
  // opening expect, so none can pass without a change.
  tw->quitMenu->transform()->SetLocalScale(eng::Vec3{0, 0, 0});
  tw->quitMenuImageBack = engine->scene().CreateGameObject("Back");
  tw->quitMenuSecurity = engine->scene().CreateGameObject("Guard");
  tw->quitMenuImageBack->SetActive(false);
  tw->ShowQuitMenu();
  for (int i = 0; i < 40; ++i) engine->Frame(0.02f);
  EXPECT_NEAR(tw->quitMenu->transform()->localScale().x, 1.f, 1e-3f);
  EXPECT_TRUE(tw->quitMenuImageBack->activeSelf());
  EXPECT_FALSE(tw->quitMenuSecurity->activeSelf());
  tw->HideQuitMenu();
  // 15 frames are 0.3 s and the next 10 make 0.5 s, so the dark image has to go off between those
  // two moments.
  for (int i = 0; i < 15; ++i) engine->Frame(0.02f);
  EXPECT_TRUE(tw->quitMenuImageBack->activeSelf()) << "the dark image stays while the popup closes";
  for (int i = 0; i < 10; ++i) engine->Frame(0.02f);
  EXPECT_FALSE(tw->quitMenuImageBack->activeSelf());
  EXPECT_TRUE(tw->quitMenuSecurity->activeSelf());

  // The button guarded by the quit indicator goes for good once the guard is off.
  eng::GameObject* btn = engine->scene().CreateGameObject("QuitButton");
  // Shares the popup's guard, which is on at this point only because HideQuitMenu has brought it
  // back.
  btn->AddComponent<removeQuitButton>()->IndiCQuit = tw->quitMenuSecurity;
  engine->Frame(0.02f);
  EXPECT_TRUE(btn->activeSelf());
  tw->quitMenuSecurity->SetActive(false);
  engine->Frame(0.02f);
  EXPECT_FALSE(btn->activeSelf());
  // The guard returns, but the button must not follow it.
  tw->quitMenuSecurity->SetActive(true);
  engine->Frame(0.02f);
  EXPECT_FALSE(btn->activeSelf());

  // The text walk: three characters logged, the marker once per 'e'.
  auto* tm = engine->scene().CreateGameObject("Manip")->AddComponent<TextManip>();
  // Set before the first frame, which does the whole walk. The two 'e's of "bee" put two markers
  // in front, and the 'b' adds none.
  tm->CodePower = "bee";
  eng::GameObject* textGo = engine->scene().CreateGameObject("Label");
  auto* text = textGo->AddComponent<eng::TextMesh>();
  auto* order = textGo->AddComponent<SetTextOrder>();
  order->mRend = text;
  order->ord = 12;
  engine->Frame(0.02f);
  EXPECT_EQ(tm->CodePower, std::string(TextManip::kMarker) + TextManip::kMarker + "bee");
  EXPECT_EQ(text->sortingOrder, 12);

  // The version panel: closing removes the component; no version is ever checked.
  eng::GameObject* panel = engine->scene().CreateGameObject("NewVersion");
  auto* cu = engine->scene().CreateGameObject("Check")->AddComponent<CheckUpdate>();
  // The raw pointer must not be used once the component is gone; the Ref turns false then, so it
  // can still be tested.
  eng::Ref<CheckUpdate> ref(cu);
  engine->Frame(0.02f);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(CheckUpdate::GetChecked());
  cu->ClosePopUp(panel);
  engine->Frame(0.02f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(ref);
}
