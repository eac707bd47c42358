/*
 * Runs test play in the editor. `testing` switches the state and goes on to testingEx for a start
 * or to Simul for a stop, and Simul leaves the actual return to a delayed endTest. The view stored
 * at the start is put back at the end, and at both moments the body parts are placed from the
 * poses in `originPose`. In between, a follower eases the camera toward the character, while a
 * separate tick count decides whether an advertisement follows a stop.
 */
#include "editor/editing/TestPlay.h"

#include "editor/editing/EditorManag.h"
#include "editor/tiles/Tile.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "match/state/ServiceLinks.h"

namespace game {

namespace {
struct TestPlayTuning {
  int holdFrames = 11;           // frames the character is held while the elements start to move
  float endTestDelay = 0.6f;     // s after the stop, under the transition picture
  float showAdDelay = 0.7f;
  float adTickPeriod = 10;       // s
  int adTicksDue = 60;
  float followedSize = 20;       // the follower eases the view down to about this
  float sizeEaseDiv = 50, sizeEaseStep = 0.005f;
};
constexpr TestPlayTuning kPlay{};
}  // namespace

// --- camera follower ----------------------------------------------------------------------------

void camMapEdi::OnEnable() {
  // Without a camera the size is not marked as taken, so the next enabling tries again.
  if (sized_ || !cam) return;
  sized_ = true;
  tailleCamera = cam->orthographicSize;
}

void camMapEdi::Update() {
  if (!player) return;
  const Vec3 p = player->position(), own = transform()->position();
  xpos = p.x - own.x;
  ypos = p.y - own.y;
  // The share of the remaining distance covered this frame: at speed 4 and 0.02 s it is 8 percent,
  // so the camera slows as it gets near.
  const float k = speed * Time::deltaTime();
  transform()->SetPosition(Vec3{own.x + xpos * k, own.y + ypos * k, own.z});
  // Counted per frame, not per second: from 25 one frame takes off 25 / 50 + 0.005 = 0.505, and at
  // 20 or below the easing stops.
  if (tailleCamera > kPlay.followedSize) tailleCamera -= tailleCamera / kPlay.sizeEaseDiv + kPlay.sizeEaseStep;
  if (cam) cam->orthographicSize = tailleCamera;
}

void TestStickChoice::OnEnable() {
  // Without a GameManager the right stick is shown.
  const bool l = GameManager::instance && GameManager::instance->LeftUser;
  Show(left, l);
  Show(right, !l);
}

// --- the test character -------------------------------------------------------------------------

void EditorManag::RecordOriginPose() {
  // Poses are stored relative to the sign's height. With the sign and the spawn both at 2.8289, a
  // part is stored where it stands; a later spawn at 4.8289 then makes PutCharacterAtSpawn place
  // it 2 higher.
  const float signY = RemoveTest[kSpawnSign1] ? RemoveTest[kSpawnSign1]->transform()->position().y : kNeutralSpawnY;
  originPose.clear();
  for (Rigidbody2D* rb : bodyPart) {
    // A missing part still gets an entry, which keeps `originPose` in step with `bodyPart` by
    // index.
    const Vec3 p = rb ? rb->transform()->position() : Vec3{};
    originPose.push_back(Vec2{p.x + offsetCharacter.x, p.y + offsetCharacter.y - signY});
  }
}

void EditorManag::PutCharacterAtSpawn() {
  for (size_t i = 0; i < bodyPart.size() && i < originPose.size(); ++i) {
    Rigidbody2D* rb = bodyPart[i];
    if (!rb) continue;
    rb->SetPosition(originPose[i] + offsetCharacter + Vec2{0, -kNeutralSpawnY});
    rb->SetRotation(0);
    // Speed left over from a test would otherwise carry the parts away from the start pose.
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
  }
}

// --- start and stop -----------------------------------------------------------------------------

// A level being loaded or deleted in a moment would be skipped by a test begun now.
bool EditorManag::LevelChangePending() { return IsInvoking("setmap") || IsInvoking("lMap") || IsInvoking("DMap"); }

void EditorManag::testing(int type) {
  const bool start = type != 0;
  // Each button only once per state; a stop is under way until its return to editing.
  if (start == test || IsInvoking("endTest")) return;
  if (start && LevelChangePending()) {
    Log::Info("EditorManag: test play waits for the level being loaded or deleted");
    return;
  }
  test = start;
  ClearSelection();
  Show(SelectZone ? SelectZone->gameObject() : nullptr, false);
  Play(button_test1);
  if (test) testingEx();
  else Simul();
}

void EditorManag::testingEx() {
  // Zoom and place are stored before the follower is switched on, because it changes both.
  if (camSettings) zoomMemo = camSettings->orthographicSize;
  if (cam) posCamMemo = Vec2{cam->position().x, cam->position().y};
  if (camEdit) camEdit->SetEnabled(true);
  ClearSelection();
  for (Tile* t : FindObjectsOfType<Tile>()) {
    t->OnSave();
    t->Test();
  }
  PutCharacterAtSpawn();
  for (GameObject* g : RemoveTest) Show(g, false);
  Show(confirm, false);
  for (GameObject* g : selectOption) Show(g, false);
  for (GameObject* g : AddForTest) Show(g, true);
  charReset = kPlay.holdFrames;
  SetObject(EditorTool::kTestPlay);
  Show(cursor ? cursor->gameObject() : nullptr, false);
  for (Pied* p : pieds)
    if (p) p->haut = false;
  Show(stopButton, true);
  Show(playButton, false);
}

// Only covers the view and hides the controls; the character and the elements go back in endTest
// 0.6 s later. The advertisement check comes at 0.7 s, after that return.
void EditorManag::Simul() {
  Show(trans, true);
  Invoke("endTest", kPlay.endTestDelay, [this] { endTest(); });
  Invoke("show", kPlay.showAdDelay, [this] { show(); });
  Show(stopButton, false);
  Show(confirm, false);
  Show(RemoveTest[kPanelSlot], false);
  for (GameObject* g : AddForTest) Show(g, false);
}

void EditorManag::endTest() {
  if (camEdit) camEdit->SetEnabled(false);
  charReset = 0;
  PutCharacterAtSpawn();
  for (Tile* t : FindObjectsOfType<Tile>()) t->RemoveTest();
  for (GameObject* g : RemoveTest) Show(g, true);
  Show(confirm, false);
  // The loop over RemoveTest has just shown this slot with the others, so it is hidden again.
  Show(RemoveTest[kPanelSlot], false);
  for (GameObject* g : AddForTest) Show(g, false);
  Show(stopButton, false);
  Show(playButton, true);
  Show(cursor ? cursor->gameObject() : nullptr, true);
  desetSelectedObject();
  // Safe to restore only now that the follower is off, since its Update writes the size each
  // frame.
  if (camSettings) camSettings->orthographicSize = zoomMemo;
  if (cam) cam->SetPosition(Vec3{posCamMemo.x, posCamMemo.y, cam->position().z});
  ShowZoomButtons();
  if (CharHP* hp = playDir ? playDir->CharData : nullptr) {
    hp->Hp = 1;
    hp->ApplyDamage(0);
  }
}

// --- advertisement timer ------------------------------------------------------------------------

void EditorManag::adT() {
  // Trying a level counts half as much as editing it.
  if (!test || Random::Global().Range(0, 2) == 0) ++ad;
  // 60 ticks of 10 s make about 10 minutes of editing, or about 20 of test play.
  adRed = ad >= kPlay.adTicksDue;
  Invoke("adT", kPlay.adTickPeriod, [this] { adT(); });
}

void EditorManag::show() {
  if (!adRed) return;
  // The count restarts before the request, so when no advertisement is ready the next try waits
  // for a full new count.
  ad = 0;
  adRed = false;
  if (!AdLink::showInterstitial()) Log::Info("EditorManag: no interstitial ready");
}

}  // namespace game
