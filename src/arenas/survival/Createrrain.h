#pragma once
// A pooled spawner: a few copies of one template, brought back into the arena at a random
// place every few seconds while spawning is allowed.
#include <string>
#include <vector>

#include "match/common/GameCommon.h"

namespace game {

class Createrrain : public Component {
 public:
  Vec2 blocPoolPosition{10, 3};
  float fireTime = 10.f;          // s between attempts
  std::string bloc;               // the pooled template
  float MinPosition = 0, MaxPosition = 0;
  int pooledAmount = 3;
  float xpos = 0, ypos = 0;
  float hauteurObjectmin = 0, hauteurObjectmax = 0;
  float TimeDepartBloc = 0;       // s before the first attempt
  std::vector<Ref<GameObject>> pool;
  bool active = true;             // cleared at the end of a run, set again by a continue

  void Start() override;
  void CreaBlocs();
};

}  // namespace game
