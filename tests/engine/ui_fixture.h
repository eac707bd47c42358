#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

/// A 1280x720 screen with one canvas of the same reference size (1 canvas unit = 1 pixel,
/// canvas centre at pixel (640, 360)); fingers go through the real input path.
struct UiFixture : ::testing::Test {
  eng::Engine engine;
  eng::Canvas* canvas = nullptr;
  eng::RectTransform* root = nullptr;

  UiFixture() {
    eng::Platform::ResetOverrides();
    eng::Platform::SetScreenSize(1280, 720);
    canvas = eng::CreateCanvas(engine.scene(), "Canvas");
    root = canvas->GetComponent<eng::RectTransform>();
  }
  ~UiFixture() override { eng::Platform::ResetOverrides(); }

  eng::Scene& scene() { return engine.scene(); }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
  // Screen pixel of a canvas point (canvas units from the centre).
  static eng::Vec2 At(float x, float y) { return {640 + x, 360 + y}; }
  void Tap(eng::Vec2 p, int finger = 1) {
    eng::ScriptedInput in;
    in.Down(finger, p);
    Frame();
    in.Up(finger, p);
    Frame();
  }
  void Drag(eng::Vec2 from, eng::Vec2 to, int steps, int finger = 1, bool lift = true) {
    eng::ScriptedInput in;
    in.Down(finger, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      in.Move(finger, from + (to - from) * (static_cast<float>(i) / steps));
      Frame();
    }
    if (lift) {
      in.Up(finger, to);
      Frame();
    }
  }
};

}  // namespace uitest
