/*
 * Applies a marker's position as the spawn point shortly after its start. In the editor the
 * position goes to the controller and the camera is centred on it; in a match the camera, fighters
 * and labels are moved by it. Both ways start in setSpawn, and OnDestroy undoes the editor's one.
 */
#include "editor/editing/SpawnPoint.h"

#include "editor/editing/EditorManag.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "match/flow/GameBegin.h"
#include "match/flow/weaponChoose.h"
#include "match/state/GameManager.h"

namespace game {

void spawnPoint::Awake() { Gmanag = GameManager::instance; }

void spawnPoint::Start() {
  Invoke("setSpawn", 0.02f, [this] { setSpawn(); });
}

void spawnPoint::setSpawn() {
  const Vec3 p = transform()->position();
  if (Gmanag && Gmanag->Mode == GameMode::kEditor) {
    EditorManag* m = FindObjectOfType<EditorManag>();
    Emanag = Ref<EditorManag>(m);
    if (!m) return;
    m->offsetCharacter = {p.x, p.y};
    m->setSpawn();
    if (m->cam) m->cam->SetPosition(Vec3{p.x, p.y, m->cam->position().z});
    return;
  }
  gb = FindObjectOfType<GameBegin>(true);
  if (!gb) return;
  // Only what this marker adds to the shift already made: with several markers the last one applies.
  const Vec3 want{p.x, p.y - kNeutralSpawnY, p.z};
  // With the neutral height 2.8289, a marker at y 5.8289 wants a lift of 3; a second one at 3.8289
  // wants 1, so it moves everything by -2.
  const Vec3 d = want - gb->spawnShift;
  gb->spawnShift = want;
  auto shift = [&d](Transform* t) {
    if (t) t->SetPosition(t->position() + d);
  };
  if (gb->cam) shift(gb->cam->transform());
  for (const Ref<GameObject>& pl : gb->Player)
    if (GameObject* g = pl.get()) shift(g->transform());
  if (gb->ManpNum) shift(gb->ManpNum->transform());
  if (weaponChoose* w = FindObjectOfType<weaponChoose>(true)) {
    // The outlines share this index, so `scoreOutline` needs at least as many entries as `score`.
    for (size_t k = 0; k < w->score.size(); ++k) {
      if (w->score[k]) shift(w->score[k]->transform());
      if (w->scoreOutline[k]) shift(w->scoreOutline[k]->transform());
    }
  }
}

void spawnPoint::OnDestroy() {
  EditorManag* m = EditorManag::WhileAlive(Emanag);
  if (replaced || !m) return;
  m->offsetCharacter = {0, kNeutralSpawnY};
  m->setSpawn();
}

}  // namespace game
