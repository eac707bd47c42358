/*
 * Moves the menu pieces in two ways: fades and the pulse advance one step per FixedUpdate, while
 * the quit popup hands its scaling to tweens. Both faders keep their own alpha in Transparent, let
 * Transition choose the direction, and write the result through SetFadeTargetColor, so an alpha
 * set on the object from elsewhere is replaced at the next step.
 */
#include "menus/SceneFades.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace game {

Color FadeTargetColor(GameObject* go) {
  if (!go) return Color::white();
  if (auto* sr = go->GetComponent<SpriteRenderer>()) return sr->color;
  if (auto* g = go->GetComponent<Graphic>()) return g->color;
  return Color::white();
}

void SetFadeTargetColor(GameObject* go, Color c) {
  if (!go) return;
  // The sprite comes first here as in FadeTargetColor, so reading a colour and writing it back
  // touches the same component.
  if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->color = c;
  else if (auto* g = go->GetComponent<Graphic>()) g->color = c;
}

void TransisionScene::FixedUpdate() {
  Transparent = Transition ? std::min(Transparent + SpeedTrans, 1.f) : std::max(Transparent - SpeedTrans, 0.f);
  SetFadeTargetColor(gameObject(), Color(0, 0, 0, Transparent));
}

void transitionInScene::FixedUpdate() {
  if (Transition) {
    // With SpeedTrans 0.2 a flash climbs 0.2, 0.4, 0.6, 0.8 and turns there, since 0.8 + 0.2
    // passes 0.9; with OneTime it goes on and rests at 1.
    const float a = Transparent + SpeedTrans;
    if (a < 1.f) {
      Transparent = a;
      // A flash turns back before one more step would pass 0.9.
      if (!OneTime && a + SpeedTrans > 0.9f) Transition = false;
    } else {
      Transparent = 1.f;
    }
  } else {
    Transparent = std::max(Transparent - SpeedTrans, 0.f);
  }
  Color c = FadeTargetColor(gameObject());
  c.a = Transparent;
  SetFadeTargetColor(gameObject(), c);
}

void quitMenuTweening::ShowQuitMenu() {
  if (quitMenu) Tween::Scale(quitMenu, Vec3{1, 1, 1}, 0.62f).SetEase(Ease::OutCubic);
  if (quitMenuImageBack) quitMenuImageBack->SetActive(true);
  if (quitMenuSecurity) quitMenuSecurity->SetActive(false);
}

void quitMenuTweening::HideQuitMenu() {
  if (quitMenu) Tween::Scale(quitMenu, Vec3{0, 0, 0}, 0.4f).SetEase(Ease::InBack);
  if (quitMenuSecurity) quitMenuSecurity->SetActive(true);
  // The wait equals the shrink time, so the dark image stays until the popup has closed.
  Invoke("CloseBack", 0.4f, [this] {
    if (quitMenuImageBack) quitMenuImageBack->SetActive(false);
  });
}

void makeview::Start() {
  taille = normaltaille = transform()->localScale().x;
  Maxtaille = 1.1f * taille;
  Mintaille = taille / 1.1f;
}

void makeview::FixedUpdate() {
  const float y = newButtonGrwo ? 0.5f * taille + 0.1f : taille;
  transform()->SetLocalScale(Vec3{taille, y, taille});
  // The step is a share of the starting size, not of the current one, so the pulse keeps an even
  // speed: at size 1 it takes about 29 steps from 0.909 to 1.1.
  taille += (grow ? 1.f : -1.f) * normaltaille / 150.f;
  if (grow && taille > Maxtaille) grow = false;
  else if (!grow && taille < Mintaille) grow = true;
}

}  // namespace game
