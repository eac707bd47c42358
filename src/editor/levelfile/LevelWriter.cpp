// Writes the level record as the object-graph serialiser lays it out: the record, the list,
// its item array (capacity slots, nulls past the count), the rows, then each row's two pairs.
#include <cstdint>
#include <cstring>

#include "editor/levelfile/LevelCodec.h"
#include "editor/levelfile/LevelFileNames.h"
#include "editor/levelfile/NrbfTypes.h"

namespace game {

namespace {
namespace N = LevelFileNames;
using namespace nrbf;

// Byte buffer whose number, float and string formats mirror the reader's U32, F32 and Str.
class Out {
 public:
  void Byte(uint8_t b) { s_.push_back(static_cast<char>(b)); }
  void Int(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(u >> (8 * i)));
  }
  void Float(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    Int(static_cast<int32_t>(u));
  }
  // Writes the length in seven-bit groups, lowest first, the high bit marking that more follow:
  // 300 becomes AC 02 (hex). The do loop makes an empty string still write its single zero byte.
  void String(std::string_view v) {
    size_t n = v.size();
    do {
      uint8_t b = n & 0x7f;
      n >>= 7;
      Byte(n ? (b | 0x80) : b);
    } while (n);
    s_.append(v);
  }
  // Moves the buffer out, so it is called once, at the end.
  std::string Take() { return std::move(s_); }

 private:
  std::string s_;
};

// The list's array length: what the list had grown to holding `count` items.
int32_t Capacity(size_t count) {
  // An empty list has an empty array; otherwise the length starts at 4 and doubles: 3 rows give 4,
  // 5 give 8, 9 give 16.
  if (count == 0) return 0;
  size_t c = 4;
  while (c < count) c *= 2;
  return static_cast<int32_t>(c);
}

std::string ListTypeName() { return std::string(N::kListClassPrefix) + "[[" + N::kTileDataClass + ", " + N::kLibrary + "]]"; }

// Rows take the ids from 5 on and the pairs follow after the last row, so all ids are known before
// anything is written.
constexpr int32_t kRootId = 1, kLibraryId = 2, kListId = 3, kArrayId = 4, kFirstRowId = 5;
}  // namespace

// Later records are referred to by computed ids, so the id arithmetic here and the order of
// writing below must change together.
std::string EncodeLevel(const std::vector<TileData>& rows) {
  const int32_t count = static_cast<int32_t>(rows.size());
  const int32_t capacity = Capacity(rows.size());
  Out o;
  o.Byte(kHeader);
  o.Int(kRootId);
  o.Int(-1);
  o.Int(1);
  o.Int(0);
  o.Byte(kLibraryRecord);
  o.Int(kLibraryId);
  o.String(N::kLibrary);

  o.Byte(kClassWithMembersAndTypes);
  o.Int(kRootId);
  o.String(N::kSaveDataClass);
  o.Int(1);
  o.String(N::kTiles);
  o.Byte(kTypeSystemClass);
  o.String(ListTypeName());
  o.Int(kLibraryId);
  o.Byte(kMemberReference);
  o.Int(kListId);

  o.Byte(kSystemClassWithMembersAndTypes);
  o.Int(kListId);
  o.String(ListTypeName());
  o.Int(3);
  o.String(N::kListItems);
  o.String(N::kListSize);
  o.String(N::kListVersion);
  o.Byte(kTypeClass);
  o.Byte(kTypePrimitive);
  o.Byte(kTypePrimitive);
  o.String(N::kTileArrayType);
  o.Int(kLibraryId);
  o.Byte(kInt32);
  o.Byte(kInt32);
  o.Byte(kMemberReference);
  o.Int(kArrayId);
  // Count and change counter are primitive members, so they are bare numbers without a record
  // byte.
  o.Int(count);
  o.Int(count);  // one change per added row

  o.Byte(kBinaryArray);
  o.Int(kArrayId);
  o.Byte(0);  // single-dimensional
  o.Int(1);
  o.Int(capacity);
  o.Byte(kTypeClass);
  o.String(N::kTileDataClass);
  o.Int(kLibraryId);
  for (int32_t i = 0; i < count; ++i) {
    o.Byte(kMemberReference);
    o.Int(kFirstRowId + i);
  }
  // Picks the shortest form for the unused slots: 5 rows in 8 slots leave 3, a run with a one-byte
  // count; 600 rows in 1024 leave 424, which needs the four-byte count. A full array writes
  // nothing.
  const int32_t nulls = capacity - count;
  if (nulls == 1) {
    o.Byte(kObjectNull);
  } else if (nulls > 1 && nulls < 256) {
    o.Byte(kObjectNullMultiple256);
    o.Byte(static_cast<uint8_t>(nulls));
  } else if (nulls >= 256) {
    o.Byte(kObjectNullMultiple);
    o.Int(nulls);
  }

  // With 3 rows the rows hold ids 5 to 7 and the pairs 8 to 13; row 1 then has its scale in 10 and
  // its position in 11.
  const int32_t firstPair = kFirstRowId + count;
  for (int32_t i = 0; i < count; ++i) {
    const TileData& r = rows[static_cast<size_t>(i)];
    // The first row carries the class layout; the others name it by that row's id and hold only
    // values.
    if (i == 0) {
      o.Byte(kClassWithMembersAndTypes);
      o.Int(kFirstRowId);
      o.String(N::kTileDataClass);
      o.Int(4);
      for (const char* m : {N::kId, N::kScale, N::kPosition, N::kRotation}) o.String(m);
      for (uint8_t t : {kTypePrimitive, kTypePrimitiveArray, kTypePrimitiveArray, kTypePrimitive}) o.Byte(t);
      for (uint8_t p : {kInt32, kSingle, kSingle, kSingle}) o.Byte(p);
      o.Int(kLibraryId);
    } else {
      o.Byte(kClassWithId);
      o.Int(kFirstRowId + i);
      o.Int(kFirstRowId);
    }
    // The values must follow the order of the member names above: id, scale, position, rotation.
    o.Int(r.id);
    o.Byte(kMemberReference);
    o.Int(firstPair + 2 * i);
    o.Byte(kMemberReference);
    o.Int(firstPair + 2 * i + 1);
    o.Float(r.rotation);
  }
  // Same numbering as the references in the rows: k = 0 is the scale, k = 1 the position.
  for (int32_t i = 0; i < count; ++i) {
    const TileData& r = rows[static_cast<size_t>(i)];
    for (int k = 0; k < 2; ++k) {
      const auto& pair = k == 0 ? r.scale : r.position;
      o.Byte(kArraySinglePrimitive);
      o.Int(firstPair + 2 * i + k);
      o.Int(2);
      o.Byte(kSingle);
      o.Float(pair[0]);
      o.Float(pair[1]);
    }
  }
  o.Byte(kMessageEnd);
  return o.Take();
}

std::string EncodeLevel(const SaveData& data) {
  // Skipping empty slots closes the gaps, so a row's index may be lower than its index in `tiles`.
  std::vector<TileData> rows;
  rows.reserve(data.tiles.size());
  for (const auto& t : data.tiles)
    if (t) rows.push_back(*t);
  return EncodeLevel(rows);
}

}  // namespace game
