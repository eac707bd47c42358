#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

using namespace eng;

namespace {

std::vector<std::string>* g_log = nullptr;

// Records every lifecycle call it receives, tagged with its own label.
class Recorder : public Component {
 public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (g_log) g_log->push_back(label_ + "." + what);
  }
  std::string label_;
};

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  Engine engine;
  std::vector<std::string> log;
  Scene& scene() { return engine.scene(); }
};

GameObject* BuildPair(Scene& s) {
  GameObject* root = s.CreateGameObject("root");
  root->AddComponent<Recorder>("a");
  GameObject* child = s.CreateGameObject("child", root->transform());
  child->AddComponent<Recorder>("b");
  return root;
}
const bool kPair = RegisterPrefab("test.pair", &BuildPair);

}  // namespace

TEST_F(CoreTest, LifecycleOrder) {
  // Awake and OnEnable run inside Instantiate, after the whole tree exists, in creation order.
  GameObject* go = Instantiate("test.pair", {1, 2, 0});
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  log.clear();
  // Start comes once, before the first step; then step, frame and late frame phases.
  engine.StepOnce();
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                           "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  log.clear();
  engine.StepOnce();
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Start"), 0);
  log.clear();
  // Deactivating the parent disables the whole subtree; reactivating enables it again.
  go->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
  log.clear();
  engine.StepOnce();
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnEnable", "b.OnEnable"}));
  log.clear();
  // Destroy: disable then destroy callbacks at once.
  Destroy(go);
  EXPECT_EQ(log, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(CoreTest, AwakeWaitsForFirstActivation) {
  scene().BeginBuild();
  GameObject* go = scene().CreateGameObject("sleeper");
  go->SetActive(false);
  go->AddComponent<Recorder>("s");
  scene().EndBuild();
  // An inactive object's components wake at first activation, not before.
  EXPECT_TRUE(log.empty());
  engine.StepOnce();
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
  // A disabled component gets no step or frame calls and no Start until enabled.
  log.clear();
  auto* r = go->GetComponent<Recorder>();
  r->SetEnabled(false);
  engine.StepOnce();
  EXPECT_EQ(log, (std::vector<std::string>{"s.OnDisable"}));
  log.clear();
  r->SetEnabled(true);
  engine.StepOnce();
  EXPECT_EQ(log.at(0), "s.OnEnable");
  EXPECT_EQ(log.at(1), "s.Start");
}

TEST_F(CoreTest, DeferredDestroyAndHandles) {
  GameObject* go = Instantiate("test.pair");
  GameObject* child = go->transform()->GetChild(0)->gameObject();
  Ref<GameObject> ref(go);
  Ref<Recorder> cref(child->GetComponent<Recorder>());
  GameObject* other = scene().CreateGameObject("other");
  Ref<GameObject> otherRef(other);
  ASSERT_TRUE(ref);
  Destroy(go);
  // Out of searches and its parent at once; handles read null; destroying twice is harmless.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(cref);
  EXPECT_EQ(Find("root"), nullptr);
  EXPECT_EQ(Find("child"), nullptr);
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
  Destroy(go);
  EXPECT_TRUE(otherRef);
  // Memory goes at the end of the frame; other objects are untouched.
  engine.StepOnce();
  EXPECT_EQ(scene().objectCount(), 1u);
  EXPECT_EQ(otherRef.get(), other);
  // A child destroyed alone leaves its parent's children list at once.
  GameObject* p = Instantiate("test.pair");
  Destroy(p->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(p->transform()->childCount(), 0);
  // Destroy with a delay runs after that many game seconds.
  Destroy(p, 0.1f);
  for (int i = 0; i < 4; ++i) engine.StepOnce();
  EXPECT_FALSE(p->destroyed());
  for (int i = 0; i < 3; ++i) engine.StepOnce();
  EXPECT_EQ(Find("root"), nullptr);
}

TEST_F(CoreTest, TransformComposesAndReparentKeepsWorldPose) {
  GameObject* a = scene().CreateGameObject("a");
  GameObject* b = scene().CreateGameObject("b");
  a->transform()->SetPosition(Vec3{10, 0, 1});
  a->transform()->SetEulerZ(90);
  a->transform()->SetLocalScale({2, 2, 1});
  b->transform()->SetParent(a->transform(), false);
  b->transform()->SetLocalPosition({1, 0, 0});
  // Local (1,0) under a parent scaled 2 and turned 90° sits at (10, 2).
  EXPECT_NEAR(b->transform()->position().x, 10, 1e-4);
  EXPECT_NEAR(b->transform()->position().y, 2, 1e-4);
  EXPECT_NEAR(b->transform()->eulerZ(), 90, 1e-4);
  // Rotations read back in [0, 360).
  b->transform()->SetLocalEulerZ(-100);
  EXPECT_NEAR(b->transform()->eulerZ(), 350, 1e-3);
  // Re-parenting keeps the world pose.
  Vec3 before = b->transform()->position();
  b->transform()->SetParent(nullptr);
  EXPECT_NEAR(b->transform()->position().x, before.x, 1e-4);
  EXPECT_NEAR(b->transform()->position().y, before.y, 1e-4);
  EXPECT_NEAR(b->transform()->eulerZ(), 350, 1e-3);
  EXPECT_NEAR(b->transform()->localScale().x, 2, 1e-5);
  // A user change bumps the version of the whole subtree.
  b->transform()->SetParent(a->transform());
  uint32_t v = b->transform()->version();
  a->transform()->SetPosition(Vec3{0, 0, 0});
  EXPECT_GT(b->transform()->version(), v);
}

TEST_F(CoreTest, ScenesLoadAtEndOfFrame) {
  static int awakeSeen = -1;
  struct Counter : Component {
    void Awake() override { awakeSeen = static_cast<int>(FindObjectsOfType<Counter>().size()); }
  };
  Engine::RegisterScene(7, "test.seven", [](Scene& s) {
    for (int i = 0; i < 3; ++i) s.CreateGameObject("n" + std::to_string(i))->AddComponent<Counter>();
  });
  GameObject* keep = scene().CreateGameObject("keep");
  DontDestroyOnLoad(keep);
  scene().CreateGameObject("drop");
  engine.LoadScene("test.seven");
  EXPECT_NE(Find("drop"), nullptr);  // not before the end of the frame
  engine.StepOnce();
  EXPECT_EQ(Find("drop"), nullptr);
  EXPECT_NE(Find("keep"), nullptr);
  // Every object of the new scene exists before any Awake runs.
  EXPECT_EQ(awakeSeen, 3);
  EXPECT_EQ(engine.activeSceneIndex(), 7);
}

namespace {
// Only a frame hook; and one that, in its fixed hook, adds a recorder to its object.
class FrameOnly : public Component {
 public:
  int frames = 0;
  void Update() override { ++frames; }
};
class Spawner : public Component {
 public:
  bool spawned = false;
  void FixedUpdate() override {
    if (spawned) return;
    spawned = true;
    gameObject()->AddComponent<Recorder>("late");
  }
};
}  // namespace

TEST_F(CoreTest, PhasesSkipAbsentHooksKeepOrderAndRunLateComersNextPass) {
  GameObject* go = scene().CreateGameObject("go");
  auto* frameOnly = go->AddComponent<FrameOnly>();
  go->AddComponent<Recorder>("a");
  go->AddComponent<Spawner>();
  go->AddComponent<Recorder>("b");
  for (int i = 0; i < 3; ++i) engine.StepOnce();
  EXPECT_EQ(frameOnly->frames, 3);  // still called in its phase after the fixed pass dropped it
  auto count = [&](const std::string& what) { return std::count(log.begin(), log.end(), what); };
  EXPECT_EQ(count("a.FixedUpdate"), 3);
  EXPECT_EQ(count("b.FixedUpdate"), 3);
  // Added during the first fixed pass: started, then fixed-updated from the next step on.
  EXPECT_EQ(count("late.FixedUpdate"), 2);
  // Creation order within a pass: a before b before the late one.
  std::vector<std::string> fixed;
  for (auto& l : log)
    if (l.find(".FixedUpdate") != std::string::npos) fixed.push_back(l);
  ASSERT_GE(fixed.size(), 5u);
  EXPECT_EQ((std::vector<std::string>(fixed.end() - 3, fixed.end())),
            (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "late.FixedUpdate"}));
  // A destroyed component leaves every phase (ASan would catch a call into the freed one).
  Destroy(frameOnly);
  engine.StepOnce();
  engine.StepOnce();
  EXPECT_EQ(count("a.Update"), 5);
}

TEST_F(CoreTest, ActiveInHierarchyFollowsActivationAndReparenting) {
  GameObject* a = scene().CreateGameObject("a");
  GameObject* b = scene().CreateGameObject("b", a->transform());
  GameObject* c = scene().CreateGameObject("c", b->transform());
  GameObject* other = scene().CreateGameObject("other");
  EXPECT_TRUE(c->activeInHierarchy());
  a->SetActive(false);
  EXPECT_FALSE(b->activeInHierarchy());
  EXPECT_FALSE(c->activeInHierarchy());
  b->SetActive(false);
  a->SetActive(true);  // b is still off itself: c stays off
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_FALSE(c->activeInHierarchy());
  // Moved out from under the inactive b, c is active again; moved under an inactive object, off.
  c->transform()->SetParent(other->transform());
  EXPECT_TRUE(c->activeInHierarchy());
  other->SetActive(false);
  EXPECT_FALSE(c->activeInHierarchy());
  c->transform()->SetParent(nullptr);
  EXPECT_TRUE(c->activeInHierarchy());
  // A new child of an inactive object starts inactive in the hierarchy.
  GameObject* d = scene().CreateGameObject("d", b->transform());
  EXPECT_FALSE(d->activeInHierarchy());
  b->SetActive(true);
  EXPECT_TRUE(d->activeInHierarchy());
  // Destroyed objects are never active.
  Destroy(a);
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_FALSE(d->activeInHierarchy());
}

TEST_F(CoreTest, ComponentsInChildrenIntoAKeptList) {
  GameObject* root = BuildPair(scene());
  GameObject* child = root->transform()->GetChild(0)->gameObject();
  std::vector<Recorder*> found;
  root->GetComponentsInChildren(found);
  EXPECT_EQ(found, root->GetComponentsInChildren<Recorder>());
  ASSERT_EQ(found.size(), 2u);
  // Filled afresh each time, inactive children only when asked.
  child->SetActive(false);
  root->GetComponentsInChildren(found);
  EXPECT_EQ(found.size(), 1u);
  root->GetComponentsInChildren(found, true);
  EXPECT_EQ(found.size(), 2u);
}
