#pragma once
// An empty marker component. Unrelated to the automatic-fire ability field of the same name
// that some shooting weapons' controllers hold.
#include "match/common/GameCommon.h"

namespace game {

class ConstantShot : public Component {};

}  // namespace game
