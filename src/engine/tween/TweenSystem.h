#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace eng {

class Transform;

/// Runs the tweens once a frame, after Update and the delayed calls. A tween made during a
/// frame starts advancing at the next frame, so its time counts from its creation.
/// Tweens of a transform or a colour field allocate nothing once the pool has grown to the
/// most tweens alive at once (a completion that starts the next tween reuses a freed one).
class TweenSystem : public EngineSystem {
 public:
  /// What a tween animates: a transform property, a colour field, or (Custom) its functions.
  enum class Prop : uint8_t {
    Custom,
    LocalX, LocalY, Local, X, Y, World,
    Scale, ScaleX, ScaleY,
    RotateZ,
    Colour, Alpha,
  };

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
    Prop prop = Prop::Custom;
    Transform* transform = nullptr;  // transform props: the owner's
    Color* colour = nullptr;         // colour props: the field, written while `colourAlive`
    LifeToken colourAlive;
    float from[4] = {0, 0, 0, 0};    // taken when the delay ends
    float to[4] = {0, 0, 0, 0};
    /// Custom: called once when the delay ends (captures the start value).
    std::function<void()> begin;
    /// Custom: applies eased progress 0..1 (beyond for back curves).
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    bool dead = false;
  };

  int order() const override { return 100; }
  void Frame(float dt, float unscaledDt) override;

  /// A cleared tween from the pool, to fill and hand to Add.
  std::unique_ptr<Data> Acquire();
  uint64_t Add(std::unique_ptr<Data> d);
  Data* Find(uint64_t id);
  void Cancel(uint64_t id);
  void Cancel(const GameObject* go);
  bool IsTweening(const GameObject* go) const;
  size_t activeCount() const;

 private:
  void Compact();
  // Sorted by id (ids only grow and compaction keeps the order), so Find is a binary search.
  std::vector<std::unique_ptr<Data>> tweens_;
  std::vector<std::unique_ptr<Data>> free_;
  uint64_t nextId_ = 1;
};

}  // namespace eng
