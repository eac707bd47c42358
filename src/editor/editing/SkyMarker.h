#pragma once
// The sky-colour markers (kinds 26 bottom, 27 top) of an edited level: the top colour is the
// camera's background, in the editor as in a match.
#include "match/common/GameCommon.h"

namespace game {

class backgroundTile : public Component {
 public:
  bool top = false, bot = false;
  Color col{};
  Color defaultCol{0.16f, 0.2f, 0.28f, 1};

  void Start() override;
  void setColors();
};

}  // namespace game
