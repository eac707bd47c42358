#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/tween/Ease.h"

namespace eng {

class GameObject;
class Component;
class SpriteRenderer;
class Graphic;

/// A handle to a running tween; setters chain: `Tween::MoveLocalX(go, 3, 0.5f).SetEase(Ease::OutBack)`.
/// Setting a handle whose tween is gone does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint64_t id) : id_(id) {}
  /// Seconds before it starts; the start value is taken when the delay ends.
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(Ease e);
  /// Runs once at the end (not when cancelled or when its object dies). It may start tweens.
  TweenHandle& SetOnComplete(std::function<void()> fn);
  /// Runs on unscaled time (goes on while the game is paused).
  TweenHandle& SetIgnoreTimeScale(bool ignore = true);
  /// Back and forth; count < 0 forever, else that many half-cycles. OnComplete after the last.
  TweenHandle& SetLoopPingPong(int count = -1);
  /// Restarts from the start value at each end; count < 0 forever.
  TweenHandle& SetLoopClamp(int count = -1);
  void Cancel();
  /// Still running (or waiting for its delay).
  bool IsActive() const;
  uint64_t id() const { return id_; }

 private:
  uint64_t id_ = 0;
};

/// Builders of tweens. A tween belongs to an object: it keeps running while the object is
/// inactive and dies with it (no OnComplete). Game time by default. Durations in seconds;
/// a duration of 0 lands on the target at the next frame. Transform and colour-field tweens
/// allocate nothing in steady use; Value and accessor tweens hold std::functions.
namespace Tween {
TweenHandle MoveLocalX(GameObject* go, float to, float duration);
TweenHandle MoveLocalY(GameObject* go, float to, float duration);
TweenHandle MoveLocal(GameObject* go, Vec3 to, float duration);
/// World position.
TweenHandle MoveX(GameObject* go, float to, float duration);
TweenHandle MoveY(GameObject* go, float to, float duration);
TweenHandle Move(GameObject* go, Vec3 to, float duration);
/// Local scale.
TweenHandle Scale(GameObject* go, Vec3 to, float duration);
TweenHandle ScaleX(GameObject* go, float to, float duration);
TweenHandle ScaleY(GameObject* go, float to, float duration);
/// Turns the object about its own z axis by `byDegrees` (relative to its angle at the start).
TweenHandle RotateZ(GameObject* go, float byDegrees, float duration);

/// Colour of the object's sprite renderer, or of its interface image or text.
TweenHandle Color(GameObject* go, eng::Color to, float duration);
/// Alpha only (rgb kept) of the same targets.
TweenHandle Alpha(GameObject* go, float to, float duration);
/// A colour field written while `fieldAlive` (its component's life) holds; dies with `owner`.
TweenHandle Color(GameObject* owner, eng::Color* field, const LifeToken& fieldAlive, eng::Color to, float duration);
TweenHandle Alpha(GameObject* owner, eng::Color* field, const LifeToken& fieldAlive, float to, float duration);
/// Colour through an accessor pair; the tween dies with `owner`. Allocates (the accessors);
/// prefer a field where there is one.
TweenHandle Color(GameObject* owner, std::function<eng::Color()> get, std::function<void(eng::Color)> set,
                  eng::Color to, float duration);
TweenHandle Alpha(GameObject* owner, std::function<eng::Color()> get, std::function<void(eng::Color)> set, float to,
                  float duration);
/// The same on a given sprite or interface graphic (image, text); dies with its object.
TweenHandle Color(SpriteRenderer* sprite, eng::Color to, float duration);
TweenHandle Color(Graphic* graphic, eng::Color to, float duration);
TweenHandle Alpha(SpriteRenderer* sprite, float to, float duration);
TweenHandle Alpha(Graphic* graphic, float to, float duration);
/// A number from `from` to `to`, handed to onUpdate each frame. Dies with `owner` (may be null:
/// then it lives until done or cancelled).
TweenHandle Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> onUpdate);
/// Ownerless: lives until done or cancelled (keep what onUpdate touches alive that long).
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate);

/// Drops every tween of the object (no OnComplete).
void Cancel(GameObject* go);
void Cancel(uint64_t id);
bool IsTweening(GameObject* go);
size_t ActiveCount();

/// How Color/Alpha on an object find its colour: binders are asked in order until one knows
/// the object and hands back its colour field and the life of the component holding it.
/// The sprite, world text and interface graphic binders are registered by default.
using ColorBinder = std::function<bool(GameObject*, eng::Color*& field, LifeToken& fieldAlive)>;
void RegisterColorBinder(ColorBinder binder);
}  // namespace Tween

}  // namespace eng
