/*
 * Bounds-checked reads of the weapon data records: each lookup tests its index against its own
 * vector, then gives the entry, a neutral value or the caller's fallback.
 */
#include "match/combat/WeaponData.h"

namespace game {

namespace {
template <typename T>
bool InRange(const std::vector<T>& v, int n) {
  // The sign is tested and the size cast to int, so -1 is refused instead of becoming a huge
  // unsigned index.
  return n >= 0 && n < static_cast<int>(v.size());
}
}  // namespace

int WeaponData::ActiveDurationAt(int n) const {
  if (InRange(ActiveDuration, n)) return ActiveDuration[static_cast<size_t>(n)];
  Log::Debug("WeaponData: no running time for ability ", n);
  return 0;
}

int WeaponData::CooldownAt(int n) const {
  if (InRange(Cooldown, n)) return Cooldown[static_cast<size_t>(n)];
  Log::Debug("WeaponData: no cooldown for ability ", n);
  return 0;
}

Color WeaponData::colAt(int n) const {
  if (InRange(col, n)) return col[static_cast<size_t>(n)];
  Log::Debug("WeaponData: no ready colour for ability ", n);
  return Color::white();
}

Color ColorSheme::At(int i, Color fallback) const {
  return Has(i) ? Colors[static_cast<size_t>(i)] : fallback;
}

std::string ParticleConteneur::At(int i) const {
  return InRange(PartEclat, i) ? PartEclat[static_cast<size_t>(i)] : std::string();
}

}  // namespace game
