/*
 * Common start and helpers for the magnet's powers. A power's activated calls Begin first, which
 * stores holder, running time and aim and enables the component; MakeEffect and ArmOnMagnetSide
 * then read the holder from playDir, so they depend on that order.
 */
#include "weapons/magnet/MagnetAbility.h"

#include "engine/audio/AudioSource.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/magnet/magnetCont.h"

namespace game {

// A source that is already set is kept; the shared sound object is only the fallback.
void MagnetAbility::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void MagnetAbility::Begin(int timeAb, PlayerDirection* playdirPl) {
  playDir = playdirPl;
  time = timeAb;
  TotalTime = static_cast<float>(timeAb);
  // PowerHit keeps the aim of the moment of firing, even if dirPower changes during the power.
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
}

GameObject* MagnetAbility::MakeEffect(int index, int team, Transform* parent, Vec3 pos) {
  std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(index) : std::string();
  if (prefab.empty()) {
    Log::Warn(gameObject()->name, ": no field template ", index);
    return nullptr;
  }
  GameObject* fx = Instantiate(prefab, Vec3{}, 0, parent);
  if (!fx) return nullptr;
  if (parent) {
    fx->transform()->SetLocalPosition(pos);
    fx->transform()->SetLocalEulerZ(0);
  } else {
    fx->transform()->SetPosition(pos);
  }
  if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rbMagn, playDir, team);
  return fx;
}

void MagnetAbility::Play(const AudioClip* clip, float volume) const {
  if (source && clip) source->PlayOneShot(clip, volume);
}

// A magnet attached to hands[1] gives index 1; any other case, a single hand included, gives 0.
// True means at least one body was found, so callers still test each for null.
bool MagnetAbility::ArmOnMagnetSide(Rigidbody2D*& bras, Rigidbody2D*& main) const {
  bras = main = nullptr;
  if (!playDir || !magn) return false;
  const auto& hands = playDir->mainsR;
  const auto& arms = playDir->BrasR;
  const size_t i = (hands.size() > 1 && magn->rbAttached == hands[1]) ? 1 : 0;
  if (i < hands.size()) main = hands[i];
  if (i < arms.size()) bras = arms[i];
  return bras || main;
}

}  // namespace game
