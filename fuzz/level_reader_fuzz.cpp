// The level file reader on arbitrary bytes: it must refuse or read without fault, and what
// it reads must write back to bytes that read as the same rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "editor/levelfile/LevelCodec.h"

namespace {
bool Same(const std::vector<game::TileData>& a, const std::vector<game::TileData>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto &x = a[i], &y = b[i];
    if (x.id != y.id || std::memcmp(x.scale.data(), y.scale.data(), 8) != 0 ||
        std::memcmp(x.position.data(), y.position.data(), 8) != 0 || std::memcmp(&x.rotation, &y.rotation, 4) != 0)
      return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<game::TileData> rows, again;
  game::LevelReadError err;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!game::DecodeLevel(bytes, rows, err)) {
    // A refusal says why and points inside the bytes.
    if (err.reason.empty() || err.offset > size || !rows.empty()) std::abort();
    return 0;
  }
  const std::string written = game::EncodeLevel(rows);
  if (!game::DecodeLevel(written, again, err) || !Same(rows, again)) std::abort();
  if (game::EncodeLevel(again) != written) std::abort();
  return 0;
}
