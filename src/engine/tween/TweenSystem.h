#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace eng {

/// Runs the tweens once a frame, after Update and the delayed calls. A tween made during a
/// frame starts advancing at the next frame, so its time counts from its creation.
class TweenSystem : public EngineSystem {
 public:
  struct Data {
    uint64_t id = 0;
    GameObject* owner = nullptr;
    LifeToken alive;        // the owner's; null for an ownerless value tween
    bool owned = false;
    float delay = 0;
    float duration = 0;
    float elapsed = 0;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
    int loops = 0;          // 0 none, < 0 forever, else half-cycles (ping-pong) or cycles left
    bool pingPong = false;
    bool forward = true;
    bool started = false;
    uint64_t bornFrame = 0;
    /// Called once when the delay ends: captures the start value.
    std::function<void()> begin;
    /// Applies eased progress 0..1 (beyond for back curves).
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    bool dead = false;
  };

  int order() const override { return 100; }
  void Frame(float dt, float unscaledDt) override;

  uint64_t Add(std::unique_ptr<Data> d);
  Data* Find(uint64_t id);
  void Cancel(uint64_t id);
  void Cancel(const GameObject* go);
  bool IsTweening(const GameObject* go) const;
  size_t activeCount() const;

 private:
  void Compact();
  std::vector<std::unique_ptr<Data>> tweens_;
  std::unordered_map<uint64_t, Data*> byId_;
  uint64_t nextId_ = 1;
  bool running_ = false;
};

}  // namespace eng
