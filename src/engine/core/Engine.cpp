/*
 * Drives the game loop and owns the clock, scene, scheduler and systems. Frame turns real time
 * into zero or more fixed steps and then one FramePhase, while StepOnce runs exactly one of each.
 * A scene load is only noted when asked for, and is carried out at the end of FramePhase or by a
 * direct ApplyPendingLoad. The free helpers at the end reach the current scene through the single
 * global engine pointer, so they need a live Engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"

namespace eng {

namespace {
Engine* g_engine = nullptr;

struct SceneEntry {
  int index;
  std::string name;
  Engine::SceneBuilder builder;
};
// Built on first use, so scenes can be registered during static initialisation, before any Engine
// exists.
std::vector<SceneEntry>& sceneRegistry() {
  static std::vector<SceneEntry> r;
  return r;
}
}  // namespace

Engine::Engine() {
  assert(!g_engine && "one Engine at a time");
  g_engine = this;
  scene_ = std::make_unique<Scene>();
  scene_->onActivityChanged = [this] { scheduler_.StopInactive(); };
}

Engine::~Engine() {
  // Delayed calls and routines go first, while the components they belong to still exist. The
  // global pointer is cleared last, so code run during teardown can still call Get.
  scheduler_.Clear();
  scene_.reset();
  // Systems go last, in reverse order of creation.
  while (!systems_.empty()) systems_.pop_back();
  if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Get() {
  assert(g_engine && "no Engine running");
  return *g_engine;
}
bool Engine::Exists() { return g_engine != nullptr; }

size_t Engine::NextSystemSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> s, size_t slot) {
  // Slot numbers are shared by the whole program, so the table may have null gaps: slot 5 in an
  // empty table makes six entries.
  if (slot >= systemBySlot_.size()) systemBySlot_.resize(slot + 1, nullptr);
  systemBySlot_[slot] = s.get();
  systems_.push_back(std::move(s));
  // Inside a frame the hook loops index this list: appending is safe, reordering is not
  // (a hook would run twice or be skipped). The sort then waits for the next frame.
  if (frameDepth_ == 0) SortSystems();
  else systemsUnsorted_ = true;
}

void Engine::SortSystems() {
  systemsUnsorted_ = false;
  // Stable, so systems of equal order keep their creation order.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

void Engine::FixedStep() {
  float dt = time_.fixedDeltaTime;
  time_.inFixedStep = true;
  time_.fixedTime += dt;
  // Index loops throughout: a hook may create another system.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginStep(dt);
  // Runs in every step as well as every frame, so a component made in one step gets Start before
  // its first FixedUpdate.
  scene_->RunStarts();
  scene_->RunFixedUpdate();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PreStep(dt);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Step(dt);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PostStep(dt);
  scheduler_.ResumeFixed();
  ++time_.fixedStepCount;
  time_.inFixedStep = false;
}

static void FramePhase(Engine& e, Scene& scene, Scheduler& sched, TimeState& t, float dt,
                       std::vector<std::unique_ptr<EngineSystem>>& systems) {
  t.deltaTime = dt;
  t.time += dt;
  scene.RunStarts();
  scene.RunUpdate();
  sched.RunInvokes(t.time);
  sched.ResumeFrame(t.time, t.unscaledTime);
  for (size_t i = 0; i < systems.size(); ++i) systems[i]->Frame(dt, t.unscaledDeltaTime);
  scene.RunLateUpdate();
  for (size_t i = 0; i < systems.size(); ++i) systems[i]->LateFrame();
  scene.Sweep(t.time);
  // Loading comes after every hook of the frame, so none of them is still walking the objects
  // being cleared.
  e.ApplyPendingLoad();
  ++t.frameCount;
}

void Engine::Frame(float realDt) {
  if (systemsUnsorted_) SortSystems();
  FrameGuard guard(frameDepth_);
  // Written as a negation so that NaN becomes 0 along with negative times.
  if (!(realDt >= 0)) realDt = 0;
  time_.unscaledDeltaTime = realDt;
  time_.unscaledTime += realDt;
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame(realDt);
  // The cap applies before the scale: 0.5 s real with a cap of 0.1 and scale 2 gives 0.2.
  float dt = std::min(realDt, time_.maximumDeltaTime) * std::max(0.f, time_.timeScale);
  accumulator_ += dt;
  if (time_.fixedDeltaTime > 0) {
    // With a step of 0.02, a dt of 0.05 runs two steps and carries 0.01 over to the next frame.
    // The small margin keeps rounding from delaying a step that is due.
    while (accumulator_ + 1e-7 >= time_.fixedDeltaTime) {
      accumulator_ -= time_.fixedDeltaTime;
      FixedStep();
    }
  }
  FramePhase(*this, *scene_, scheduler_, time_, dt, systems_);
}

void Engine::StepOnce() {
  if (systemsUnsorted_) SortSystems();
  FrameGuard guard(frameDepth_);
  // Neither timeScale nor the accumulator plays a part here, so time left over from Frame is kept.
  float dt = time_.fixedDeltaTime;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame(dt);
  FixedStep();
  FramePhase(*this, *scene_, scheduler_, time_, dt, systems_);
}

void Engine::RegisterScene(int index, const std::string& name, SceneBuilder builder) {
  auto& r = sceneRegistry();
  // Registering an index again replaces its old entry.
  r.erase(std::remove_if(r.begin(), r.end(), [&](const SceneEntry& e) { return e.index == index; }), r.end());
  r.push_back({index, name, std::move(builder)});
}

bool Engine::HasScene(int index) {
  for (auto& e : sceneRegistry())
    if (e.index == index) return true;
  return false;
}

void Engine::LoadScene(int index) {
  pending_ = true;
  pendingIndex_ = index;
  pendingName_.clear();
}
void Engine::LoadScene(const std::string& name) {
  pending_ = true;
  // Index -1 and an empty name each switch off their half of the lookup, so only the latest
  // request counts.
  pendingIndex_ = -1;
  pendingName_ = name;
}

void Engine::ApplyPendingLoad() {
  if (!pending_) return;
  // Cleared before the builder runs, so a LoadScene made while building stays pending for the next
  // call.
  pending_ = false;
  const SceneEntry* entry = nullptr;
  // No early exit: when several scenes share a name, the one registered last wins.
  for (auto& e : sceneRegistry())
    if ((pendingIndex_ >= 0 && e.index == pendingIndex_) || (!pendingName_.empty() && e.name == pendingName_))
      entry = &e;
  if (!entry) {
    Log::Error("LoadScene: no scene ", pendingIndex_ >= 0 ? std::to_string(pendingIndex_) : pendingName_);
    return;
  }
  // Copied, because a builder that registers scenes would change the list this entry lives in.
  SceneBuilder builder = entry->builder;
  activeIndex_ = entry->index;
  activeName_ = entry->name;
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeSceneClear();
  scene_->Clear();
  scene_->Sweep(time_.time);
  scene_->BeginBuild();
  builder(*scene_);
  scene_->EndBuild();
}

namespace {
// The prefab built in one build scope, posed (and scaled, when asked) before anything wakes.
GameObject* Build(const std::string& prefab, Vec3 position, float eulerZ, const Vec3* localScale, Transform* parent) {
  Scene& s = Engine::Get().scene();
  if (!PrefabExists(prefab)) {
    Log::Error("Instantiate: no prefab named '", prefab, "'");
    return nullptr;
  }
  s.BeginBuild();
  GameObject* go = CallPrefabFactory(s, prefab);
  if (go) {
    // The parent comes first, so attaching to it cannot disturb the pose set below.
    if (parent) go->transform()->SetParent(parent, false);
    if (localScale) go->transform()->SetLocalScale(*localScale);
    go->transform()->SetPosition(position);
    go->transform()->SetEulerZ(eulerZ);
  }
  // Reached even when the factory returns null, since each BeginBuild needs its EndBuild.
  s.EndBuild();
  return go;
}
}  // namespace

GameObject* Instantiate(const std::string& prefab, Vec3 position, float eulerZ, Transform* parent) {
  return Build(prefab, position, eulerZ, nullptr, parent);
}

GameObject* Instantiate(const std::string& prefab, Vec3 position, float eulerZ, Vec3 localScale, Transform* parent) {
  return Build(prefab, position, eulerZ, &localScale, parent);
}

GameObject* Instantiate(const GameObject* original, Vec3 position, float eulerZ, Transform* parent) {
  if (!original || original->prefabName().empty()) {
    Log::Error("Instantiate: the original has no prefab to copy");
    return nullptr;
  }
  // Only the prefab name and local scale are taken from the original; other changes made to it
  // since are not copied.
  const Vec3 scale = original->transform()->localScale();
  return Build(original->prefabName(), position, eulerZ, &scale, parent);
}

void Destroy(GameObject* go, float delay) { Engine::Get().scene().Destroy(go, delay); }
void Destroy(Component* c) { Engine::Get().scene().Destroy(c); }
void DontDestroyOnLoad(GameObject* go) { Engine::Get().scene().DontDestroyOnLoad(go); }
GameObject* Find(const std::string& name) { return Engine::Get().scene().Find(name); }
GameObject* FindWithTag(const std::string& tag) { return Engine::Get().scene().FindWithTag(tag); }

}  // namespace eng
