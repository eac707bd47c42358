/*
 * Moves tweens on by one frame's time: waits out the delay, reads the start value, eases the
 * progress and writes the result to a transform, a colour field or a custom function. Tweens come
 * cleared from a pool through Acquire, are filled by the caller and join the id-ordered list
 * through Add. Cancelling and finishing only set the dead flag; Compact, at the end of Frame,
 * takes dead entries out and returns them to the pool. So indices stay steady while callbacks
 * cancel or add tweens in the middle of the loop.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

// Frame times summed in floats fall a hair short of round durations: this much counts as there.
static constexpr float kSlack = 1e-5f;

namespace {
using Prop = TweenSystem::Prop;

// Begin calls this for Local, World and Scale only, so the default branch means scale.
Vec3 ReadVec(const TweenSystem::Data& d) {
  const Transform* t = d.transform;
  switch (d.prop) {
    case Prop::Local: return t->localPosition();
    case Prop::World: return t->position();
    default: return t->localScale();
  }
}

// The start value of a transform or colour tween.
void Begin(TweenSystem::Data& d) {
  const Transform* t = d.transform;
  switch (d.prop) {
    case Prop::Custom:
      if (d.begin) d.begin();
      return;
    case Prop::LocalX: d.from[0] = t->localPosition().x; return;
    case Prop::LocalY: d.from[0] = t->localPosition().y; return;
    case Prop::X: d.from[0] = t->position().x; return;
    case Prop::Y: d.from[0] = t->position().y; return;
    case Prop::ScaleX: d.from[0] = t->localScale().x; return;
    case Prop::ScaleY: d.from[0] = t->localScale().y; return;
    case Prop::RotateZ: d.from[0] = t->localEulerZ(); return;
    case Prop::Local:
    case Prop::World:
    case Prop::Scale: {
      Vec3 v = ReadVec(d);
      d.from[0] = v.x, d.from[1] = v.y, d.from[2] = v.z;
      return;
    }
    case Prop::Colour:
    case Prop::Alpha:
      if (d.colour && d.colourAlive && *d.colourAlive) {
        const Color& c = *d.colour;
        d.from[0] = c.r, d.from[1] = c.g, d.from[2] = c.b, d.from[3] = c.a;
      }
      return;
  }
}

// Does not clamp e, so an overshooting curve goes past the target: from 2 to 4 at e = 1.1 gives
// 4.2.
float Lerp(const TweenSystem::Data& d, int i, float e) { return d.from[i] + (d.to[i] - d.from[i]) * e; }

// Single-axis cases read the other axes afresh each time, so a LocalX and a LocalY tween can run
// on one object without undoing each other.
void Apply(TweenSystem::Data& d, float e) {
  Transform* t = d.transform;
  switch (d.prop) {
    case Prop::Custom:
      if (d.apply) d.apply(e);
      return;
    case Prop::LocalX: {
      Vec3 p = t->localPosition();
      t->SetLocalPosition({Lerp(d, 0, e), p.y, p.z});
      return;
    }
    case Prop::LocalY: {
      Vec3 p = t->localPosition();
      t->SetLocalPosition({p.x, Lerp(d, 0, e), p.z});
      return;
    }
    case Prop::X: {
      Vec3 p = t->position();
      t->SetPosition(Vec3{Lerp(d, 0, e), p.y, p.z});
      return;
    }
    case Prop::Y: {
      Vec3 p = t->position();
      t->SetPosition(Vec3{p.x, Lerp(d, 0, e), p.z});
      return;
    }
    case Prop::ScaleX: {
      Vec3 s = t->localScale();
      t->SetLocalScale({Lerp(d, 0, e), s.y, s.z});
      return;
    }
    case Prop::ScaleY: {
      Vec3 s = t->localScale();
      t->SetLocalScale({s.x, Lerp(d, 0, e), s.z});
      return;
    }
    // to[0] is an offset here, not a target: from 30 by 90 at e = 0.5 gives 75 degrees.
    case Prop::RotateZ: t->SetLocalEulerZ(d.from[0] + d.to[0] * e); return;
    case Prop::Local: t->SetLocalPosition({Lerp(d, 0, e), Lerp(d, 1, e), Lerp(d, 2, e)}); return;
    case Prop::World: t->SetPosition(Vec3{Lerp(d, 0, e), Lerp(d, 1, e), Lerp(d, 2, e)}); return;
    case Prop::Scale: t->SetLocalScale({Lerp(d, 0, e), Lerp(d, 1, e), Lerp(d, 2, e)}); return;
    case Prop::Colour:
      // The component holding the field can die before the owner does, so its own life token
      // guards the pointer.
      if (d.colour && d.colourAlive && *d.colourAlive)
        *d.colour = Color{Lerp(d, 0, e), Lerp(d, 1, e), Lerp(d, 2, e), Lerp(d, 3, e)};
      return;
    case Prop::Alpha:
      if (d.colour && d.colourAlive && *d.colourAlive) d.colour->a = Lerp(d, 3, e);
      return;
  }
}

bool Alive(const TweenSystem::Data& t) { return !t.owned || (t.alive && *t.alive); }
}  // namespace

std::unique_ptr<TweenSystem::Data> TweenSystem::Acquire() {
  if (free_.empty()) return std::make_unique<Data>();
  auto d = std::move(free_.back());
  free_.pop_back();
  return d;
}

// Ids must rise in the order of insertion, because Find searches the list as sorted by id.
uint64_t TweenSystem::Add(std::unique_ptr<Data> d) {
  d->id = nextId_++;
  d->bornFrame = Engine::Get().time().frameCount;
  uint64_t id = d->id;
  tweens_.push_back(std::move(d));
  return id;
}

TweenSystem::Data* TweenSystem::Find(uint64_t id) {
  auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                             [](const std::unique_ptr<Data>& t, uint64_t v) { return t->id < v; });
  return it == tweens_.end() || (*it)->id != id || (*it)->dead ? nullptr : it->get();
}

void TweenSystem::Cancel(uint64_t id) {
  if (Data* d = Find(id)) d->dead = true;
}

void TweenSystem::Cancel(const GameObject* go) {
  if (!go) return;
  for (auto& t : tweens_)
    if (t->owner == go) t->dead = true;
}

// A tween whose owner has gone stays listed until the next Frame, so the life token is asked as
// well as the dead flag.
bool TweenSystem::IsTweening(const GameObject* go) const {
  if (!go) return false;
  for (auto& t : tweens_)
    if (!t->dead && t->owner == go && Alive(*t)) return true;
  return false;
}

size_t TweenSystem::activeCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; }));
}

void TweenSystem::Frame(float dt, float unscaledDt) {
  uint64_t frame = Engine::Get().time().frameCount;
  // Index loop: completions may add tweens (they start next frame) and so move the storage.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Data* t = tweens_[i].get();
    if (t->dead) continue;
    if (!Alive(*t)) {
      t->dead = true;  // its object is gone: no completion
      continue;
    }
    if (t->bornFrame == frame) continue;
    float step = t->ignoreTimeScale ? unscaledDt : dt;
    if (t->delay > 0) {
      t->delay -= step;
      if (t->delay > kSlack) continue;
      // A delay of 0.04 met by a step of 0.06 leaves 0.02 to animate with in this same frame.
      step = -t->delay;  // what is left of this frame after the delay
      t->delay = 0;
    }
    // Taken once only: later loops run from this same start value, not from where the last pass
    // ended.
    if (!t->started) {
      t->started = true;
      Begin(*t);
    }
    t->elapsed += step;
    bool end = t->duration <= 0 || t->elapsed >= t->duration - kSlack;
    float p = end ? 1.f : std::min(1.f, t->elapsed / t->duration);
    // The way back feeds the curve falling progress, so it retraces the way out and ends exactly
    // on progress 0.
    float progress = t->forward ? p : 1 - p;
    Apply(*t, Evaluate(t->ease, progress));
    if (!end) continue;
    // The counter holds the passes still to come after this one: at 2, this pass and two more are
    // played before completion.
    if (t->loops != 0) {
      if (t->loops > 0) --t->loops;
      // Carries the overshoot into the next pass, so loops do not drift: 0.52 of 0.5 seconds
      // starts it at 0.02. The slack can end a pass a hair early, hence the floor at 0.
      t->elapsed = std::max(0.f, t->duration > 0 ? t->elapsed - t->duration : 0);
      // One frame ends one pass at most; a step longer than another whole pass drops its surplus.
      if (t->elapsed > t->duration) t->elapsed = 0;
      if (t->pingPong) t->forward = !t->forward;
      continue;
    }
    // Marked dead before the callback runs, so Find and IsTweening no longer report this tween to
    // it.
    t->dead = true;
    if (t->onComplete) {
      auto fn = std::move(t->onComplete);
      t->onComplete = nullptr;
      fn();
    }
  }
  Compact();
}

void TweenSystem::Compact() {
  size_t w = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i]->dead) {
      *tweens_[i] = Data{};  // drops its functions and tokens now, not when reused
      free_.push_back(std::move(tweens_[i]));
    } else {
      // Survivors slide down in order, which keeps the ids sorted: with the middle of three dead,
      // the third moves to slot 1 and the emptied slot 2 is cut off by the resize.
      if (w != i) tweens_[w] = std::move(tweens_[i]);
      ++w;
    }
  }
  tweens_.resize(w);
}

}  // namespace eng
