/*
 * Shows the water variant that the marker's x stands for, tints the water to match and marks the
 * choice on the editor's panel. Start looks up the scene's water and delays setColors a little;
 * removal while the editor lives goes back to variant 0.
 */
#include "editor/editing/WaterMarker.h"

#include "editor/editing/EditorManag.h"
#include "engine/render/SpriteRenderer.h"
#include "match/state/GameManager.h"

namespace game {

// Anything below 0.5 gives 0, negatives included. NaN fails all three comparisons and gives -1,
// which Show ignores.
int backgroundMapEdit::VariantAt(float x) {
  if (x < 0.5f) return 0;
  if (x < 1.5f) return 1;
  if (x < 2.5f) return 2;
  return -1;
}

void backgroundMapEdit::Awake() { Gmanag = GameManager::instance; }

void backgroundMapEdit::Start() {
  Bind();
  Invoke("setColors", 0.04f, [this] { setColors(); });
}

void backgroundMapEdit::Bind() {
  if (!Emanag && Gmanag && Gmanag->Mode == GameMode::kEditor) Emanag = Ref<EditorManag>(FindObjectOfType<EditorManag>());
  if (waterType) return;
  GameObject* w = scene()->Find(kWaterObject);
  if (!w) return;
  waterType = Ref<GameObject>(w);
  if (w->transform()->childCount() > 1)
    sp = Ref<eng::SpriteRenderer>(w->transform()->GetChild(1)->gameObject()->GetComponent<eng::SpriteRenderer>());
}

void backgroundMapEdit::Show(int variant) {
  GameObject* w = waterType.get();
  if (!w || variant < 0 || variant >= kWaterVariants) return;
  Transform* t = w->transform();
  // Children 0, 2 and 3 are the pictures of variants 0, 1 and 2.
  const int picture[kWaterVariants] = {0, 2, 3};
  for (int v = 0; v < kWaterVariants; ++v)
    if (picture[v] < t->childCount()) t->GetChild(picture[v])->gameObject()->SetActive(v == variant);
  if (eng::SpriteRenderer* s = sp.get()) s->color = colFond[static_cast<size_t>(variant)];
}

void backgroundMapEdit::setColors() {
  Bind();
  const float x = transform()->position().x;
  // Truncated toward zero; a far or non-finite x marks nothing rather than overflow.
  const int mark = x > -1 && x < kWaterVariants ? static_cast<int>(x) : -1;
  // Markers from ChooseWater sit at whole x, where this mark and VariantAt agree: 2 gives 2 in
  // both. SelectWater ignores -1 and keeps the mark it has.
  if (EditorManag* m = Emanag.get()) m->SelectWater(mark);
  Show(VariantAt(x));
}

void backgroundMapEdit::OnDestroy() {
  EditorManag* m = EditorManag::WhileAlive(Emanag);
  // `Emanag` is filled in editor mode only, so in a match the water stays as it is.
  if (!m) return;
  Show(0);
  m->SelectWater(0);
}

}  // namespace game
