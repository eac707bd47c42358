/*
 * Draws a full-window card over the timed service while a show runs. Each Tick first makes sure
 * the running engine has the overlay, then lets TimedAdService advance its timers, whose state the
 * overlay callback reads when it draws.
 */
#include "engine/ads/LocalAdService.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace eng {

LocalAdService::LocalAdService() {
  loadSeconds = 1.5f;
  showSeconds = 4.f;
}

LocalAdService::~LocalAdService() {
  // The overlay callback captures this, so it must go before the object does. The id belongs to
  // the render system of engine_, hence the check that this engine is still the current one.
  if (overlay_ && Engine::Exists() && &Engine::Get() == engine_) RenderSystem::Get().RemoveOverlay(overlay_);
}

void LocalAdService::EnsureOverlay() {
  if (!Engine::Exists()) return;
  Engine* e = &Engine::Get();
  if (e == engine_ && overlay_) return;
  engine_ = e;
  // Above the interface overlays.
  overlay_ = RenderSystem::Get().AddOverlay(1 << 20, [this](RenderBackend& b) {
    if (!showing()) return;
    float w = static_cast<float>(b.width()), h = static_cast<float>(b.height());
    b.FillRect(Rect{0, 0, w, h}, Color(0.08f, 0.08f, 0.12f, 1));
    Rect card{w * 0.15f, h * 0.2f, w * 0.7f, h * 0.6f};
    b.FillRect(card, Color(0.95f, 0.85f, 0.3f, 1));
    b.DrawText("ADVERTISEMENT", {w * 0.5f, h * 0.62f}, h * 0.08f, Color::black(), TextAnchor::MiddleCenter);
    b.DrawText(showingKind() == AdKind::Rewarded ? "Rewarded stand-in" : "Interstitial stand-in",
               {w * 0.5f, h * 0.48f}, h * 0.045f, Color(0.2f, 0.2f, 0.2f, 1), TextAnchor::MiddleCenter);
    // Rounding up keeps the countdown from reading 0 while time is left: 3.2 seconds shows as 4.
    int left = static_cast<int>(std::ceil(showRemaining()));
    b.DrawText("Back to the game in " + std::to_string(left) + " s", {w * 0.5f, h * 0.34f}, h * 0.04f,
               Color(0.2f, 0.2f, 0.2f, 1), TextAnchor::MiddleCenter);
  });
}

void LocalAdService::Tick(float unscaledDt) {
  EnsureOverlay();
  TimedAdService::Tick(unscaledDt);
}

}  // namespace eng
