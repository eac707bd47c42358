#pragma once
// The polarity field: an area force around the magnet that attracts, and from the magnet's
// first contact on repels, while magnet and arm follow the aim and the holder falls slowly.
#include <array>

#include "weapons/magnet/MagnetAbility.h"

namespace eng {
class AreaEffector2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

struct PolariseMagnetTuning {
  Vec3 fieldAt{0, -0.22f, 0};  // local, at the poles
  float attractVolume = 0.4f;
  float repelVolume = 0.4f;
  float reverseDelay = 0.2f;   // s from the first contact to the reversal
  float fallDamping = 2.f;     // the holder's downward speed is divided by this each step
};
inline constexpr PolariseMagnetTuning kPolariseMagnet{};

class polariseMagnet : public MagnetAbility {
 public:
  const AudioClip* magnAttire = nullptr;
  const AudioClip* magnEloigne = nullptr;
  Ref<GameObject> Flow;
  float powerMagn = 0;  // N
  float rotCor = 0;     // deg added to the aim
  AreaEffector2D* aef = nullptr;
  SpriteRenderer* spChamp = nullptr;
  std::array<Color, 2> colCh{};  // attracting, repelling
  bool contact = false;
  Ref<GameObject> attract;
  Ref<GameObject> reject;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;
  /// Starts the reversal of the field, once per use.
  void inversePol();
  /// The field repels from now on.
  void chPolEff();
};

}  // namespace game
