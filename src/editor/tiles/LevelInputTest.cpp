/*
 * Moves the whole scene into the current level record and out to a file, and builds a scene back
 * from one. Saving refreshes each element's row and gathers the rows in the record. Loading builds
 * the new elements first and destroys the old ones afterwards. Rows that could not be built wait
 * in unbuilt_ and join the record again at the next save.
 */
#include "editor/tiles/LevelInputTest.h"

#include "editor/levelfile/SaveSystem.h"
#include "editor/tiles/Tile.h"

namespace game {

bool LevelInputTest::Save(const std::string& mapSave) {
  SaveData& current = SaveData::current();
  // Emptied first because addToList only appends: a second save would otherwise write each row
  // twice.
  current.tiles.clear();
  for (Tile* t : FindObjectsOfType<Tile>()) {
    t->OnSave();
    t->addToList();
  }
  for (const auto& row : unbuilt_) current.tiles.push_back(row);
  return SaveSystem::Save(mapSave);
}

bool LevelInputTest::Load(const std::string& mapLoad) {
  // Collected before anything is built, so the destroy loop further down hits the old elements and
  // spares the new ones.
  std::vector<Tile*> before = FindObjectsOfType<Tile>(true);
  LevelLoad loaded = SaveSystem::LoadTile(mapLoad);
  lastProblem = loaded ? std::string() : loaded.message;
  if (!loaded) return false;
  std::vector<std::shared_ptr<TileData>> rows = std::move(loaded.level->tiles);
  SaveData::SetCurrent(SaveData{});
  unbuilt_.clear();
  std::vector<Tile*> made;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::shared_ptr<TileData>& row = rows[i];
    std::string why = RowProblem(*row, static_cast<int>(tiles.size()));
    if (why.empty() && !PrefabExists(tiles[static_cast<size_t>(row->id)])) why = "kind " + std::to_string(row->id) + " has no template";
    // A depth drawn anew each load orders overlapping pictures.
    const Vec3 at{row->position[0], row->position[1], Random::Global().Range(-1.f, 1.f)};
    GameObject* g = why.empty() ? Instantiate(tiles[static_cast<size_t>(row->id)], at, row->rotation,
                                              Vec3{row->scale[0], row->scale[1], 0})
                                : nullptr;
    Tile* t = g ? g->GetComponent<Tile>() : nullptr;
    if (!t) {
      Log::Warn("LevelInputTest: level '", mapLoad, "' row ", i, " not built (", why.empty() ? "no element" : why,
                "); it is kept for the next save");
      if (g) Destroy(g);
      unbuilt_.push_back(row);
      continue;
    }
    t->tileData = row;
    made.push_back(t);
  }
  for (Tile* t : before) Destroy(t->gameObject());
  for (Tile* t : made) t->addToList();
  return true;
}

void LevelInputTest::DestroyExistingTiles() {
  for (Tile* t : FindObjectsOfType<Tile>(true)) Destroy(t->gameObject());
}

}  // namespace game
