// levelfile: the level file codec on the command line.
//   levelfile decode FILE       one JSON line {"rows":[[id,sx,sy,x,y,rot],...]}
//   levelfile encode ROWS.json OUT   writes those rows as a level file (atomic replace)
// Floats print in their shortest form that reads back to the same float; a number that is
// not finite prints as the string "nan", "inf" or "-inf". Exit 2 for a file it cannot read.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "editor/levelfile/LevelCodec.h"
#include "engine/storage/DataFolder.h"

namespace {

constexpr const char* kUsage = "usage: levelfile decode FILE | levelfile encode ROWS.json OUT\n";

std::string Number(float f) {
  if (std::isnan(f)) return "\"nan\"";
  if (std::isinf(f)) return f > 0 ? "\"inf\"" : "\"-inf\"";
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  return ec == std::errc() ? std::string(buf, end) : "0";
}

bool ToFloat(const nlohmann::json& j, float& out) {
  if (j.is_number()) {
    double d = j.get<double>();
    out = static_cast<float>(d);
    // A finite number too large for a float is a mistake, not infinity.
    return std::isfinite(out) || !std::isfinite(d);
  }
  if (!j.is_string()) return false;
  const std::string s = j.get<std::string>();
  if (s == "nan") out = std::numeric_limits<float>::quiet_NaN();
  else if (s == "inf") out = std::numeric_limits<float>::infinity();
  else if (s == "-inf") out = -std::numeric_limits<float>::infinity();
  else return false;
  return true;
}

int Fail(const std::string& msg, int status) {
  std::fprintf(stderr, "levelfile: %s\n", msg.c_str());
  return status;
}

int Decode(const std::string& path) {
  std::string err;
  std::optional<std::string> bytes = eng::ReadWholeFile(path, &err);
  if (!bytes) return Fail(path + ": " + (err.empty() ? "no such file" : err), 2);
  std::vector<game::TileData> rows;
  game::LevelReadError e;
  if (!game::DecodeLevel(*bytes, rows, e)) return Fail(path + ": not a level: " + e.ToString(), 2);
  std::string out = "{\"rows\":[";
  for (size_t i = 0; i < rows.size(); ++i) {
    const game::TileData& r = rows[i];
    if (i) out += ',';
    out += '[' + std::to_string(r.id);
    for (float f : {r.scale[0], r.scale[1], r.position[0], r.position[1], r.rotation}) out += ',' + Number(f);
    out += ']';
  }
  out += "]}\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}

int Encode(const std::string& in, const std::string& out) {
  std::string err;
  std::optional<std::string> text = eng::ReadWholeFile(in, &err);
  if (!text) return Fail(in + ": " + (err.empty() ? "no such file" : err), 2);
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("rows") || !j["rows"].is_array())
    return Fail(in + ": not {\"rows\":[[id,sx,sy,x,y,rot],...]}", 2);
  std::vector<game::TileData> rows;
  for (size_t i = 0; i < j["rows"].size(); ++i) {
    const nlohmann::json& r = j["rows"][i];
    game::TileData d;
    bool ok = r.is_array() && r.size() == 6 && r[0].is_number_integer() &&
              r[0].get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
              r[0].get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (ok) {
      d.id = static_cast<int32_t>(r[0].get<int64_t>());
      ok = ToFloat(r[1], d.scale[0]) && ToFloat(r[2], d.scale[1]) && ToFloat(r[3], d.position[0]) &&
           ToFloat(r[4], d.position[1]) && ToFloat(r[5], d.rotation);
    }
    if (!ok) return Fail(in + ": row " + std::to_string(i) + " is not [id,sx,sy,x,y,rot]", 2);
    rows.push_back(d);
  }
  if (rows.size() > game::kMaxLevelRows) return Fail(in + ": more than 100000 rows", 2);
  if (!eng::AtomicWrite(out, game::EncodeLevel(rows))) return Fail(out + ": not written; the old file is kept", 1);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() == 2 && a[0] == "decode") return Decode(a[1]);
  if (a.size() == 3 && a[0] == "encode") return Encode(a[1], a[2]);
  std::fputs(kUsage, stderr);
  return 1;
}
