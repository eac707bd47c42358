#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

// Frame times summed in floats fall a hair short of round durations: this much counts as there.
static constexpr float kSlack = 1e-5f;

uint64_t TweenSystem::Add(std::unique_ptr<Data> d) {
  d->id = nextId_++;
  d->bornFrame = Engine::Get().time().frameCount;
  Data* raw = d.get();
  byId_[raw->id] = raw;
  tweens_.push_back(std::move(d));
  return raw->id;
}

TweenSystem::Data* TweenSystem::Find(uint64_t id) {
  auto it = byId_.find(id);
  return it == byId_.end() || it->second->dead ? nullptr : it->second;
}

void TweenSystem::Cancel(uint64_t id) {
  if (Data* d = Find(id)) d->dead = true;
}

void TweenSystem::Cancel(const GameObject* go) {
  if (!go) return;
  for (auto& t : tweens_)
    if (t->owner == go) t->dead = true;
}

bool TweenSystem::IsTweening(const GameObject* go) const {
  if (!go) return false;
  for (auto& t : tweens_)
    if (!t->dead && t->owner == go && (!t->owned || (t->alive && *t->alive))) return true;
  return false;
}

size_t TweenSystem::activeCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; }));
}

void TweenSystem::Frame(float dt, float unscaledDt) {
  uint64_t frame = Engine::Get().time().frameCount;
  running_ = true;
  // Index loop: completions may add tweens (they start next frame).
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Data* t = tweens_[i].get();
    if (t->dead) continue;
    if (t->owned && !(t->alive && *t->alive)) {
      t->dead = true;  // its object is gone: no completion
      continue;
    }
    if (t->bornFrame == frame) continue;
    float step = t->ignoreTimeScale ? unscaledDt : dt;
    if (t->delay > 0) {
      t->delay -= step;
      if (t->delay > kSlack) continue;
      step = -t->delay;  // what is left of this frame after the delay
      t->delay = 0;
    }
    if (!t->started) {
      t->started = true;
      if (t->begin) t->begin();
    }
    t->elapsed += step;
    bool end = t->duration <= 0 || t->elapsed >= t->duration - kSlack;
    float p = end ? 1.f : std::min(1.f, t->elapsed / t->duration);
    float progress = t->forward ? p : 1 - p;
    if (t->apply) t->apply(Evaluate(t->ease, progress));
    if (!end) continue;
    if (t->loops != 0) {
      if (t->loops > 0) --t->loops;
      t->elapsed = std::max(0.f, t->duration > 0 ? t->elapsed - t->duration : 0);
      if (t->elapsed > t->duration) t->elapsed = 0;
      if (t->pingPong) t->forward = !t->forward;
      continue;
    }
    t->dead = true;
    if (t->onComplete) {
      auto fn = std::move(t->onComplete);
      fn();
    }
  }
  running_ = false;
  Compact();
}

void TweenSystem::Compact() {
  for (auto& t : tweens_)
    if (t->dead) byId_.erase(t->id);
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->dead; }), tweens_.end());
}

}  // namespace eng
