#pragma once
// The pictures of the selection lists: one template per weapon and per accessory, copied onto
// the preview figures. They stand in for drawn art: a shape in a colour of its own and a
// caption; a weapon that is not built here shows a grey "?" picture.
#include <string>

#include "match/common/GameCommon.h"

namespace game {

/// Side of a picture's square, in its own units (the lists and the figures scale it).
inline constexpr float kPictureSize = 8;

std::string WeaponPicturePrefab(int n);
std::string SkinPicturePrefab(int n);

}  // namespace game
