/*
 * Sets a renderer's sorting order once, switches an object off after its guard, and logs a text
 * character by character.
 */
#include "menus/MenuSmallParts.h"

#include "engine/render/Renderer.h"

namespace game {

void SetTextOrder::Start() {
  if (mRend) mRend->sortingOrder = ord;
}

void removeQuitButton::Update() {
  if (IndiCQuit && !IndiCQuit->activeInHierarchy()) gameObject()->SetActive(false);
}

void TextManip::Start() {
  // Walks a copy, because inserting into CodePower would invalidate the loop's iterators.
  const std::string walked = CodePower;
  for (char c : walked) {
    Log::Debug("TextManip: ", std::string(1, c));
    if (c == 'e') CodePower.insert(0, kMarker);
  }
}

}  // namespace game
