#include "editor/levelfile/SaveData.h"

namespace game {

namespace {
SaveData& Current() {
  static SaveData data;
  return data;
}
}  // namespace

SaveData& SaveData::current() { return Current(); }
void SaveData::SetCurrent(SaveData data) { Current() = std::move(data); }

}  // namespace game
