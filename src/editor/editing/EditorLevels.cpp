// The editor's level list: listing, loading, saving under a name, save-as, new level, deletion
// and leaving. No stored level is ever lost: names are checked before anything is written, a
// level that does not read leaves the editor unnamed, and deletion is confirmed first.
#include <algorithm>
#include <cctype>

#include "editor/editing/EditorManag.h"
#include "editor/editing/SpawnPoint.h"
#include "editor/levelfile/SaveManager.h"
#include "editor/levelfile/SaveSystem.h"
#include "editor/tiles/LevelInputTest.h"
#include "editor/tiles/Tile.h"
#include "engine/render/Camera.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace game {

namespace {
// Delays in seconds for the Invoke calls of this file. Their order matters after a deletion: the
// list is refilled at 0.04 s, before lMap at 0.1 s looks the chosen row up in mapsOption.
struct LevelListTuning {
  float setmapDelay = 0.1f, loadDelay = 0.1f, listResetDelay = 0.04f, confirmLoadDelay = 0.03f,
        deleteDelay = 0.4f, spareDelay = 0.5f;
};
constexpr LevelListTuning kList{};

// Folds byte by byte, for comparison only. The cast to unsigned char is needed because
// std::tolower is undefined for negative values other than EOF, which bytes above 0x7f become
// where char is signed.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

// Returns the fresh list without storing it: setmap and resetAffMap put it in mapsOption, while
// lMap, DMap and NameProblem only compare against it.
std::vector<std::string> EditorManag::Relist() {
  if (saveManag) saveManag->GetLoadFiles();
  return SaveSystem::ListLevels();
}

// Keeps the stored name and the shown label equal. SaveMap compares the two to decide whether it
// may write at once, so the name should change through here. An empty name marks an unnamed level.
void EditorManag::SetName(const std::string& name) {
  MapNameFile = name;
  if (MapNum) MapNum->text = name;
}

// An empty text clears the shown message and logs nothing.
void EditorManag::Say(const std::string& text) {
  if (!text.empty()) Log::Warn("EditorManag: ", text);
  if (message) message->text = text;
}

void EditorManag::CameraHome() {
  if (!cam) return;
  // Only x and y go back to zero; z is kept because it is the depth the camera views the level
  // from.
  const Vec3 c = cam->position();
  cam->SetPosition(Vec3{0, 0, c.z});
}

// --- listing and loading ------------------------------------------------------------------------

void EditorManag::setmap() {
  mapsOption = Relist();
  if (mapList) {
    mapList->ClearOptions();
    mapList->AddOptions(mapsOption);
  }
  // With no stored level nothing is loaded, and the scene stays as it is.
  if (!mapsOption.empty()) lMap();
}

// Leaves selectTiles alone: references to destroyed elements become empty and Update drops them,
// unless the caller clears the selection itself.
void EditorManag::destroyAllTile() {
  for (Tile* t : FindObjectsOfType<Tile>(true)) Destroy(t->gameObject());
  // The sky markers go with them; the next level's apply theirs.
  if (camSettings) camSettings->backgroundColor = defaultSky;
}

// Empties the scene before the name is checked, so a row without a name or a refused level leaves
// an empty, unnamed level rather than the previous one.
void EditorManag::lMap() {
  if (test) return;
  CameraHome();
  const std::vector<std::string> listed = Relist();
  if (mapList) Show(mapList->gameObject(), false);
  Play(button_option);
  ClearSelection();
  destroyAllTile();
  // The shown name, not the index: the folder may have changed since the list was filled.
  const int i = mapList ? mapList->value() : 0;
  // mapsOption holds the rows the user saw. With rows a, b, c and value 1 the name is b; if b has
  // since gone from the folder, the search in listed refuses it, where an index into the fresh
  // list would open c. A value out of range gives no name.
  const std::string name = i >= 0 && static_cast<size_t>(i) < mapsOption.size() ? mapsOption[static_cast<size_t>(i)] : "";
  SetName("");
  Say("");
  if (!name.empty()) {
    if (std::find(listed.begin(), listed.end(), name) == listed.end()) {
      Say("cannot read " + name + ": it is no longer stored");
    } else if (Methods && Methods->Load(name)) {
      SetName(name);
    } else {
      // Unnamed, so that the next save cannot overwrite the file.
      Say("cannot read " + name + ": " + (Methods ? Methods->lastProblem : std::string("no loader")));
      // A failed load may already have created some elements; they must not stay as if they were
      // the level.
      destroyAllTile();
    }
  }
  selectTab = false;
}

// Works as a toggle: an open list is closed, a closed one is shown. Both ways end with no tool
// chosen, so the touches that follow do not edit the level.
void EditorManag::LoadMap() {
  if (test || !mapList) return;
  GameObject* shown = mapList->gameObject();
  if (shown->activeSelf()) {
    mapList->Hide();
    shown->SetActive(false);
  } else {
    confirmLoad = false;
    Invoke("confLoadFunct", kList.confirmLoadDelay, [this] {
      if (!confirmLoad && mapList) {
        mapList->Hide();
        mapList->gameObject()->SetActive(false);
      }
    });
    shown->SetActive(true);
    mapList->Show();
    mapList->RefreshShownValue();
    // Set after Show, so the delayed check, which hides the list only while this is false, leaves
    // it open.
    confirmLoad = true;
    selectTab = true;
  }
  Show(confirm, false);
  SetObject(EditorTool::kNone);
}

// The row index is ignored because lMap reads the list's value when it fires. lMap also repeats
// the check of test, since a test may start during the delay.
void EditorManag::mapChosen(int) {
  if (test) return;
  SetObject(EditorTool::kNone);
  Invoke("lMap", kList.loadDelay, [this] { lMap(); });
  Invoke("deselect", kList.spareDelay, [this] { deselect(); });
  if (mapList) mapList->Hide();
  Play(button_option);
}

// --- saving -------------------------------------------------------------------------------------

std::string EditorManag::NameProblem(const std::string& name) {
  // Gives the reason for a refusal, or an empty string if the name may be used. The emptiness test
  // has to stay ahead of front(), which is undefined on an empty string, and the folder is listed
  // only once the cheaper tests pass.
  if (name.empty()) return "a level needs a name";
  // Bytes, not letters: 101 letters of two bytes each in UTF-8 make 202 and are refused.
  if (name.size() > 200) return "a name is at most 200 bytes";
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return "a name has no / or \\";
  if (name.front() == '.') return "a name does not start with a dot";
  // Unsigned, because with a signed char the UTF-8 byte 0xC3 would be -61, fall below 0x20 and be
  // refused as a control character.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return "a name has no control characters";
  if (!SaveSystem::IsLevelName(name)) return "that name cannot be a file name";
  // Ignoring case: on a file system that ignores it, "Arena" would replace "arena".
  for (const std::string& n : Relist())
    if (Lower(n) == Lower(name)) return "a level named " + n + " exists";
  return "";
}

void EditorManag::SaveMap() {
  if (test) return;
  Show(confirm, false);
  // Writes straight over the stored file only if the level has a name and the label still shows
  // it. Otherwise the name field opens, and endEditFileName does the saving.
  if (!MapNameFile.empty() && MapNum && MapNum->text == MapNameFile) {
    sMap();
    if (mapTextInput) Show(mapTextInput->gameObject(), false);
    return;
  }
  if (!mapTextInput) return;
  Show(mapTextInput->gameObject(), true);
  mapTextInput->ActivateInputField();
  Play(othersSND[2]);
}

void EditorManag::endEditFileName(const std::string& input) {
  if (test) return;
  const std::string why = NameProblem(input);
  if (!why.empty()) {
    // The field keeps the text so that it can be mended; nothing is written.
    Play(button_null);
    Say("cannot name the level " + input + ": " + why);
    return;
  }
  const std::string before = MapNameFile;
  SetName(input);
  // A failed save takes the old name back, so a later save does not treat the new name as
  // belonging to this level. sMap needs the name set beforehand because it writes to MapNameFile.
  if (!sMap()) SetName(before);
  if (mapTextInput) {
    mapTextInput->SetTextWithoutNotify("");
    Show(mapTextInput->gameObject(), false);
  }
}

// Returns true only if the file was written; endEditFileName relies on this to keep or undo the
// name.
bool EditorManag::sMap() {
  if (test) return false;
  if (FindObjectsOfType<Tile>().empty()) {
    Play(button_select);
    Say("nothing to save: the level has no element");
    return false;
  }
  const bool saved = Methods && Methods->Save(MapNameFile);
  // The sound only after the file is whole.
  if (saved) {
    Play(othersSND[0]);
    Say("");
  } else {
    Play(button_null);
    Say("cannot save " + MapNameFile + "; the stored file is as it was");
  }
  Relist();
  // setFileToValue searches the rows that resetAffMap refills, so it is scheduled second with the
  // same delay.
  resetAffMap();
  setFileToValue();
  return saved;
}

void EditorManag::resetAffMap() {
  Invoke("trueReset", kList.listResetDelay, [this] {
    mapsOption = Relist();
    if (!mapList) return;
    mapList->ClearOptions();
    mapList->AddOptions(mapsOption);
  });
}

void EditorManag::setFileToValue() {
  Invoke("ApplicationCrashRipOff", kList.listResetDelay, [this] {
    // Finds the row by name because a new file can shift the indexes: saving b into a list a, c
    // may give a, b, c, with b at 1. Setting the value without notification keeps this from
    // counting as a choice that reloads the level.
    for (size_t i = 0; i < mapsOption.size(); ++i)
      if (mapsOption[i] == MapNameFile && mapList) mapList->SetValueWithoutNotify(static_cast<int>(i));
  });
}

// Only the name is dropped and the elements stay, so the next SaveMap asks for a name and the copy
// goes to a file of its own.
void EditorManag::copyMap() {
  if (test) return;
  ClearSelection();
  SetName("");
  Play(button_option);
}

// --- new level and leaving ----------------------------------------------------------------------

void EditorManag::CreateNewMap() {
  if (test) return;
  Play(button_option);
  // A second press closes the question again. confirmType records what is being asked, 0 for a new
  // level and 1 for leaving, and confirmF acts on it.
  Show(confirm, confirm && !confirm->activeSelf());
  confirmType = 0;
}

void EditorManag::quit() {
  if (test) return;
  Show(confirm, confirm && !confirm->activeSelf());
  confirmType = 1;
}

void EditorManag::confirmF() {
  if (test) return;
  Show(confirm, false);
  Play(button_option);
  if (confirmType == 1) {
    if (leave) leave();
    return;
  }
  // The new level starts unnamed, so its first save asks for a name instead of writing over the
  // level that was open.
  destroyAllTile();
  ClearSelection();
  SetName("");
  CameraHome();
}

// --- spawn height -------------------------------------------------------------------------------

namespace {
constexpr float kSpawnStep = 10, kLowestSpawnFrom = -6;
}

// Changes only the height of the two signs; their x and z are kept.
void EditorManag::setSpawn() {
  for (size_t slot : {kSpawnSign1, kSpawnSign2}) {
    if (!RemoveTest[slot]) continue;
    Transform* t = RemoveTest[slot]->transform();
    const Vec3 p = t->position();
    t->SetPosition(Vec3{p.x, offsetCharacter.y, p.z});
  }
}

void EditorManag::ReplaceSpawnMarker() {
  setSpawn();
  for (Tile* t : FindObjectsOfType<Tile>(true))
    if (t->kind() == TileKind::kSpawnPoint) {
      // Marked before Destroy, so the component already carries the flag when it is torn down.
      if (auto* sp = t->GetComponent<spawnPoint>()) sp->replaced = true;
      Destroy(t->gameObject());
    }
  if (static_cast<size_t>(TileKind::kSpawnPoint) >= tiles.size()) return;
  GameObject* g = Instantiate(tiles[TileKind::kSpawnPoint], Vec3{0, offsetCharacter.y, 0}, 0);
  if (Tile* t = g ? g->GetComponent<Tile>() : nullptr) t->addToList();
}

void EditorManag::upSpawn() {
  if (test) return;
  // The offset must change first, because ReplaceSpawnMarker places the signs and the new marker
  // at its current value.
  offsetCharacter.y += kSpawnStep;
  ReplaceSpawnMarker();
  Play(othersSND[2]);
}

void EditorManag::downSpawn() {
  // Tests the height before the step, so the result may lie below the limit: 0 goes to -10, and
  // from -10 the next press is refused. The negated comparison refuses NaN as well.
  if (test || !(offsetCharacter.y > kLowestSpawnFrom)) return;
  offsetCharacter.y -= kSpawnStep;
  ReplaceSpawnMarker();
  Play(othersSND[2]);
}

void EditorManag::setBackground() {
  if (test) return;
  offsetCharacter.y -= kSpawnStep;
  ReplaceSpawnMarker();
}

// --- deletion -----------------------------------------------------------------------------------

void EditorManag::ShowDeleteMapScreen() {
  if (test) return;
  // Closes the other question, so that the two are not open together.
  Show(confirm, false);
  Show(DeleteMapScreen, true);
  OPTION = EditorTool::kMove;
  Play(button_option);
}

void EditorManag::RemoveDeleteMapScreen() {
  Show(DeleteMapScreen, false);
  Play(button_option);
}

// Only hides the question at once; DMap deletes 0.4 s later and checks test again, as a test may
// have begun by then.
void EditorManag::DeleteMap() {
  if (test) return;
  Invoke("DMap", kList.deleteDelay, [this] { DMap(); });
  Invoke("deselect", kList.spareDelay, [this] { deselect(); });
  Show(DeleteMapScreen, false);
}

void EditorManag::DMap() {
  if (test) return;
  const std::vector<std::string> listed = Relist();
  bool reload = false;
  // A level that is not listed has no file to delete, so only the scene is cleared, and no other
  // level is loaded in its place.
  if (std::find(listed.begin(), listed.end(), MapNameFile) != listed.end()) {
    if (!SaveSystem::Delete(MapNameFile)) {
      // The file is whole and the level stays open under its name.
      Say("cannot delete " + MapNameFile);
      return;
    }
    SetName("");
    resetAffMap();
    reload = true;
  }
  CameraHome();
  destroyAllTile();
  ClearSelection();
  Relist();
  // Opens the first remaining level. With a, b, c and a deleted, the rows become b, c at 0.04 s
  // and lMap opens b at 0.1 s. The value is set silently and mapChosen called directly, so the
  // load is requested here explicitly.
  if (reload && mapList) {
    mapList->SetValueWithoutNotify(0);
    mapChosen(0);
  }
}

}  // namespace game
