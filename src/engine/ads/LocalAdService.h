#pragma once
#include "engine/ads/TimedAdService.h"
#include "engine/input/PointerTarget.h"

namespace eng {

class Engine;

/// The stand-in the windowed game runs with: loads after a short delay, and a show covers the
/// window with a card plainly marked as an advertisement for a few seconds of real time, taking
/// every touch meanwhile, then reports Displayed, Reward (rewarded only) and Hidden.
class LocalAdService : public TimedAdService, public PointerTarget {
 public:
  LocalAdService();
  ~LocalAdService() override;

  bool PointerHitTest(Vec2) const override { return true; }
  double PointerSortKey() const override { return 1e12; }  // above every control
  bool PointerReceives() const override { return showing(); }

 protected:
  void Tick(float unscaledDt) override;

 private:
  void EnsureOverlay();
  Engine* engine_ = nullptr;
  int overlay_ = 0;
};

}  // namespace eng
