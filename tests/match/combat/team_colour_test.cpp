#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/COLOR_WEAPON.h"

using namespace game;

namespace {
const ColorShemeRef kPalette = std::make_shared<ColorSheme>(
    ColorSheme{{Color{0, 0, 1}, Color{1, 0, 0}, Color{0, 1, 0}, Color{1, 0, 1, 0.5f}}});
}

TEST(TeamColour, SpritesAndParticles) {
  eng::Engine engine;
  GameObject* go = engine.scene().CreateGameObject("fx");
  auto* sr = go->AddComponent<SpriteRenderer>();
  auto* sc = go->AddComponent<SpriteColTeam>();
  sc->sp = sr;
  sc->colTeam = kPalette;
  // All four channels; a second call leaves the colour of the last.
  sc->InitColor(3);
  EXPECT_EQ(sr->color, (Color{1, 0, 1, 0.5f}));
  sc->InitColor(1);
  EXPECT_EQ(sr->color, (Color{1, 0, 0}));
  // A team outside the palette changes nothing.
  sc->InitColor(7);
  EXPECT_EQ(sr->color, (Color{1, 0, 0}));

  auto* ps = go->AddComponent<ParticleSystem>();
  auto* pc = go->AddComponent<ParticleColTeam>();
  pc->ps = ps;
  pc->colTeam = kPalette;
  // Without trails only the start colour changes.
  Gradient authored({{Color{1, 1, 1}, 0}, {Color{0.5f, 0.5f, 0.5f}, 0.4f}, {Color{0, 0, 0}, 1}},
                    {{1, 0}, {0, 1}});
  ps->trails.colorOverLifetime = authored;
  pc->InitColor(2);
  EXPECT_EQ(ps->startColor, (Color{0, 1, 0}));
  EXPECT_EQ(ps->trails.colorOverLifetime.colorKeys()[1].color, (Color{0.5f, 0.5f, 0.5f}));
  // With trails: three keys at the same times, all of the side colour; the fade is kept.
  ps->trails.enabled = true;
  pc->InitColor(0);
  const auto& keys = ps->trails.colorOverLifetime.colorKeys();
  ASSERT_EQ(keys.size(), 3u);
  const float times[] = {0, 0.4f, 1};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(keys[i].time, times[i]);
    EXPECT_EQ(keys[i].color, (Color{0, 0, 1}));
  }
  EXPECT_EQ(ps->trails.colorOverLifetime.alphaKeys().size(), 2u);
  EXPECT_FLOAT_EQ(ps->trails.colorOverLifetime.alphaKeys()[1].alpha, 0);
}
