// The level codec against hand-built files: what it reads, what it writes byte for byte, and
// every kind of damaged file it must refuse without reading past the bytes.
#include <gtest/gtest.h>

#include <limits>

#include "LevelFixtures.h"
#include "editor/levelfile/LevelCodec.h"

using namespace game;
using namespace leveltest;

namespace {
std::vector<TileData> Decode(const std::string& bytes) {
  std::vector<TileData> rows;
  LevelReadError e;
  EXPECT_TRUE(DecodeLevel(bytes, rows, e)) << e.ToString();
  return rows;
}
bool Fails(const std::string& bytes, LevelReadError* err = nullptr) {
  std::vector<TileData> rows;
  LevelReadError e;
  bool ok = DecodeLevel(bytes, rows, e);
  if (err) *err = e;
  return !ok && rows.empty() && !e.reason.empty();
}
std::string Patch(std::string bytes, const HexEntry& at, const std::string& with) {
  return bytes.replace(at.offset, at.bytes.size(), with);
}
}  // namespace

TEST(LevelCodec, HandBuiltFixtureReadsAndIsWrittenByteForByte) {
  const auto hex = ReadHex("three-rows.hex");
  const std::string bytes = ReadFile(DataDir() / "three-rows.lvl");
  ASSERT_EQ(Join(hex), bytes);  // the file is its commented hex
  EXPECT_TRUE(SameRows(Decode(bytes), ThreeRows()));
  EXPECT_EQ(EncodeLevel(ThreeRows()), bytes);
}

TEST(LevelCodec, AnotherWritersLayoutGivesTheSameRows) {
  const std::string variant = ReadFile(DataDir() / "variant-rows.lvl");
  ASSERT_EQ(Join(ReadHex("variant-rows.hex")), variant);
  // Forward references, ids out of order, a full class record per row, 0E nulls, other libraries.
  EXPECT_TRUE(SameRows(Decode(variant), ThreeRows()));
  // Saved again, it is the game's own layout.
  EXPECT_EQ(EncodeLevel(Decode(variant)), ReadFile(DataDir() / "three-rows.lvl"));
}

TEST(LevelCodec, RowsComeBackAsWrittenAndReWritingChangesNoByte) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  auto many = [](int n) {
    std::vector<TileData> r;
    for (int i = 0; i < n; ++i) r.push_back({i % 28, {1.5f + i, 1}, {0.1f * i, -0.3f * i}, static_cast<float>(i % 360)});
    return r;
  };
  const std::vector<std::vector<TileData>> cases{
      {},                                          // empty level: capacity 0
      {{27, {1, 1}, {0, 0}, 359.99f}},             // one row: capacity 4, nulls in a run of 3
      many(4),                                     // full array, no null
      many(5),                                     // capacity 8
      many(260),                                   // 252 nulls: one byte run
      many(1000),                                  // 24 nulls
      many(1100),                                  // 948 nulls: four-byte run
      {{-5, {0, nan}, {inf, -inf}, -0.f}},         // rows the builder skips still round-trip
  };
  for (const auto& rows : cases) {
    std::string bytes = EncodeLevel(rows);
    std::vector<TileData> back = Decode(bytes);
    EXPECT_TRUE(SameRows(back, rows)) << rows.size() << " rows";
    EXPECT_EQ(EncodeLevel(back), bytes) << rows.size() << " rows";
  }
}

TEST(LevelCodec, EveryCutOfAFileIsRefused) {
  for (const std::string name : {"three-rows.lvl", "variant-rows.lvl"}) {
    const std::string bytes = ReadFile(DataDir() / name);
    for (size_t n = 0; n < bytes.size(); ++n) {
      LevelReadError e;
      EXPECT_TRUE(Fails(bytes.substr(0, n), &e)) << name << " cut at " << n;
      EXPECT_LE(e.offset, n) << name << " cut at " << n;
    }
  }
}

TEST(LevelCodec, DamagedFilesAreRefusedWithAReasonAndOffset) {
  const auto hex = ReadHex("three-rows.hex");
  const std::string good = Join(hex);
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;  // part of the message
  };
  const HexEntry& size = Find(hex, "_size");
  const std::string threeFloats = Patch(Patch(good, Find(hex, "scale y"), Float(1) + Float(7)), Find(hex, "length"), Int(3));
  const std::string nullRow = Patch(Patch(good, Find(hex, "to row 1"), ""), Find(hex, "member reference", 3), "\x0a");
  const std::vector<Case> cases{
      {"unknown record", Patch(good, Find(hex, "message end"), "\x13"), "unknown record type 19"},
      {"record without member types", Patch(good, Find(hex, "class with id"), "\x02"), "unknown record type 2"},
      {"dangling reference", Patch(good, Find(hex, "to row 1"), Int(77)), "id 77, which no record holds"},
      {"repeated id", Patch(good, Find(hex, "object id", 6), Int(5)), "id 5 is held by two records"},
      {"id as a Single", Patch(good, Find(hex, "Int32"), "\x0b"), "id is not an Int32"},
      {"count over capacity", Patch(good, size, Int(5)), "counts 5 rows in an array of 4"},
      {"negative count", Patch(good, size, Int(-1)), "counts -1"},
      {"pair of three", threeFloats, "holds 3 numbers, not 2"},
      {"null row within the count", nullRow, "row 1 is null"},
      {"array length 2^31 - 1", Patch(good, Find(hex, "length: capacity 4"), Int(0x7fffffff)), "inside an array"},
      {"negative array length", Patch(good, Find(hex, "length"), Int(-2)), "negative array length"},
      {"string length of 2^31", Patch(good, Find(hex, "class \"SaveData\""), std::string("\x80\x80\x80\x80\x08", 5)),
       "2^31"},
      {"string length past the end", Patch(good, Find(hex, "class \"SaveData\""), "\xff\xff\x03"), "longer than the file"},
      {"member count past the end", Patch(good, Find(hex, "member count"), Int(1 << 30)), "larger than the file"},
      {"root not SaveData", Patch(good, Find(hex, "root id"), Int(5)), "root object is not a SaveData"},
      {"no header", good.substr(1), "header"},
      {"row of another class", Patch(good, Find(hex, "class \"TileData\"", 1), "\x08TileDatb"), "not a TileData"},
      {"class id not read before", Patch(good, Find(hex, "members as row 0"), Int(6)), "not read before"},
      {"undeclared library", Patch(good, Find(hex, "its library"), Int(9)), "library id 9 is never declared"},
  };
  for (const Case& c : cases) {
    LevelReadError e;
    EXPECT_TRUE(Fails(c.bytes, &e)) << c.what;
    EXPECT_NE(e.reason.find(c.reason), std::string::npos) << c.what << ": " << e.ToString();
    EXPECT_LE(e.offset, c.bytes.size()) << c.what;
  }
}

TEST(LevelCodec, DeclaredSizesAreBounded) {
  // More than 100000 rows declared (and room for them in the array): refused before any is built.
  const auto hex = ReadHex("three-rows.hex");
  std::string many = Join(hex);
  many = Patch(many, Find(hex, "null: the spare slot"), "\x0e" + Int(100001));
  many = Patch(many, Find(hex, "_version"), Int(100001));
  many = Patch(many, Find(hex, "_size"), Int(100001));
  many = Patch(many, Find(hex, "length: capacity 4"), Int(100004));
  LevelReadError e;
  EXPECT_TRUE(Fails(many, &e));
  EXPECT_NE(e.reason.find("more than 100000 rows"), std::string::npos) << e.ToString();
  // A file beyond 16 MB is not read at all.
  EXPECT_TRUE(Fails(std::string(kMaxLevelBytes + 1, '\0'), &e));
  EXPECT_NE(e.reason.find("16 MB"), std::string::npos);
  // 100000 rows is the most a level holds.
  std::vector<TileData> rows(100000), back;
  EXPECT_TRUE(DecodeLevel(EncodeLevel(rows), back, e)) << e.ToString();
  EXPECT_EQ(back.size(), 100000u);
}

TEST(LevelCodec, EveryFileOfTheDataFolderReadsOrIsRefused) {
  // Inputs the fuzzer kept (fuzz-*) stay here as regressions, beside the fixtures.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(DataDir())) {
    const std::string bytes = ReadFile(e.path());
    std::vector<TileData> rows;
    LevelReadError err;
    if (DecodeLevel(bytes, rows, err)) {
      EXPECT_TRUE(SameRows(Decode(EncodeLevel(rows)), rows)) << e.path();
    } else {
      EXPECT_FALSE(err.reason.empty()) << e.path();
      EXPECT_LE(err.offset, bytes.size()) << e.path();
    }
    ++files;
  }
  EXPECT_GE(files, 2);
}
