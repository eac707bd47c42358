/*
 * Decodes an opponent from fixed character positions, without looking for separators. Missing or
 * unexpected characters become zeros instead of errors, so a damaged record still gives a usable
 * struct.
 */
#include "match/tower/LevelData.h"

#include "match/common/GameCommon.h"

namespace game {

namespace {
// Character positions of the record; the separators between fields are not read.
struct RecordLayout {
  size_t colour = 0, colourLen = 11;
  size_t hand = 12, second = 15, foot = 18, accessory = 21;
  size_t size = 26, botLevel = 28, map = 30, name = 32;
};
constexpr RecordLayout kLayout{};

// Lets the decoder read past the end of a short record: the null character counts as 0 in both
// converters.
char At(const std::string& s, size_t i) { return i < s.size() ? s[i] : '\0'; }
// "07" gives 0 + 7 and "40" gives 40 + 0; a non-digit adds nothing, so "x5" reads as 5.
int TwoDigits(const std::string& s, size_t i) { return charToInt(At(s, i), 10) + charToInt(At(s, i + 1)); }
}  // namespace

int charToInt(char c, int ratio) { return (c >= '1' && c <= '9') ? (c - '0') * ratio : 0; }

float charToFloat(char c) {
  switch (c) {
    case 'H': return 2.f;
    case 'M': return 3.f;
    case 'g': return 0.75f;
    case 'h': return 1.5f;
    case 'l': return 0.5f;
    case 'm': return 2.5f;
    case 'n': return 1.f;
    case 'o': return 1.25f;
    default: return 0.f;
  }
}

LevelRecord DecodeLevelRecord(const std::string& data) {
  if (data.size() < kLayout.name) Log::Warn("level record too short (", data.size(), " characters): '", data, "'");
  LevelRecord r;
  r.colour = data.substr(0, std::min(kLayout.colourLen, data.size()));
  r.weaponHand = TwoDigits(data, kLayout.hand);
  r.weaponSecond = TwoDigits(data, kLayout.second);
  r.weaponFoot = TwoDigits(data, kLayout.foot);
  r.accessory = TwoDigits(data, kLayout.accessory);
  r.size = charToFloat(At(data, kLayout.size));
  r.botLevel = charToInt(At(data, kLayout.botLevel));
  r.map = TwoDigits(data, kLayout.map);
  // substr throws when its start lies beyond the end, so a short record keeps an empty name.
  if (data.size() > kLayout.name) r.name = data.substr(kLayout.name);
  return r;
}

}  // namespace game
