#pragma once
// The record of a list entry (its item number and colour code) and the list tabs that put a
// list back at its first scroll position.
#include "match/common/GameCommon.h"

namespace eng {
class Image;
class BoxCollider2D;
}  // namespace eng

namespace game {

class MenuSelect;

/// The common tint of the entries in the weapon and accessory modes, (101, 177, 253).
inline constexpr Color kEntrySameColor{0.3960785f, 0.6941177f, 0.9921569f, 1};
/// The tint of an entry that is no colour ('-') in the colour mode.
inline constexpr Color kEntryNoColour{0.4f, 0.7f, 1.f, 1};

class ItemInfo : public Component {
 public:
  int num = 0;
  char chara = '-';
  MenuSelect* ms = nullptr;
  Image* im = nullptr;
  bool add = false;      // beyond the colours: shown for weapons and accessories only
  bool player1 = false;  // an entry of the left list
  BoxCollider2D* box = nullptr;  // found at creation

  void Awake() override;
  void OnEnable() override;
  void SetOriginalColor();
  void SetSameColor();
};

class activeTab : public Component {
 public:
  MenuSelect* scroll2 = nullptr;
  bool droiteTab = false;
  void OnEnable() override;
};

}  // namespace game
