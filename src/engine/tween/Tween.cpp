/*
 * Builds tweens and hands them to the engine's TweenSystem, which owns them from Add on; callers
 * keep only a TweenHandle with an id. Transform and colour-field tweens are described by plain
 * data (a Prop, a target and up to four numbers), while getter/setter and value tweens carry begin
 * and apply callbacks. The handle's setters look the tween up by id and adjust it after it was
 * added. Colour tweens on a bare GameObject first ask the registered binders which colour field to
 * drive.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

void RegisterDefaultColorBinders();  // TweenBindings.cpp

namespace {
TweenSystem& Sys() { return Engine::Get().GetSystem<TweenSystem>(); }

std::vector<Tween::ColorBinder>& Binders() {
  // A function-local static exists from its first use, so a binder can be registered even during
  // static initialisation.
  static std::vector<Tween::ColorBinder> b;
  return b;
}

using Prop = TweenSystem::Prop;

std::unique_ptr<TweenSystem::Data> NewData(GameObject* owner, float duration) {
  auto d = Sys().Acquire();
  d->owner = owner;
  // owned records that there was an owner, and alive holds its life token. Without an owner both
  // stay unset, and the tween is tied to no object's life.
  if (owner) {
    d->owned = true;
    d->alive = owner->life();
  }
  // Negative and NaN durations become 0.
  d->duration = duration > 0 ? duration : 0;
  return d;
}

// A tween of the object's transform toward up to three numbers.
TweenHandle TransformTween(GameObject* go, Prop prop, Vec3 to, float duration) {
  if (!go) return {};
  auto d = NewData(go, duration);
  d->prop = prop;
  d->transform = go->transform();
  d->to[0] = to.x, d->to[1] = to.y, d->to[2] = to.z;
  return TweenHandle(Sys().Add(std::move(d)));
}

// Two lifetimes matter here: the owner's, taken in NewData, and that of whatever holds the colour
// field, given by fieldAlive. They can differ, and the owner may be null.
TweenHandle ColourTween(GameObject* owner, Prop prop, eng::Color* field, const LifeToken& fieldAlive, eng::Color to,
                        float duration) {
  auto d = NewData(owner, duration);
  d->prop = prop;
  d->colour = field;
  d->colourAlive = fieldAlive;
  d->to[0] = to.r, d->to[1] = to.g, d->to[2] = to.b, d->to[3] = to.a;
  return TweenHandle(Sys().Add(std::move(d)));
}

// e is not clamped: at 1.09, as a back curve can give, a channel going from 0 to 1 reaches 1.09.
Color LerpColor(Color a, Color b, float e) {
  return {a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e};
}

bool Bind(GameObject* go, eng::Color*& field, LifeToken& alive) {
  // The comma expression runs the default registration once, on the first Bind, before the list is
  // searched.
  static bool defaults = (RegisterDefaultColorBinders(), true);
  (void)defaults;
  // Binders are asked in list order and the first match wins. One that returns true but leaves
  // field null is passed over.
  for (auto& b : Binders())
    if (b(go, field, alive) && field) return true;
  return false;
}
}  // namespace

// ---- handle ----

TweenHandle& TweenHandle::SetDelay(float s) {
  // Find gives null once the tween is no longer listed. The setters then change nothing but still
  // return the handle, so a chain of calls keeps working.
  if (auto* d = Sys().Find(id_)) d->delay = s > 0 ? s : 0;
  return *this;
}
TweenHandle& TweenHandle::SetEase(Ease e) {
  if (auto* d = Sys().Find(id_)) d->ease = e;
  return *this;
}
TweenHandle& TweenHandle::SetOnComplete(std::function<void()> fn) {
  if (auto* d = Sys().Find(id_)) d->onComplete = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
  if (auto* d = Sys().Find(id_)) d->ignoreTimeScale = ignore;
  return *this;
}
TweenHandle& TweenHandle::SetLoopPingPong(int count) {
  // Every negative count is stored as -1. This and SetLoopClamp write the same two fields, so the
  // later call decides the loop mode.
  if (auto* d = Sys().Find(id_)) {
    d->pingPong = true;
    d->loops = count < 0 ? -1 : count;
  }
  return *this;
}
TweenHandle& TweenHandle::SetLoopClamp(int count) {
  if (auto* d = Sys().Find(id_)) {
    d->pingPong = false;
    d->loops = count < 0 ? -1 : count;
  }
  return *this;
}
void TweenHandle::Cancel() {
  // A handle may outlive the engine, so Exists() is checked before Sys() asks for it. An id of 0
  // marks an empty handle.
  if (id_ && Engine::Exists()) Sys().Cancel(id_);
}
bool TweenHandle::IsActive() const {
  if (!id_ || !Engine::Exists()) return false;
  auto* d = Sys().Find(id_);
  // A tween can still be listed after its owner has died, so the life token is checked too. Tweens
  // made without an owner count as active for as long as they are listed.
  return d && (!d->owned || (d->alive && *d->alive));
}

// ---- builders ----

namespace Tween {

TweenHandle MoveLocalX(GameObject* go, float to, float d) { return TransformTween(go, Prop::LocalX, {to, 0, 0}, d); }
// Single-axis tweens put their target in the first number whatever the axis: MoveLocalY to 5
// passes {5, 0, 0}, and the Prop alone says that it means y.
TweenHandle MoveLocalY(GameObject* go, float to, float d) { return TransformTween(go, Prop::LocalY, {to, 0, 0}, d); }
TweenHandle MoveLocal(GameObject* go, Vec3 to, float d) { return TransformTween(go, Prop::Local, to, d); }
TweenHandle MoveX(GameObject* go, float to, float d) { return TransformTween(go, Prop::X, {to, 0, 0}, d); }
TweenHandle MoveY(GameObject* go, float to, float d) { return TransformTween(go, Prop::Y, {to, 0, 0}, d); }
TweenHandle Move(GameObject* go, Vec3 to, float d) { return TransformTween(go, Prop::World, to, d); }
TweenHandle Scale(GameObject* go, Vec3 to, float d) { return TransformTween(go, Prop::Scale, to, d); }
TweenHandle ScaleX(GameObject* go, float to, float d) { return TransformTween(go, Prop::ScaleX, {to, 0, 0}, d); }
TweenHandle ScaleY(GameObject* go, float to, float d) { return TransformTween(go, Prop::ScaleY, {to, 0, 0}, d); }
TweenHandle RotateZ(GameObject* go, float by, float d) { return TransformTween(go, Prop::RotateZ, {by, 0, 0}, d); }

// Inside this namespace the name Color means these functions, so the type has to be written
// eng::Color.
TweenHandle Color(GameObject* owner, std::function<eng::Color()> get, std::function<void(eng::Color)> set,
                  eng::Color to, float duration) {
  if (!get || !set) return {};
  auto d = NewData(owner, duration);
  // begin and apply are separate callbacks that share the start colour through this pointer. It is
  // read when begin runs, not when the tween is built, so begin must run before apply.
  auto from = std::make_shared<eng::Color>();
  d->begin = [from, get] { *from = get(); };
  d->apply = [from, to, set](float e) { set(LerpColor(*from, to, e)); };
  return TweenHandle(Sys().Add(std::move(d)));
}

TweenHandle Alpha(GameObject* owner, std::function<eng::Color()> get, std::function<void(eng::Color)> set, float to,
                  float duration) {
  if (!get || !set) return {};
  auto d = NewData(owner, duration);
  auto from = std::make_shared<float>(0);
  d->begin = [from, get] { *from = get().a; };
  d->apply = [from, to, get, set](float e) {
    // Reads the current colour at each step and replaces only its alpha, so changes made to r, g
    // and b meanwhile are kept. Going from 1 to 0, e = 0.25 gives alpha 0.75.
    eng::Color c = get();
    c.a = *from + (to - *from) * e;
    set(c);
  };
  return TweenHandle(Sys().Add(std::move(d)));
}

TweenHandle Color(GameObject* go, eng::Color to, float duration) {
  eng::Color* field = nullptr;
  LifeToken alive;
  if (!go || !Bind(go, field, alive)) {
    Log::Warn("Tween::Color: '", go ? go->name : std::string("null"), "' has nothing coloured");
    return {};
  }
  return ColourTween(go, Prop::Colour, field, alive, to, duration);
}

TweenHandle Alpha(GameObject* go, float to, float duration) {
  eng::Color* field = nullptr;
  LifeToken alive;
  if (!go || !Bind(go, field, alive)) {
    Log::Warn("Tween::Alpha: '", go ? go->name : std::string("null"), "' has nothing coloured");
    return {};
  }
  // The target alpha travels as the fourth number, to[3]; the zeros only fill the r, g and b
  // places.
  return ColourTween(go, Prop::Alpha, field, alive, eng::Color{0, 0, 0, to}, duration);
}

TweenHandle Color(GameObject* owner, eng::Color* field, const LifeToken& fieldAlive, eng::Color to, float duration) {
  // Only a null pointer is caught here. The caller must pass the life token of the object that
  // really holds the field.
  if (!field) return {};
  return ColourTween(owner, Prop::Colour, field, fieldAlive, to, duration);
}

TweenHandle Alpha(GameObject* owner, eng::Color* field, const LifeToken& fieldAlive, float to, float duration) {
  if (!field) return {};
  return ColourTween(owner, Prop::Alpha, field, fieldAlive, eng::Color{0, 0, 0, to}, duration);
}

TweenHandle Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
  if (!onUpdate) return {};
  auto d = NewData(owner, duration);
  // Needs no begin, since the start is given up front: from 10 to 20, e = 0.5 passes 15 to the
  // callback.
  d->apply = [from, to, onUpdate](float e) { onUpdate(from + (to - from) * e); };
  return TweenHandle(Sys().Add(std::move(d)));
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
  // With no owner, whatever the callback captures must stay valid until the tween ends or is
  // cancelled by its handle or id.
  return Value(nullptr, from, to, duration, std::move(onUpdate));
}

void Cancel(GameObject* go) {
  // Without an engine the cancels do nothing, and the queries below answer false and 0.
  if (Engine::Exists()) Sys().Cancel(go);
}
void Cancel(uint64_t id) {
  if (Engine::Exists()) Sys().Cancel(id);
}
bool IsTweening(GameObject* go) { return Engine::Exists() && Sys().IsTweening(go); }
size_t ActiveCount() { return Engine::Exists() ? Sys().activeCount() : 0; }

void RegisterColorBinder(ColorBinder binder) {
  // An empty function is dropped here, because Bind calls every entry it reaches and calling an
  // empty std::function throws.
  if (binder) Binders().push_back(std::move(binder));
}

}  // namespace Tween
}  // namespace eng
