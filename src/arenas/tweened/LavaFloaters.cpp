#include "arenas/tweened/LavaFloaters.h"

#include "engine/tween/Tween.h"

namespace game {

namespace {
struct LavaPlatformTuning {
  float wait = 5.f;      // s before each move
  float time = 8.f;      // s of each move
  float sunkY = -26.66f; // local y in the lava and at rest above it
};
constexpr LavaPlatformTuning kLavaPlat{};

struct StickTuning {
  float wait = 2.f;  // s before each bob
  float time = 13.f;
};
constexpr StickTuning kStick{};

struct BubbleTuning {
  float riseTime, delay;  // s of the rise and the growth, after the delay
  float scale;            // grown size
  float fadeIn;           // s to full alpha, from the start
};
constexpr float kBubbleTopY = 9.78f;
constexpr float kBubblePop = 0.1f;        // s to vanish at the top
constexpr float kBubbleBack = 0.05f;      // s to go back down
constexpr float kBubbleShrink = 0.2f;     // s to shrink to nothing
constexpr float kBubbleShrinkDelay = 1.f; // s
constexpr BubbleTuning kBubbles[3] = {
    {11.f, 1.f, 2.22f, 10.f},
    {8.f, 2.f, 2.62f, 8.f},
    {6.2f, 3.f, 2.f, 9.f},
};
}  // namespace

void MovePlatLava::Start() { Sink(); }
void MovePlatLava::OnDestroy() { Tween::Cancel(gameObject()); }

void MovePlatLava::Sink() {
  Tween::MoveLocalY(gameObject(), kLavaPlat.sunkY, kLavaPlat.time).SetEase(Ease::InOutCubic).SetDelay(kLavaPlat.wait).SetOnComplete([this] {
    Rise();
  });
}

void MovePlatLava::Rise() {
  Tween::MoveLocalY(gameObject(), kLavaPlatformUpY, kLavaPlat.time).SetEase(Ease::OutCubic).SetDelay(kLavaPlat.wait).SetOnComplete([this] {
    Sink();
  });
}

void VarnFlottant::Start() { VarnCoule(); }

void VarnFlottant::OnDestroy() {
  for (GameObject* g : {varnFlottant.get(), bubbleOne.get(), bubbleTwo.get(), bubbleThree.get()})
    if (g) Tween::Cancel(g);
}

void VarnFlottant::VarnCoule() {
  if (varnFlottant)
    Tween::MoveLocalY(varnFlottant, kStickLowY, kStick.time).SetEase(Ease::InOutCubic).SetDelay(kStick.wait).SetOnComplete([this] {
      VarnRemonteSurface();
    });
  StartBubbles();
}

void VarnFlottant::VarnRemonteSurface() {
  if (varnFlottant)
    Tween::MoveLocalY(varnFlottant, kStickHighY, kStick.time).SetEase(Ease::InOutCubic).SetDelay(kStick.wait).SetOnComplete([this] {
      VarnCoule();
    });
  StartBubbles();
}

void VarnFlottant::StartBubbles() {
  for (int i = 0; i < 3; ++i) {
    GameObject* b = Bubble(i);
    if (!b) continue;
    const BubbleTuning& k = kBubbles[static_cast<size_t>(i)];
    Tween::MoveLocalY(b, kBubbleTopY, k.riseTime).SetEase(Ease::InOutCubic).SetDelay(k.delay).SetOnComplete([this, i] {
      Pop(i);
    });
    Tween::Scale(b, Vec3{k.scale, k.scale, 0}, k.riseTime).SetDelay(k.delay);
    Tween::Alpha(b, 1, k.fadeIn);
  }
}

void VarnFlottant::BubbleOneDissapear() { Pop(0); }
void VarnFlottant::BubbleTwoDissapear() { Pop(1); }
void VarnFlottant::BubbleThreeDissapear() { Pop(2); }
void VarnFlottant::BubbleOneInitialPoz() { Reset(0); }
void VarnFlottant::BubbleTwoInitialPoz() { Reset(1); }
void VarnFlottant::BubbleThreeInitialPoz() { Reset(2); }

GameObject* VarnFlottant::Bubble(int which) const {
  return which == 0 ? bubbleOne.get() : which == 1 ? bubbleTwo.get() : bubbleThree.get();
}

// Completions capture the component and an index only, which fits std::function's own storage.
void VarnFlottant::Pop(int which) {
  if (GameObject* bubble = Bubble(which)) Tween::Alpha(bubble, 0, kBubblePop).SetOnComplete([this, which] { Reset(which); });
}

void VarnFlottant::Reset(int which) {
  GameObject* bubble = Bubble(which);
  if (!bubble) return;
  Tween::MoveLocalY(bubble, kBubbleStartY[static_cast<size_t>(which)], kBubbleBack);
  Tween::Scale(bubble, Vec3{0, 0, 0}, kBubbleShrink).SetDelay(kBubbleShrinkDelay);
}

}  // namespace game
