#pragma once
// The tower stage slider of the end screen: glides from one stage to the next.
#include "match/common/GameCommon.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace game {

/// Follows a tower stage number on the captions and the slider.
inline constexpr const char* kStageSuffix = "/5";

class essergorp : public Component {
 public:
  Slider* slider = nullptr;
  float val = 0;
  float NewVVal = 0;
  Text* TE = nullptr;
  bool application = false;

  /// Starts the glide from `val` to `newVal`; ignored once started.
  void activate(float val, float newVal);
  void FixedUpdate() override;
};

}  // namespace game
