#pragma once
// Growing blasts: `explosion` grows by one unit of scale per step while shown and starts again
// from its rest scale when shown anew; `explosionHitBox` grows by `Inc` from `tailleFixe`;
// `explsionActiveKnockBack` shows its knock-back object when shown.
#include "match/common/GameCommon.h"

namespace game {

class explosion : public Component {
 public:
  int timeToReset = 1;
  int timeToActivate = 0;
  float taille = 0;  // current scale

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  int restReset_ = 1;
  float restTaille_ = 0;
};

class explosionHitBox : public Component {
 public:
  float tailleFixe = 1;
  float taille = 1;
  float Inc = 0;

  void Start() override { Reset(); }
  void OnEnable() override { Reset(); }
  void OnDisable() override { Reset(); }
  void FixedUpdate() override;

 private:
  void Reset();
};

class explsionActiveKnockBack : public Component {
 public:
  Ref<GameObject> KnockBack;

  void OnEnable() override;
};

}  // namespace game
