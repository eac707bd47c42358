#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace eng {

/// A facility driven by the engine loop (physics, tweens, rendering, input...).
/// Hooks run in ascending `order`.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int order() const { return 0; }
  /// At the start of each frame, before its physics steps (input events become the frame's touches).
  virtual void BeginFrame(float /*unscaledDt*/) {}
  /// Before FixedUpdate of the step (input latching).
  virtual void BeginStep(float) {}
  /// After FixedUpdate, before the physics step: sync transforms, effectors, kinematic moves.
  virtual void PreStep(float) {}
  virtual void Step(float) {}
  /// After the step: poses written back, contacts delivered.
  virtual void PostStep(float) {}
  /// Once per frame, after Update and the delayed calls (tweens).
  virtual void Frame(float /*dt*/, float /*unscaledDt*/) {}
  /// After LateUpdate: visibility, drawing.
  virtual void LateFrame() {}
  /// Before the objects of the old scene are destroyed, and after.
  virtual void BeforeSceneClear() {}
};

/// The running game: clock, objects, delayed calls and routines, systems, scene loading.
/// One exists at a time; game code reaches it through Engine::Get() or the free helpers.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();

  TimeState& time() { return time_; }
  Scene& scene() { return *scene_; }
  Scheduler& scheduler() { return scheduler_; }

  /// One frame of `realDt` seconds: as many physics steps as the scaled time allows
  /// (catch-up capped by maximumDeltaTime), then Update, delayed calls, routines, LateUpdate.
  void Frame(float realDt);
  /// Exactly one physics step and one frame of the step's length (the headless loop).
  void StepOnce();

  template <typename T>
  T& GetSystem() {
    size_t slot = SystemSlot<T>();
    if (slot < systemBySlot_.size() && systemBySlot_[slot]) return *static_cast<T*>(systemBySlot_[slot]);
    auto sys = std::make_unique<T>();
    T* raw = sys.get();
    AddSystem(std::move(sys), slot);
    return *raw;
  }
  template <typename T>
  T* FindSystem() {
    size_t slot = SystemSlot<T>();
    return slot < systemBySlot_.size() ? static_cast<T*>(systemBySlot_[slot]) : nullptr;
  }

  // Scene loading happens at the end of the frame.
  using SceneBuilder = std::function<void(Scene&)>;
  static void RegisterScene(int index, const std::string& name, SceneBuilder builder);
  static bool HasScene(int index);
  void LoadScene(int index);
  void LoadScene(const std::string& name);
  int activeSceneIndex() const { return activeIndex_; }
  const std::string& activeSceneName() const { return activeName_; }
  /// Runs a pending scene load now (also done at the end of each frame).
  void ApplyPendingLoad();

  bool quitRequested = false;

 private:
  void FixedStep();
  void AddSystem(std::unique_ptr<EngineSystem> s, size_t slot);
  // A small number per system type, so that looking a system up (many times a step) is an index.
  static size_t NextSystemSlot();
  template <typename T>
  static size_t SystemSlot() {
    static const size_t slot = NextSystemSlot();
    return slot;
  }
  void SortSystems();
  struct FrameGuard {
    explicit FrameGuard(int& d) : depth(d) { ++depth; }
    ~FrameGuard() { --depth; }
    int& depth;
  };
  int frameDepth_ = 0;
  bool systemsUnsorted_ = false;

  TimeState time_;
  Scheduler scheduler_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<EngineSystem*> systemBySlot_;
  double accumulator_ = 0;
  int pendingIndex_ = -1;
  std::string pendingName_;
  bool pending_ = false;
  int activeIndex_ = -1;
  std::string activeName_;
};

// Free helpers in the engine's usual style.
GameObject* Instantiate(const std::string& prefab, Vec3 position = {}, float eulerZ = 0, Transform* parent = nullptr);
/// The same with a local scale, set before the object wakes: its colliders are built once, at
/// that scale (a scale set afterwards rebuilds them, which for thousands of objects made in one
/// frame costs Box2D a scan of every new proxy per rebuild).
GameObject* Instantiate(const std::string& prefab, Vec3 position, float eulerZ, Vec3 localScale,
                        Transform* parent = nullptr);
/// Copies a live object by instantiating its prefab at its pose, scale kept.
GameObject* Instantiate(const GameObject* original, Vec3 position, float eulerZ, Transform* parent = nullptr);
void Destroy(GameObject* go, float delay = 0);
void Destroy(Component* c);
void DontDestroyOnLoad(GameObject* go);
GameObject* Find(const std::string& name);
GameObject* FindWithTag(const std::string& tag);
template <typename T> T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Get().scene().FindObjectOfType<T>(includeInactive);
}
template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Get().scene().FindObjectsOfType<T>(includeInactive);
}

}  // namespace eng
