// Reads a level file in two passes: every record into a table of objects by id (whatever
// their order), then the level's graph from the root through the table. Every length a file
// declares is checked against the bytes left before anything is allocated for it.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "editor/levelfile/LevelCodec.h"
#include "editor/levelfile/LevelFileNames.h"
#include "editor/levelfile/NrbfTypes.h"

namespace game {

namespace {
namespace N = LevelFileNames;
using namespace nrbf;

// Nesting limit for objects written inside other objects: ReadObject recurses once per level, so
// this bounds the stack a file can use. Depth 64 is still accepted, 65 fails.
constexpr int kMaxDepth = 64;

// Thrown by Parser::Fail and caught in DecodeLevel, which turns it into a LevelReadError; it does
// not leave this source file.
struct Bad {
  std::string reason;
  size_t offset;
};

// One member or array slot as read. kOther marks a primitive whose bytes were stepped over without
// keeping the value, so a later check on the kind refuses it wherever an Int32 or a Single is
// required.
struct Value {
  enum Kind : uint8_t { kNull, kRef, kInt, kFloat, kOther } kind = kNull;
  int32_t i = 0;  // the integer, or the id referred to
  float f = 0;
  size_t at = 0;
};

// The layout of a class. The three vectors run in parallel, one entry per member, and the layout
// is shared by each later object that names this class by id.
struct Meta {
  std::string name;
  std::vector<std::string> members;
  std::vector<uint8_t> types;
  std::vector<uint8_t> prims;  // primitive type per member (primitive members only)
};

// One record from the table; `kind` tells which of the fields below are filled. A reference array
// stores only its non-null slots with their indexes, so a huge declared length made of null runs
// costs no memory.
struct Object {
  enum Kind : uint8_t { kClass, kRefArray, kFloatArray, kOtherArray, kString } kind = kClass;
  size_t at = 0;
  std::shared_ptr<const Meta> meta;              // classes
  std::vector<Value> values;                     // classes: one per member
  int32_t length = 0;                            // arrays
  std::vector<std::pair<int32_t, Value>> items;  // reference arrays: the slots that are not null
  std::vector<float> floats;                     // float arrays
};

// Holds the cursor and the tables. Records must finish before Level is called, because Level looks
// objects up by id and the rows may come later in the file than the list that refers to them.
class Parser {
 public:
  explicit Parser(std::string_view b) : b_(b) {}

  // First pass: reads records up to the end record, leaving whatever bytes follow it unread.
  // References are only collected on the way and checked afterwards, which is what lets a record
  // refer to an id that appears further on.
  void Records() {
    size_t at = p_;
    if (U8() != kHeader) Fail("the file does not start with a header record", at);
    root_ = I32();
    (void)I32();  // header id
    (void)I32();  // major version
    (void)I32();  // minor version
    for (;;) {
      at = p_;
      uint8_t t = U8();
      if (t == kMessageEnd) break;
      if (t == kLibraryRecord) {
        Library(at);
        continue;
      }
      ReadObject(t, at, 0);
    }
    // From here on each collected reference has an object behind it, so the lookups in Level can
    // only miss on the root id, which comes from the header and is not in this list.
    for (const auto& [id, at2] : refs_)
      if (!objs_.count(id)) Fail("reference to id " + std::to_string(id) + ", which no record holds", at2);
    for (const auto& [id, at2] : libRefs_)
      if (!libs_.count(id)) Fail("library id " + std::to_string(id) + " is never declared", at2);
  }

  // Second pass: walks root, list, item array and rows, checking kinds and class names at each
  // step. It throws on the first mismatch, possibly with `rows` half filled; DecodeLevel clears
  // them then.
  void Level(std::vector<TileData>& rows) {
    const Object& root = Get(root_, 0, "the root");
    if (root.kind != Object::kClass || root.meta->name != N::kSaveDataClass)
      Fail("the root object is not a " + std::string(N::kSaveDataClass), root.at);
    // Members are found by name and not by position, so their order in the file does not matter.
    const Object& list = Target(Member(root, N::kTiles), "the list of rows");
    if (list.kind != Object::kClass || list.meta->name.rfind(N::kListClassPrefix, 0) != 0)
      Fail("the rows are not a list", list.at);
    const Value& size = Member(list, N::kListSize);
    if (size.kind != Value::kInt) Fail("the list's count is not an Int32", size.at);
    const Object& items = Target(Member(list, N::kListItems), "the list's items");
    if (items.kind != Object::kRefArray) Fail("the list's items are not an array of rows", items.at);
    // The array may be longer than the count, never shorter: 5 rows in an array of 8 is fine, 9
    // rows in an array of 8 fails. The negative test must come before the cast to size_t below.
    if (size.i < 0 || size.i > items.length)
      Fail("the list counts " + std::to_string(size.i) + " rows in an array of " + std::to_string(items.length),
           size.at);
    if (static_cast<size_t>(size.i) > kMaxLevelRows) Fail("more than 100000 rows", size.at);
    rows.assign(static_cast<size_t>(size.i), TileData{});
    // Null slots are absent from `items`, so a gap shows only through these flags. With a count of
    // 3 and items at slots 0 and 2, row 1 stays unseen and the file is refused instead of yielding
    // a default row.
    std::vector<bool> seen(rows.size(), false);
    for (const auto& [index, v] : items.items) {
      if (index >= size.i) continue;  // slots past the count are spare capacity
      // The row is copied out, so two slots referring to the same object give two separate equal
      // rows.
      rows[static_cast<size_t>(index)] = Row(Target(v, "a row"));
      seen[static_cast<size_t>(index)] = true;
    }
    for (size_t i = 0; i < seen.size(); ++i)
      if (!seen[i]) Fail("row " + std::to_string(i) + " is null", items.at);
  }

 private:
  [[noreturn]] void Fail(std::string reason, size_t at) const { throw Bad{std::move(reason), at}; }

  size_t Left() const { return b_.size() - p_; }
  // Compares with the bytes left instead of adding to the cursor, so a huge `n` cannot wrap
  // around. The cursor never passes the end, which keeps Left from wrapping as well.
  void Need(size_t n, const char* what) const {
    if (n > Left()) Fail(std::string("the file ends inside ") + what, b_.size());
  }
  uint8_t U8() {
    Need(1, "a record");
    return static_cast<uint8_t>(b_[p_++]);
  }
  uint32_t U32() {
    Need(4, "a number");
    uint32_t v = 0;
    // Puts the number together with the lowest byte first, independent of the machine's own byte
    // order: the bytes 10 01 00 00 (hex) give 272.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(b_[p_ + static_cast<size_t>(i)])) << (8 * i);
    p_ += 4;
    return v;
  }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  float F32() {
    uint32_t u = U32();
    float f;
    std::memcpy(&f, &u, 4);
    return f;
  }
  // A count or length: not negative, and each of its entries takes at least `each` bytes.
  int32_t Length(const char* what, size_t each) {
    size_t at = p_;
    int32_t n = I32();
    if (n < 0) Fail(std::string("negative ") + what, at);
    // Dividing the bytes left avoids an overflowing product. Passing 0 for `each` skips this test,
    // as array lengths do: their slots may be covered by a run of nulls that takes only a few
    // bytes.
    if (each > 0 && static_cast<size_t>(n) > Left() / each) Fail(std::string(what) + " larger than the file", at);
    return n;
  }
  // The length comes in groups of seven bits, lowest first, with the high bit set while more
  // follow: AC 02 (hex) is 44 + 2 * 128 = 300.
  std::string Str() {
    size_t at = p_;
    uint64_t n = 0;
    for (int shift = 0;; shift += 7) {
      // Shifts 0, 7, 14, 21 and 28 make five bytes, up to 35 bits, hence the 64-bit sum and the
      // separate 2^31 test after the loop.
      if (shift > 28) Fail("a string length of more than five bytes", at);
      uint8_t b = U8();
      n |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    if (n >= (1ull << 31)) Fail("a string length of 2^31 or more", at);
    if (n > Left()) Fail("a string longer than the file", at);
    std::string s(b_.substr(p_, static_cast<size_t>(n)));
    p_ += static_cast<size_t>(n);
    return s;
  }
  void Skip(size_t n, const char* what) {
    Need(n, what);
    p_ += n;
  }
  // Catches an id already in the table. Objects enter the table only once fully read, so an id
  // whose object is still being read passes here and is caught at the end of ReadObject.
  int32_t NewId(size_t at) {
    int32_t id = I32();
    if (objs_.count(id)) Fail("id " + std::to_string(id) + " is held by two records", at);
    return id;
  }

  // Keeps the id only; the library's name is read to move the cursor and then dropped.
  void Library(size_t at) {
    int32_t id = I32();
    if (libs_.count(id)) Fail("library id " + std::to_string(id) + " declared twice", at);
    (void)Str();
    libs_.insert(id);
  }

  // A primitive value of type `t`.
  Value Primitive(uint8_t t) {
    Value v;
    v.at = p_;
    v.kind = Value::kOther;
    switch (t) {
      case kInt32:
        v.kind = Value::kInt;
        v.i = I32();
        break;
      case kSingle:
        v.kind = Value::kFloat;
        v.f = F32();
        break;
      case kBoolean: case kByte: case kSByte: Skip(1, "a value"); break;
      case kInt16: case kUInt16: Skip(2, "a value"); break;
      case kUInt32: Skip(4, "a value"); break;
      case kDouble: case kInt64: case kUInt64: case kTimeSpan: case kDateTime: Skip(8, "a value"); break;
      // A decimal is written as length-prefixed text, so it has no fixed size.
      case kDecimal: (void)Str(); break;
      case kChar: {
        uint8_t lead = U8();
        // The lead byte of a UTF-8 character tells how many bytes follow it: E2 (hex) is followed
        // by two, 41 by none.
        Skip(lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1, "a character");
        break;
      }
      default: Fail("unknown primitive type " + std::to_string(t), v.at);
    }
    return v;
  }
  static size_t PrimitiveSize(uint8_t t) {
    switch (t) {
      case kBoolean: case kByte: case kSByte: return 1;
      case kInt16: case kUInt16: return 2;
      case kInt32: case kUInt32: case kSingle: return 4;
      case kDouble: case kInt64: case kUInt64: case kTimeSpan: case kDateTime: return 8;
      default: return 0;  // variable or unknown
    }
  }

  // Member types and their extra information; library ids are checked once all is read.
  void MemberTypes(Meta& m, bool withTypes) {
    size_t n = m.members.size();
    m.types.assign(n, kTypeObject);
    m.prims.assign(n, 0);
    if (!withTypes) return;
    for (size_t i = 0; i < n; ++i) m.types[i] = U8();
    for (size_t i = 0; i < n; ++i) {
      size_t at = p_;
      switch (m.types[i]) {
        case kTypePrimitive:
        case kTypePrimitiveArray:
          m.prims[i] = U8();
          // Refused already here, since ClassValues could not tell how many bytes such a member
          // takes. Char and Decimal have size 0 in PrimitiveSize but are readable one at a time.
          if (m.types[i] == kTypePrimitive && PrimitiveSize(m.prims[i]) == 0 && m.prims[i] != kChar &&
              m.prims[i] != kDecimal)
            Fail("unknown primitive type " + std::to_string(m.prims[i]), at);
          break;
        case kTypeSystemClass: (void)Str(); break;
        case kTypeClass:
          (void)Str();
          libRefs_.emplace_back(I32(), at);
          break;
        case kTypeString: case kTypeObject: case kTypeObjectArray: case kTypeStringArray: break;
        default: Fail("unknown member type " + std::to_string(m.types[i]), at);
      }
    }
  }

  std::shared_ptr<Meta> ClassInfo() {
    auto m = std::make_shared<Meta>();
    m->name = Str();
    // Each member name takes at least its length byte, so the count cannot exceed the bytes left
    // and the reserve below stays bounded by the file's size.
    int32_t n = Length("member count", 1);
    m->members.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) m->members.push_back(Str());
    return m;
  }

  // A value in a member slot or an array slot: a reference, a null, or an object written in place.
  Value Slot(uint8_t t, size_t at, int depth) {
    Value v;
    v.at = at;
    switch (t) {
      case kObjectNull: return v;
      case kMemberReference:
        v.kind = Value::kRef;
        v.i = I32();
        refs_.emplace_back(v.i, at);
        return v;
      case kMemberPrimitiveTyped: {
        Value pv = Primitive(U8());
        // Points errors at the record's start and not at the value behind its two type bytes.
        pv.at = at;
        return pv;
      }
      default:
        v.kind = Value::kRef;
        // An object written in place is stored in the table like a top-level one and the slot
        // keeps just its id, so the second pass treats it the same as a reference.
        v.i = ReadObject(t, at, depth + 1);
        return v;
    }
  }

  void ClassValues(Object& o, int depth) {
    const Meta& m = *o.meta;
    o.values.reserve(m.members.size());
    for (size_t i = 0; i < m.members.size(); ++i) {
      // Primitive members are bare values with no record byte in front; all others start with one.
      if (m.types[i] == kTypePrimitive) {
        o.values.push_back(Primitive(m.prims[i]));
        continue;
      }
      size_t at = p_;
      uint8_t t = U8();
      // Library records may stand in front of a member's value. They fill no member, so they are
      // consumed until the real record comes.
      while (t == kLibraryRecord) {
        Library(at);
        at = p_;
        t = U8();
      }
      // A member takes exactly one value, so a run of nulls is accepted only in arrays.
      if (t == kObjectNullMultiple256 || t == kObjectNullMultiple || t == kMessageEnd)
        Fail("record " + std::to_string(t) + " in a member", at);
      o.values.push_back(Slot(t, at, depth));
    }
  }

  // Slots of a reference array until `length` are filled.
  void RefItems(Object& o, int depth) {
    // Kept in 64 bits so that adding a run of up to 2^31 - 1 nulls cannot overflow before the
    // check against the length.
    int64_t index = 0;
    while (index < o.length) {
      size_t at = p_;
      uint8_t t = U8();
      if (t == kLibraryRecord) {
        Library(at);
        continue;
      }
      if (t == kObjectNullMultiple256 || t == kObjectNullMultiple) {
        int64_t n = t == kObjectNullMultiple256 ? U8() : I32();
        if (n < 0) Fail("a negative run of nulls", at);
        // With length 8 and five references read, a run of 3 moves the index from 5 to 8 and ends
        // the loop.
        index += n;
        if (index > o.length) Fail("a run of nulls past the array's end", at);
        continue;
      }
      if (t == kMessageEnd) Fail("the end record inside an array", at);
      Value v = Slot(t, at, depth);
      if (v.kind != Value::kNull) o.items.emplace_back(static_cast<int32_t>(index), v);
      ++index;
    }
  }

  void PrimitiveItems(Object& o, uint8_t prim, size_t at) {
    size_t each = PrimitiveSize(prim);
    if (each == 0) Fail("an array of primitive type " + std::to_string(prim) + " is not read", at);
    // The length was not checked against the file when it was read; this must come before the
    // resize and the cursor jump below. Two Singles need 8 bytes.
    if (static_cast<size_t>(o.length) > Left() / each) Fail("an array larger than the file", at);
    if (prim == kSingle) {
      o.kind = Object::kFloatArray;
      o.floats.resize(static_cast<size_t>(o.length));
      for (float& f : o.floats) f = F32();
    } else {
      o.kind = Object::kOtherArray;
      p_ += static_cast<size_t>(o.length) * each;
    }
  }

  // One object record (its type byte already read at `at`); returns its id.
  int32_t ReadObject(uint8_t t, size_t at, int depth) {
    if (depth > kMaxDepth) Fail("objects nested too deep", at);
    Object o;
    o.at = at;
    int32_t id = 0;
    switch (t) {
      case kClassWithMembersAndTypes:
      case kSystemClassWithMembersAndTypes: {
        id = NewId(at);
        auto m = ClassInfo();
        MemberTypes(*m, true);
        // Only this record ends its type information with a library id; the system class record
        // goes straight on to its values.
        if (t == kClassWithMembersAndTypes) libRefs_.emplace_back(I32(), at);
        // Registered before the values are read, so an object nested in them can already use this
        // class by id.
        metas_[id] = m;
        o.meta = m;
        ClassValues(o, depth);
        break;
      }
      case kClassWithId: {
        id = NewId(at);
        int32_t metaId = I32();
        auto it = metas_.find(metaId);
        // The layout must already be known here, as the values that follow carry no types of their
        // own. Unlike object references, this one cannot point forward.
        if (it == metas_.end()) Fail("a row refers to class " + std::to_string(metaId) + ", not read before it", at);
        o.meta = it->second;
        ClassValues(o, depth);
        break;
      }
      case kBinaryObjectString:
        id = NewId(at);
        o.kind = Object::kString;
        (void)Str();
        break;
      case kArraySinglePrimitive: {
        id = NewId(at);
        o.length = Length("array length", 0);
        PrimitiveItems(o, U8(), at);
        break;
      }
      case kArraySingleObject:
      case kArraySingleString:
        id = NewId(at);
        o.kind = Object::kRefArray;
        o.length = Length("array length", 0);
        RefItems(o, depth);
        break;
      case kBinaryArray: {
        id = NewId(at);
        uint8_t shape = U8();
        int32_t rank = I32();
        // Other shapes would bring further lengths or lower bounds, which are not parsed here.
        if (shape != 0 || rank != 1) Fail("an array that is not single-dimensional", at);
        o.length = Length("array length", 0);
        uint8_t type = U8();
        switch (type) {
          case kTypePrimitive: PrimitiveItems(o, U8(), at); break;
          case kTypeSystemClass: (void)Str(); [[fallthrough]];
          case kTypeString: case kTypeObject: case kTypeObjectArray: case kTypeStringArray:
            o.kind = Object::kRefArray;
            RefItems(o, depth);
            break;
          case kTypeClass: {
            (void)Str();
            libRefs_.emplace_back(I32(), at);
            o.kind = Object::kRefArray;
            RefItems(o, depth);
            break;
          }
          case kTypePrimitiveArray:
            (void)U8();
            o.kind = Object::kRefArray;
            RefItems(o, depth);
            break;
          default: Fail("unknown array item type " + std::to_string(type), at);
        }
        break;
      }
      // Also reached by a reference or a null outside any object, and by the class records that
      // carry no member types.
      default: Fail("unknown record type " + std::to_string(t), at);
    }
    // An object written inside itself under its own id is caught only here.
    if (!objs_.emplace(id, std::move(o)).second) Fail("id " + std::to_string(id) + " is held by two records", at);
    return id;
  }

  const Object& Get(int32_t id, size_t at, const char* what) const {
    auto it = objs_.find(id);
    if (it == objs_.end()) Fail(std::string(what) + " (id " + std::to_string(id) + ") is missing", at);
    return it->second;
  }
  const Object& Target(const Value& v, const char* what) const {
    if (v.kind != Value::kRef) Fail(std::string(what) + " is not an object", v.at);
    return Get(v.i, v.at, what);
  }
  const Value& Member(const Object& o, const char* name) const {
    const Meta& m = *o.meta;
    for (size_t i = 0; i < m.members.size(); ++i)
      if (m.members[i] == name) return o.values[i];
    // Names both the class and the member, so the error tells which part of the graph differs.
    Fail(m.name + " has no member " + name, o.at);
  }
  void Pair(const Object& row, const char* name, std::array<float, 2>& out) const {
    const Object& a = Target(Member(row, name), name);
    if (a.kind != Object::kFloatArray) Fail(std::string(name) + " is not an array of Single", a.at);
    // Must precede the two element reads below, as the array may hold any number of floats.
    if (a.length != 2) Fail(std::string(name) + " holds " + std::to_string(a.length) + " numbers, not 2", a.at);
    out = {a.floats[0], a.floats[1]};
  }
  // Checks the structure only. The kind and the numbers are taken as they stand, NaN included;
  // RowProblem is what judges them.
  TileData Row(const Object& row) const {
    if (row.kind != Object::kClass || row.meta->name != N::kTileDataClass)
      Fail("a row is not a " + std::string(N::kTileDataClass), row.at);
    TileData d;
    const Value& id = Member(row, N::kId);
    if (id.kind != Value::kInt) Fail("a row's id is not an Int32", id.at);
    d.id = id.i;
    const Value& rot = Member(row, N::kRotation);
    if (rot.kind != Value::kFloat) Fail("a row's rotation is not a Single", rot.at);
    d.rotation = rot.f;
    Pair(row, N::kScale, d.scale);
    Pair(row, N::kPosition, d.position);
    return d;
  }

  // A view of the caller's bytes, not a copy: they must outlive the parser.
  std::string_view b_;
  size_t p_ = 0;
  int32_t root_ = 0;
  // Not changed during Level, which holds references into it.
  std::unordered_map<int32_t, struct Object> objs_;
  std::unordered_map<int32_t, std::shared_ptr<Meta>> metas_;
  std::unordered_set<int32_t> libs_;
  std::vector<std::pair<int32_t, size_t>> refs_, libRefs_;
};
}  // namespace

// Wraps both passes and turns their exceptions into `error`. On failure `rows` comes back empty,
// never partly filled; `error` is not touched on success.
bool DecodeLevel(std::string_view bytes, std::vector<TileData>& rows, LevelReadError& error) {
  rows.clear();
  // Tested before parsing, which caps the work and bounds each allocation that is sized by the
  // bytes left.
  if (bytes.size() > kMaxLevelBytes) {
    error = {"a file larger than 16 MB", kMaxLevelBytes};
    return false;
  }
  try {
    Parser p(bytes);
    p.Records();
    p.Level(rows);
    return true;
  } catch (const Bad& b) {
    error = {b.reason, b.offset};
  } catch (const std::bad_alloc&) {
    error = {"out of memory", 0};
  }
  rows.clear();
  return false;
}

}  // namespace game
