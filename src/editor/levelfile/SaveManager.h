#pragma once
// The editor's listing of the stored levels.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class SaveManager : public eng::Component {
 public:
  /// Full paths of the level files, in the listing's byte order (the bare file names when the
  /// game keeps its files in memory).
  std::vector<std::string> saveFiles;

  void Awake() override { GetLoadFiles(); }
  /// Lists the levels folder again (creates it when missing).
  void GetLoadFiles();
};

}  // namespace game
