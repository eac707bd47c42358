/*
 * Fills a pool with inactive copies of one template, then on a repeating timer activates one idle
 * copy at a random place. A copy becomes free again once something deactivates it, so the pool
 * size caps how many are active at once.
 */
#include "arenas/survival/Createrrain.h"

namespace game {

void Createrrain::Start() {
  active = true;
  const Vec3 at = transform()->position();
  for (int i = 0; i < pooledAmount; ++i) {
    GameObject* copy = PrefabExists(bloc) ? Instantiate(bloc, at, 0) : nullptr;
    if (!copy) {
      Log::Warn("Createrrain: no template '", bloc, "' to pool");
      break;
    }
    copy->SetActive(false);
    pool.emplace_back(copy);
  }
  InvokeRepeating("CreaBlocs", TimeDepartBloc, fireTime, [this] { CreaBlocs(); });
}

void Createrrain::CreaBlocs() {
  // The timer keeps running while this is false, so setting it again resumes spawning at the next
  // tick.
  if (!active) return;
  Random& rng = Random::Global();
  ypos = rng.Range(hauteurObjectmin, hauteurObjectmax);
  xpos = rng.Range(MinPosition, MaxPosition);
  blocPoolPosition = {xpos, ypos};
  // The first idle copy is taken; with none idle the attempt passes and nothing new is created.
  for (const auto& ref : pool) {
    GameObject* g = ref.get();
    if (!g || g->activeInHierarchy()) continue;
    g->transform()->SetPosition(Vec3{xpos, ypos, 0});
    g->transform()->SetEulerZ(transform()->eulerZ());
    g->SetActive(true);
    return;
  }
}

}  // namespace game
