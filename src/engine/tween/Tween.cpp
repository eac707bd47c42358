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
  static std::vector<Tween::ColorBinder> b;
  return b;
}

std::unique_ptr<TweenSystem::Data> NewData(GameObject* owner, float duration) {
  auto d = std::make_unique<TweenSystem::Data>();
  d->owner = owner;
  if (owner) {
    d->owned = true;
    d->alive = owner->life();
  }
  d->duration = duration > 0 ? duration : 0;
  return d;
}

// A tween of one float read and written through the object's transform.
TweenHandle FloatTween(GameObject* go, float to, float duration, std::function<float(Transform*)> get,
                       std::function<void(Transform*, float)> set) {
  if (!go) return {};
  auto d = NewData(go, duration);
  auto from = std::make_shared<float>(0);
  Transform* t = go->transform();
  d->begin = [t, from, get] { *from = get(t); };
  d->apply = [t, from, to, set](float e) { set(t, *from + (to - *from) * e); };
  return TweenHandle(Sys().Add(std::move(d)));
}

TweenHandle Vec3Tween(GameObject* go, Vec3 to, float duration, std::function<Vec3(Transform*)> get,
                      std::function<void(Transform*, Vec3)> set) {
  if (!go) return {};
  auto d = NewData(go, duration);
  auto from = std::make_shared<Vec3>();
  Transform* t = go->transform();
  d->begin = [t, from, get] { *from = get(t); };
  d->apply = [t, from, to, set](float e) { set(t, *from + (to - *from) * e); };
  return TweenHandle(Sys().Add(std::move(d)));
}

Color LerpColor(Color a, Color b, float e) {
  return {a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e};
}

bool Bind(GameObject* go, std::function<Color()>& get, std::function<void(Color)>& set) {
  static bool defaults = (RegisterDefaultColorBinders(), true);
  (void)defaults;
  for (auto& b : Binders())
    if (b(go, get, set)) return true;
  return false;
}
}  // namespace

// ---- handle ----

TweenHandle& TweenHandle::SetDelay(float s) {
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
  if (id_ && Engine::Exists()) Sys().Cancel(id_);
}
bool TweenHandle::IsActive() const {
  if (!id_ || !Engine::Exists()) return false;
  auto* d = Sys().Find(id_);
  return d && (!d->owned || (d->alive && *d->alive));
}

// ---- builders ----

namespace Tween {

TweenHandle MoveLocalX(GameObject* go, float to, float d) {
  return FloatTween(go, to, d, [](Transform* t) { return t->localPosition().x; },
                    [](Transform* t, float v) { Vec3 p = t->localPosition(); t->SetLocalPosition({v, p.y, p.z}); });
}
TweenHandle MoveLocalY(GameObject* go, float to, float d) {
  return FloatTween(go, to, d, [](Transform* t) { return t->localPosition().y; },
                    [](Transform* t, float v) { Vec3 p = t->localPosition(); t->SetLocalPosition({p.x, v, p.z}); });
}
TweenHandle MoveLocal(GameObject* go, Vec3 to, float d) {
  return Vec3Tween(go, to, d, [](Transform* t) { return t->localPosition(); },
                   [](Transform* t, Vec3 v) { t->SetLocalPosition(v); });
}
TweenHandle MoveX(GameObject* go, float to, float d) {
  return FloatTween(go, to, d, [](Transform* t) { return t->position().x; },
                    [](Transform* t, float v) { Vec3 p = t->position(); t->SetPosition(Vec3{v, p.y, p.z}); });
}
TweenHandle MoveY(GameObject* go, float to, float d) {
  return FloatTween(go, to, d, [](Transform* t) { return t->position().y; },
                    [](Transform* t, float v) { Vec3 p = t->position(); t->SetPosition(Vec3{p.x, v, p.z}); });
}
TweenHandle Move(GameObject* go, Vec3 to, float d) {
  return Vec3Tween(go, to, d, [](Transform* t) { return t->position(); },
                   [](Transform* t, Vec3 v) { t->SetPosition(v); });
}
TweenHandle Scale(GameObject* go, Vec3 to, float d) {
  return Vec3Tween(go, to, d, [](Transform* t) { return t->localScale(); },
                   [](Transform* t, Vec3 v) { t->SetLocalScale(v); });
}
TweenHandle ScaleX(GameObject* go, float to, float d) {
  return FloatTween(go, to, d, [](Transform* t) { return t->localScale().x; },
                    [](Transform* t, float v) { Vec3 s = t->localScale(); t->SetLocalScale({v, s.y, s.z}); });
}
TweenHandle ScaleY(GameObject* go, float to, float d) {
  return FloatTween(go, to, d, [](Transform* t) { return t->localScale().y; },
                    [](Transform* t, float v) { Vec3 s = t->localScale(); t->SetLocalScale({s.x, v, s.z}); });
}
TweenHandle RotateZ(GameObject* go, float by, float d) {
  if (!go) return {};
  auto data = NewData(go, d);
  auto from = std::make_shared<float>(0);
  Transform* t = go->transform();
  data->begin = [t, from] { *from = t->localEulerZ(); };
  data->apply = [t, from, by](float e) { t->SetLocalEulerZ(*from + by * e); };
  return TweenHandle(Sys().Add(std::move(data)));
}

TweenHandle Color(GameObject* owner, std::function<eng::Color()> get, std::function<void(eng::Color)> set,
                  eng::Color to, float duration) {
  if (!get || !set) return {};
  auto d = NewData(owner, duration);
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
    eng::Color c = get();
    c.a = *from + (to - *from) * e;
    set(c);
  };
  return TweenHandle(Sys().Add(std::move(d)));
}

TweenHandle Color(GameObject* go, eng::Color to, float duration) {
  std::function<eng::Color()> get;
  std::function<void(eng::Color)> set;
  if (!go || !Bind(go, get, set)) {
    Log::Warn("Tween::Color: '", go ? go->name : std::string("null"), "' has nothing coloured");
    return {};
  }
  return Color(go, get, set, to, duration);
}

TweenHandle Alpha(GameObject* go, float to, float duration) {
  std::function<eng::Color()> get;
  std::function<void(eng::Color)> set;
  if (!go || !Bind(go, get, set)) {
    Log::Warn("Tween::Alpha: '", go ? go->name : std::string("null"), "' has nothing coloured");
    return {};
  }
  return Alpha(go, get, set, to, duration);
}

TweenHandle Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
  if (!onUpdate) return {};
  auto d = NewData(owner, duration);
  d->apply = [from, to, onUpdate](float e) { onUpdate(from + (to - from) * e); };
  return TweenHandle(Sys().Add(std::move(d)));
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
  return Value(nullptr, from, to, duration, std::move(onUpdate));
}

void Cancel(GameObject* go) {
  if (Engine::Exists()) Sys().Cancel(go);
}
void Cancel(uint64_t id) {
  if (Engine::Exists()) Sys().Cancel(id);
}
bool IsTweening(GameObject* go) { return Engine::Exists() && Sys().IsTweening(go); }
size_t ActiveCount() { return Engine::Exists() ? Sys().activeCount() : 0; }

void RegisterColorBinder(ColorBinder binder) {
  if (binder) Binders().push_back(std::move(binder));
}

}  // namespace Tween
}  // namespace eng
