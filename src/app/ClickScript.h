#pragma once
// `--clicks FILE`: mouse clicks pushed through SDL's queue at given frames, so a window run
// takes the real input path. One click a line: `frame name` (the centre of the named object)
// or `frame x y` (window pixels from the top left); `frame type TEXT` types TEXT and Enter into
// the focused field; blank lines and `#` lines are skipped.
#include <string>
#include <vector>

#include "match/common/GameCommon.h"

namespace game {

struct ScriptedClick {
  int frame = 0;
  std::string name;  // empty: at `pixel`
  Vec2 pixel;
  bool typing = false;  // `text` and Enter instead of a click
  std::string text;
};

/// Parses a click script; false with `why` (naming the line) on a malformed line.
bool ParseClickScript(const std::string& text, std::vector<ScriptedClick>& out, std::string& why);

/// Plays the clicks from a persistent object: pressed at its frame, released at the next.
class ClickScriptPlayer : public Component {
 public:
  std::vector<ScriptedClick> clicks;
  void Update() override;

 private:
  void Push(const ScriptedClick& c, bool down);
  int frame_ = 0;
};

/// Reads FILE and starts its player in the current scene (kept across scene loads).
bool StartClickScript(const std::string& path);

}  // namespace game
