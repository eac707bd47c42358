/*
 * Builds what the editor needs to try a level: a test fighter, its stick, a camera follower, the
 * PLAY and STOP buttons and a fading cover. BuildEditorTestPlay adds the editing objects to
 * EditorManag's RemoveTest list and the test objects to AddForTest, and the buttons switch between
 * the two states through `testing`. Apart from PLAY, the test objects start hidden or disabled.
 * The fighter has to be built before the follower, which takes its target from it.
 */
#include "scenes/EditorTestPlay.h"

#include "editor/editing/EditorManag.h"
#include "editor/editing/ScreenHelpers.h"
#include "editor/editing/TestPlay.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "match/common/StoredNumbers.h"
#include "match/controls/StickLayerPrefab.h"
#include "match/controls/humCont.h"
#include "match/fighter/FighterPrefab.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"

namespace game {

namespace {
struct TestPlaySceneTuning {
  Vec2 buttonSize{150, 50};
  // Shared by PLAY and STOP, so just one of them may be shown at a time.
  Vec2 buttonPos{-85, -35};  // from the top-right corner
  Color play{0.45f, 0.9f, 0.45f, 1};
  Color stop{1, 0.5f, 0.4f, 1};
  float followSpeed = 4;
  // The cover darkens, holds while the level goes back to its edit state, then clears.
  float coverIn = 0.2f, coverHoldUntil = 0.75f, coverOut = 1;
};
constexpr TestPlaySceneTuning kTp{};

// The test character stands under the first spawn sign; its feet are at the spawn height's zero.
GameObject* BuildCharacter(Scene& s, EditorManag* m, Vec2 at) {
  GameObject* f = BuildFighter(s);
  f->name = EditorTestControls::kCharacter;
  f->transform()->SetPosition(Vec3{at.x, at.y, 0});
  auto* pd = f->GetComponent<PlayerDirection>();
  auto* hp = f->GetComponent<CharHP>();
  if (hp) {
    // Set ahead of InitPlayer, so the flag already holds while the health is being set up.
    hp->mapEditor = true;  // never dies while a level is tried
    hp->InitPlayer(0, PlaceType::kPerson);
    m->bodyPart = hp->allRb;
  }
  if (pd) {
    m->playDir = pd;
    // Stops at the shorter of the two lists; slots beyond it keep what they held.
    for (size_t i = 0; i < m->pieds.size() && i < pd->pieds.size(); ++i) m->pieds[i] = pd->pieds[i];
  }
  if (auto* person = f->GetComponent<humCont>()) person->SetEnabled(true);
  f->SetActive(false);
  return f;
}

GameObject* BuildStick(Scene& s) {
  GameObject* layer = BuildStickLayer(s);
  auto* choice = layer->AddComponent<TestStickChoice>();
  Transform* l = layer->transform()->Find("LeftJoystick");
  Transform* r = layer->transform()->Find("RightJoystick");
  // A stick layer without one of these children leaves that side null.
  choice->left = l ? l->gameObject() : nullptr;
  choice->right = r ? r->gameObject() : nullptr;
  layer->SetActive(false);
  return layer;
}

GameObject* BuildCover(Scene& s, RectTransform* root) {
  Image* cover = Ui::CreateImage(s, EditorTestControls::kCover, root, {0, 0}, {}, Color(0, 0, 0, 0));
  cover->rectTransform()->SetStretch();
  auto* fade = cover->gameObject()->AddComponent<cacheMp>();
  fade->tr = cover;
  // The keys are times with an opacity and must rise: clear at 0, full from 0.2 to 0.75, clear
  // again at 1. The image starts transparent to match the first key.
  fade->curve = AnimationCurve({{0, 0}, {kTp.coverIn, 1}, {kTp.coverHoldUntil, 1}, {kTp.coverOut, 0}});
  cover->gameObject()->SetActive(false);
  return cover->gameObject();
}
}  // namespace

void BuildEditorTestPlay(Scene& s, RectTransform* root, EditorManag* m, GameObject* editControls, GameObject* workArea) {
  // The work area would take the stick's finger, the edit controls the commands that play must not reach.
  m->RemoveTest.push_back(editControls);
  m->RemoveTest.push_back(workArea);
  // The spawn sign must already be in the list at this index before the call; the two additions go
  // to the end and leave it in place.
  GameObject* sign = m->RemoveTest[EditorManag::kSpawnSign1];
  const Vec3 signAt = sign ? sign->transform()->position() : Vec3{};
  // Only the sign's x is used: a sign at (-7, 3) puts the character at (-7, 0). With no sign it
  // stands at the origin.
  m->AddForTest.push_back(BuildCharacter(s, m, {signAt.x, 0}));
  m->AddForTest.push_back(BuildStick(s));

  // `playDir` was filled by BuildCharacter just above. If the camera, the fighter's direction or
  // its body is absent, no follower is made and `camEdit` is left as it was.
  if (m->cam && m->playDir && m->playDir->rb2) {
    auto* follow = m->cam->gameObject()->AddComponent<camMapEdi>();
    follow->cam = m->camSettings;
    follow->player = m->playDir->rb2->transform();
    follow->speed = kTp.followSpeed;
    follow->SetEnabled(false);
    m->camEdit = follow;
  }

  // The buttons hang under a fitted area to keep clear of screen cutouts, while the cover goes
  // straight on the canvas root to fill it.
  RectTransform* safe = CreateUiObject(s, "TestPlayArea", root, {0, 0}, {});
  safe->gameObject()->AddComponent<SafeAreaFitter>();
  RectTransform* corner = CreateUiObject(s, "TestPlayCorner", safe, {0, 0}, {});
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetAnchoredPosition({0, 0});
  Button* play = Ui::CreateButton(s, EditorTestControls::kPlay, corner, kTp.buttonSize, kTp.buttonPos, "PLAY", kTp.play);
  play->onClick.AddListener([m] { m->testing(1); });
  Button* stop = Ui::CreateButton(s, EditorTestControls::kStop, corner, kTp.buttonSize, kTp.buttonPos, "STOP", kTp.stop);
  stop->onClick.AddListener([m] { m->testing(0); });
  stop->gameObject()->SetActive(false);
  m->playButton = play->gameObject();
  m->stopButton = stop->gameObject();
  m->trans = BuildCover(s, root);
}

}  // namespace game
