// The game's sounds, synthesised in code: hits, clashes, shots, interface clicks and the music.
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace game {

namespace {
using namespace eng::Synth;

// The flag exists for its initialiser, which registers the clips as a side effect of the program's
// static initialisation; no other code has to call it.
const bool kRegistered = [] {
  // Each entry pairs a clip name with a function that synthesises it, so building this table
  // produces no sound data. The names are the keys other code looks clips up by: the blade sounds
  // ask for "clash", "hit", "hit2" and "hit3", and a pooled shot uses "shot" unless told
  // otherwise. A renamed entry must be renamed at those places too.
  const std::pair<const char*, eng::ClipLibrary::Maker> clips[] = {
      {"hit", [] { return Mix(Burst(0.18f, 0.85f, 0.001f, 0.04f, 11), Sweep(0.18f, 180, 60, 0.001f, 0.05f), 0.8f); }},
      {"hit2", [] { return Mix(Burst(0.2f, 0.9f, 0.001f, 0.05f, 12), Sweep(0.2f, 140, 50, 0.001f, 0.06f), 0.9f); }},
      {"hit3", [] { return Mix(Burst(0.15f, 0.7f, 0.001f, 0.03f, 13), Sweep(0.15f, 260, 90, 0.001f, 0.04f), 0.6f); }},
      {"clash", [] { return Mix(Sweep(0.35f, 1800, 1700, 0.001f, 0.09f, 0.2f), Sweep(0.35f, 2650, 2600, 0.001f, 0.07f), 0.7f); }},
      {"swing", [] { return Burst(0.25f, 0.6f, 0.08f, 0.06f, 21); }},
      {"whoosh", [] { return Burst(0.35f, 0.75f, 0.12f, 0.08f, 22); }},
      {"shot", [] { return Mix(Burst(0.25f, 0.5f, 0.001f, 0.05f, 31), Sweep(0.25f, 400, 80, 0.001f, 0.05f), 0.7f); }},
      {"laser", [] { return Sweep(0.25f, 1400, 300, 0.002f, 0.1f, 0.5f); }},
      {"explosion", [] { return Mix(Burst(1.2f, 0.97f, 0.002f, 0.35f, 41), Burst(1.2f, 0.6f, 0.001f, 0.08f, 42), 0.5f); }},
      {"jump", [] { return Sweep(0.2f, 300, 700, 0.005f, 0.09f, 0.4f); }},
      {"bump", [] { return Sweep(0.25f, 150, 420, 0.002f, 0.1f, 0.3f); }},
      {"splash", [] { return Burst(0.6f, 0.8f, 0.01f, 0.18f, 51); }},
      {"click", [] { return Mix(Sweep(0.05f, 1200, 900, 0.0005f, 0.012f), Burst(0.05f, 0.2f, 0.0005f, 0.006f, 61), 0.4f); }},
      {"click2", [] { return Sweep(0.06f, 800, 700, 0.0005f, 0.015f, 0.5f); }},
      {"bip", [] { return Sweep(0.09f, 880, 880, 0.002f, 0.04f, 0.5f); }},
      {"bip2", [] { return Sweep(0.09f, 1320, 1320, 0.002f, 0.04f, 0.5f); }},
      {"wrong", [] { return Notes({{220, 0.12f}, {165, 0.2f}}, 0.08f); }},
      {"coin", [] { return Notes({{988, 0.07f}, {1319, 0.25f}}, 0.1f); }},
      {"select", [] { return Notes({{660, 0.06f}, {880, 0.1f}}, 0.05f); }},
      {"place", [] { return Sweep(0.1f, 500, 350, 0.001f, 0.03f, 0.6f); }},
      {"zoom", [] { return Sweep(0.15f, 400, 900, 0.01f, 0.06f); }},
      {"music_menu",
       [] { return Music(110, 220, {0, 4, 7, 4, 9, 7, 4, 2, 0, 4, 7, 12, 11, 7, 4, 2}, {0, 0, 5, 5, 7, 7, 5, 5}, 71); }},
      {"music_match",
       [] { return Music(140, 196, {0, 3, 7, 10, 7, 3, 0, -2, 0, 3, 5, 7, 10, 12, 10, 7}, {0, 0, 3, 3, -2, -2, 5, 5}, 72); }},
      {"music_survival",
       [] { return Music(125, 174, {0, -99, 3, 5, 7, -99, 5, 3, 0, -99, 3, 7, 8, 7, 5, 3}, {0, 0, 0, 0, 8, 8, 7, 7}, 73); }},
  };
  // The table is local and gone once the lambda returns. The names are string literals, which last
  // as long as the program, and the makers capture nothing, so neither refers back to the table.
  for (const auto& [name, maker] : clips) eng::ClipLibrary::Register(name, maker);
  // Only gives the constant a value to be initialised with; it does not report whether the
  // registrations succeeded.
  return true;
}();
}  // namespace

}  // namespace game
