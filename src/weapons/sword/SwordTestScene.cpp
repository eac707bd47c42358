// "stickduel --test-scene swords": two sword fighters on a floor, the first driven by a person
// on the right stick, the second swinging by script. For looking at the sword and its dash.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "match/CharHP.h"
#include "match/GameManager.h"
#include "match/PlayerDirection.h"
#include "match/humCont.h"
#include "scenes/FighterPrefab.h"
#include "scenes/StickLayerPrefab.h"
#include "weapons/sword/SwordCont.h"

namespace game {

namespace {

struct SwordSceneLayout {
  // Centred on y = 3.5, this shows y from -2.5 to 9.5, so the floor's top at 0 is in view.
  float cameraSize = 6.f;  // half the view height, units
  Vec2 cameraAt{0, 3.5f};
  float floorWidth = 60.f, floorDepth = 2.f;
  float firstX = -2.5f, secondX = 2.5f;
  int swingPeriod = 50;  // steps of the scripted fighter's sweep
  Color floorColor{0.35f, 0.3f, 0.25f, 1};
  Color sky{0.55f, 0.75f, 0.95f, 1};
  Color colors[2] = {{0.1f, 0.35f, 0.9f, 1}, {0.85f, 0.15f, 0.1f, 1}};
};
constexpr SwordSceneLayout kLayout{};

// Hands each fighter its sword once the scene is up, and swings the second one.
class SwordSceneDriver : public Component {
 public:
  // BuildSwordScene fills both places; Start and FixedUpdate rely on that and do not test for
  // null.
  PlayerDirection* fighters[2] = {};
  SwordCont* swords[2] = {};
  int step = 0;

  void Start() override {
    for (int i = 0; i < 2; ++i) {
      PlayerDirection* pd = fighters[i];
      if (auto* hp = pd->GetComponent<CharHP>()) hp->InitPlayer(i, i);
      GameObject* w = Instantiate("Sword", {}, 0, pd->gameObject()->transform());
      // Stays null if no sword could be made; the scripted fighter then keeps sweeping but does
      // not let go of the stick.
      swords[i] = w ? w->GetComponent<SwordCont>() : nullptr;
      if (swords[i]) swords[i]->InitWeapon(pd->mainsR[0], 0, pd, i, 0);
    }
  }
  void FixedUpdate() override {
    PlayerDirection* b = fighters[1];
    float phase = static_cast<float>(step++ % kLayout.swingPeriod) / kLayout.swingPeriod;
    // The height falls from 1 to -1 over the first half of the period and climbs back over the
    // second: with 50 steps, step 0 gives 1, step 25 gives -1 and step 30 gives -0.6. The x of -1
    // points towards the first fighter's side.
    Vec2 aim{-1, phase < 0.5f ? 1 - 4 * phase : 4 * phase - 3};
    // At most once a period, for a single step, the stick is let go while the ability is enabled.
    // dirPower is not written on that step, so it keeps the last aim before the release.
    bool release = swords[1] && swords[1]->AbilityEnabled && phase == 0;
    b->directionJoy = release ? Vec2{} : aim.normalized();
    b->JoystickTouch = !release;
    b->direction = b->directionJoy;
    if (!release) b->dirPower = b->direction;
  }
};

void BuildSwordScene(Scene& s) {
  const auto& k = kLayout;
  ApplyFighterLayerMatrix();
  GameObject* m = s.CreateGameObject(GameManager::kObjectName);
  m->AddComponent<GameManager>()->HealthBar = true;

  GameObject* cam = s.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition(Vec3{k.cameraAt.x, k.cameraAt.y, -10});
  auto* c = cam->AddComponent<Camera>();
  c->orthographicSize = k.cameraSize;
  c->backgroundColor = k.sky;

  GameObject* floor = s.CreateGameObject("Floor");
  floor->tag = Tags::kGround;
  floor->SetLayer(Layers::kGround);
  // Set half its depth below zero, a floor 2 deep has its top at y = 0, the height at which the
  // fighters are placed.
  floor->transform()->SetPosition(Vec2{0, -k.floorDepth / 2});
  floor->AddComponent<BoxCollider2D>()->SetSize({k.floorWidth, k.floorDepth});
  auto* fs = floor->AddComponent<SpriteRenderer>();
  fs->sprite = Sprite::Box(k.floorWidth, k.floorDepth);
  fs->color = k.floorColor;

  CallPrefabFactory(s, kStickLayerPrefab);
  auto* driver = s.CreateGameObject("SwordDriver")->AddComponent<SwordSceneDriver>();
  for (int i = 0; i < 2; ++i) {
    GameObject* f = CallPrefabFactory(s, kFighterPrefab);
    f->transform()->SetPosition(Vec2{i == 0 ? k.firstX : k.secondX, 0});
    auto* pd = f->GetComponent<PlayerDirection>();
    for (SpriteRenderer* sr : f->GetComponent<FighterSprites>()->body)
      if (sr) sr->color = k.colors[i];
    // The second fighter gets no such call, as the driver writes its stick fields itself.
    if (i == 0) f->GetComponent<humCont>()->SetEnabled(true);
    driver->fighters[i] = pd;
  }
}

// The comma operator drops the call's result and yields true, so the scene is registered while
// this constant is initialised.
const bool kReg = (Engine::RegisterScene(911, "test-swords", &BuildSwordScene), true);

}  // namespace

}  // namespace game
