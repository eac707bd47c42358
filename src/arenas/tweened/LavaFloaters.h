#pragma once
// Things on the lava: a platform that sinks into it and comes back up, and a floating stick
// that bobs while bubbles rise beside it.
#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace game {

/// Local y of the lava platform at rest above the lava, and of the stick at its two depths.
inline constexpr float kLavaPlatformUpY = -7.85f;
inline constexpr float kStickHighY = 7.62f, kStickLowY = 6.82f;
/// Local y each bubble rises from.
inline constexpr float kBubbleStartY[3] = {4.33f, 4.71f, 4.55f};

/// Waits 5 s, sinks in 8 s, waits 5 s, rises in 8 s, and again (its own object's local y).
class MovePlatLava : public Component {
 public:
  void Start() override;
  void OnDestroy() override;
  void Sink();
  void Rise();
};

/// The stick bobs between two depths every 15 s; each half starts the three bubbles again.
class VarnFlottant : public Component {
 public:
  Ref<GameObject> varnFlottant;  // the floating stick
  Ref<GameObject> bubbleOne, bubbleTwo, bubbleThree;

  void Start() override;
  void OnDestroy() override;
  void VarnCoule();
  void VarnRemonteSurface();
  void BubbleOneDissapear();
  void BubbleTwoDissapear();
  void BubbleThreeDissapear();
  void BubbleOneInitialPoz();
  void BubbleTwoInitialPoz();
  void BubbleThreeInitialPoz();

 private:
  void StartBubbles();
  GameObject* Bubble(int which) const;
  void Pop(int which);    // fades out at the top
  void Reset(int which);  // back down, shrunk
};

}  // namespace game
