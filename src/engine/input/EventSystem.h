#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/PointerTarget.h"
#include "engine/input/Touch.h"

namespace eng {

/// Routes each finger of the frame's touches to the topmost PointerTarget under it: down, begin
/// drag, drag, up, click, end drag. Runs at the start of every frame, before the physics steps
/// and Update, so handlers' results are seen by that frame's code.
class EventSystem : public EngineSystem {
 public:
  EventSystem();
  int order() const override { return -900; }
  void BeginFrame(float) override;

  static EventSystem& Get() { return Engine::Get().GetSystem<EventSystem>(); }

  /// Pixels a finger must travel before dragging starts.
  float dragThreshold = 10.f;

  /// Topmost receiving target under the point, or nullptr.
  PointerTarget* Raycast(Vec2 screenPos) const;
  /// The target that got this finger's down, while it is held; nullptr otherwise.
  PointerTarget* pressTarget(int fingerId) const;
  /// A held finger came down on a target (so game code can ignore it).
  bool IsPointerOverTarget(int fingerId) const { return pressTarget(fingerId) != nullptr; }

  /// Every live target, in registration order. Used by PointerTarget itself.
  static std::vector<PointerTarget*>& Registry();

 private:
  struct Press {
    PointerTarget* target = nullptr;
    std::weak_ptr<bool> life;
    Vec2 pressPos, lastPos;
    bool dragging = false;
    PointerTarget* live() const { return (target && !life.expired() && *life.lock()) ? target : nullptr; }
  };
  void Handle(const Touch& t);
  std::map<int, Press> presses_;
};

}  // namespace eng
