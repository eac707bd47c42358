#include "match/flow/ArenaTable.h"

#include <array>
#include <vector>

namespace game {

namespace {
// Takes channels as 0 to 255 and scales them, so 51 becomes 0.2; F takes channels already scaled
// and passes them on unclamped.
constexpr Color B(int r, int g, int b) { return Color(r / 255.f, g / 255.f, b / 255.f, 1); }
constexpr Color F(float r, float g, float b) { return Color(r, g, b, 1); }

ArenaRow Row(int n, const char* templ, Color s, Color e) {
  ArenaRow r;
  r.number = n;
  r.templ = templ;
  // The three plain arenas take turns standing in for the numbered ones.
  static constexpr std::array<const char*, 3> kStandIns{kArenaPlain, kArenaPlatforms, kArenaLava};
  // The + 3 keeps the index from going negative for football's -3, which gives 0; arena 5 gives 8
  // % 3 = 2, the lava arena. Below -3 the remainder can be negative and would index outside the
  // array.
  r.standIn = kStandIns[static_cast<size_t>((n + 3) % 3)];
  r.skyStart = s;
  r.skyEnd = e;
  return r;
}

std::vector<ArenaRow> BuildTable() {
  std::vector<ArenaRow> t;
  t.reserve(48);
  // Returns a pointer into the vector so that flags are set on the stored row, not on the copy
  // passed in. Such a pointer lasts until a push_back reallocates; the reserve of 48 covers the 42
  // rows.
  auto add = [&](ArenaRow r) { t.push_back(r); return &t.back(); };
  ArenaRow* r;
  r = add(Row(-3, "FootBall", B(41, 34, 34), B(200, 150, 150)));
  r->standIn = kFootballStandIn;
  add(Row(0, "Map1", B(41, 34, 34), B(200, 150, 150)))->cloudsOff = true;
  add(Row(1, "Map2", B(60, 60, 250), B(150, 150, 160)));
  add(Row(2, "Map3", B(60, 60, 250), B(200, 200, 210)));
  add(Row(3, "Map4", B(50, 140, 50), B(100, 100, 100)))->cloudsOff = true;
  add(Row(4, "Map5", B(60, 60, 250), B(200, 200, 210)));
  // Template names do not follow the arena numbers: arena 5 uses Map16 and arena 15 uses Map6, so
  // a name can't be worked out from the number.
  add(Row(5, "Map16", F(0.7f, 0.7f, 0.7f), F(0.4f, 0.4f, 0.8f)))->cloudsOff = true;
  add(Row(6, "Map7", F(0.2f, 0.4f, 0.85f), F(0.78f, 0.78f, 0.82f)));
  add(Row(7, "Map8", F(0, 0.4f, 0), F(0.8f, 0.8f, 0.8f)));
  add(Row(8, "Map9", B(17, 50, 210), B(200, 100, 210)));
  add(Row(9, "Map10", B(60, 60, 250), B(200, 200, 210)));
  add(Row(10, "Map11", B(50, 140, 50), B(100, 100, 100)))->cloudsOff = true;
  add(Row(11, "Map12", B(76, 16, 70), F(1, 80 / 255.f, 100 / 255.f)))->cloudsOff = true;
  add(Row(12, "Map13", B(50, 140, 50), F(0.7f, 0.2f, 0.5f)))->cloudsOff = true;
  add(Row(13, "Map17", F(0.8f, 0.1f, 0.3f), B(50, 190, 50)))->cloudsOff = true;
  add(Row(14, "Map15", F(0.6f, 0.6f, 0.6f), F(0.7f, 0.7f, 0.7f)))->cloudsOff = true;
  add(Row(15, "Map6", F(0, 0, 0.3f), F(0.8f, 0.9f, 1)));
  r = add(Row(16, "Map14", F(0, 0.4f, 0), F(0.8f, 0.8f, 0.8f)));
  r->boundary2Up = 20;
  r->cloudsOff = true;
  r = add(Row(17, "Map18", B(60, 30, 50), B(150, 100, 100)));
  r->player3Right = 3;
  r->cloudsOff = true;
  add(Row(18, "Map19", B(70, 70, 170), B(200, 150, 190)));
  add(Row(19, "Map20", B(41, 34, 34), B(200, 150, 150)))->cloudsOff = true;
  r = add(Row(20, "Map21", B(79, 58, 79), B(120, 66, 66)));
  r->skyScale = Vec3{1, 28.4f, 1};
  r->skyPosition = Vec3{11, 13.9f, 27.9f};
  r->cloudsOff = true;
  add(Row(22, "Map22", F(66 / 255.f, 73 / 255.f, 1.1210762f), B(0, 114, 95)))->fullMoon = true;
  add(Row(23, "Map23", F(0.3f, 0.2f, 0.6f), F(0, 0.63f, 0.58f)));
  add(Row(24, "Map24", F(0.3f, 0.48f, 0.87f), F(0.6f, 0.7f, 1)));
  add(Row(25, "Map25", F(0.7f, 0.2f, 0.9f), F(0, 0.7f, 0.8f)))->halfMoon = true;
  add(Row(26, "Map26", F(0, 0.447f, 1), F(0.8039f, 0.921f, 0.996f)));
  add(Row(27, "Map27", B(71, 125, 254), B(200, 200, 210)));
  r = add(Row(28, "Map28", F(0.2f, 0.4f, 0.9f), F(0.6f, 0.7f, 0.9f)));
  r->skyScale = Vec3{50, 548, 1};
  r->skyPosition = Vec3{11, 116, 27.9f};
  r->hideAllBoundaries = true;
  r->cloudsOff = true;
  r = add(Row(29, "Map29", B(60, 30, 50), B(150, 100, 100)));
  r->hideAllBoundaries = true;
  r->cloudsOff = true;
  r = add(Row(30, "Map31", B(41, 34, 34), B(200, 150, 150)));
  r->cloudsOffBefore = true;
  add(Row(31, "Map30", B(60, 60, 250), B(200, 200, 210)))->fullMoon = true;
  add(Row(32, "Map32", F(0.066f, 0.294098f, 1), F(1, 1, 1)))->boundary2Up = 20;
  add(Row(33, "Map33", F(0, 61 / 255.f, 130 / 255.f), F(0, 209 / 255.f, 76 / 255.f)))->fullMoon = true;
  add(Row(34, "Map34", F(0, 0.381f, 0.98f), F(0.435f, 0.822f, 0.953f)))->hideBoundary3 = true;
  add(Row(35, "Map35", B(2, 75, 147), F(109 / 255.f, 132 / 255.f, 1)))->fullMoon = true;
  add(Row(36, "Map36", F(0.0849f, 0.0849f, 0.0849f), F(0.161f, 0.482f, 0.726f)))->halfMoon = true;
  add(Row(37, "Map37", F(0.021f, 0, 0.678f), F(0, 0.962f, 0.032f)))->halfMoon = true;
  r = add(Row(38, "Map38", F(0.2f, 0.05f, 0.05f), B(132, 62, 62)));
  r->fullMoon = true;
  // An absolute position, unlike the boundary2Up of arenas 16 and 32, which shifts the boundary
  // from where the scene has it.
  r->boundary2At = Vec3{3.7f, 66.5f, 0};
  r->hideBoundary3 = true;
  r = add(Row(39, "Map39", F(0, 0.4f, 1), F(1, 1, 1)));
  r->hideAllBoundaries = true;
  r->skyScaleAfter = Vec3{5, 420, 1};
  add(Row(40, "Map40", F(0, 41 / 255.f, 1), F(150 / 255.f, 228 / 255.f, 1)));
  r = add(Row(41, "Map41", F(106 / 255.f, 0, 99 / 255.f), F(30 / 255.f, 194 / 255.f, 1)));
  r->fullMoon = true;
  r->farBoundaries = true;
  return t;
}
}  // namespace

const ArenaRow* FindArenaRow(int number) {
  // Built once, on the first call. The const vector is not resized afterwards, so a returned row
  // pointer stays valid while the program runs.
  static const std::vector<ArenaRow> table = BuildTable();
  for (const ArenaRow& r : table)
    if (r.number == number) return &r;
  return nullptr;
}

std::string ArenaPrefabFor(const ArenaRow& row) {
  return PrefabExists(row.templ) ? std::string(row.templ) : std::string(row.standIn);
}

}  // namespace game
