#pragma once
// The painters of the match: the fighters in their colour strings or team colours, an object
// in its parent's colour, and a texture of drifting colours.
#include <array>
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class SpriteRenderer;
class ParticleSystem;
class Texture;
}  // namespace eng

namespace game {

class GameManager;

/// Paints the four fighters once, when the match scene starts.
class SetColour : public Component {
 public:
  /// Outline sprite k copies body sprite kOutlineSource[k] of the same place.
  static constexpr std::array<int, 11> kOutlineSource{1, 2, 7, 8, 9, 10, 3, 4, 5, 6, 3};

  GameManager* cng = nullptr;
  // Handles: the fighters of empty places are removed after the scene starts.
  std::array<std::vector<Ref<SpriteRenderer>>, 4> player;     // body sprites, colour-string order
  std::array<std::vector<Ref<SpriteRenderer>>, 4> playerArt;  // outline sprites
  bool teamGame = false;
  std::array<int, 4> playerTeam{0, 1, 2, 3};
  std::array<Color, 4> TeamColor{Color(0.1f, 0.35f, 1.f), Color(1.f, 0.15f, 0.1f), Color(0.15f, 0.8f, 0.2f),
                                 Color(0.6f, 0.2f, 0.9f)};

  /// Two places that play share a team.
  static bool IsTeamGame(const std::array<int, 4>& types, const std::array<int, 4>& teams);
  /// Colour strings in battles without shared teams and in the other modes (5 and up).
  static bool UsesColourCodes(bool teamGame, int mode);

  void Start() override;
  void checkTeam();
  void setColor();
};

/// Gives its sprites (or particles) its parent's colour, 0.1 s after creation.
class getColor : public Component {
 public:
  std::vector<SpriteRenderer*> sp;  // [0] the parent's colour, [1] the iron variant
  bool iron = false;
  bool particle = false;
  ParticleSystem* ps = nullptr;

  void Start() override;
  void SetColor();
};

/// Rewrites a texture with drifting random colours every 2 s.
class textureChange : public Component {
 public:
  Texture* texture = nullptr;

  void Start() override;
  void saveall();
};

}  // namespace game
