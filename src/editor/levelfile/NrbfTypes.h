/*
 * Gives names to the numbers that LevelReader and LevelWriter exchange through a file, so changing
 * one breaks levels already stored. The three groups overlap, and a byte's place in the file
 * decides which applies: 8 is kMemberPrimitiveTyped as a record and kInt32 as a primitive type.
 */
#pragma once
// Record, member-type and primitive-type numbers of the binary object-graph encoding.
#include <cstdint>

namespace game::nrbf {

// Records.
inline constexpr uint8_t kHeader = 0x00;
// Holds an object's id, the id of an object whose class layout it reuses, and the values.
inline constexpr uint8_t kClassWithId = 0x01;
inline constexpr uint8_t kSystemClassWithMembers = 0x02;
inline constexpr uint8_t kClassWithMembers = 0x03;
inline constexpr uint8_t kSystemClassWithMembersAndTypes = 0x04;
inline constexpr uint8_t kClassWithMembersAndTypes = 0x05;
inline constexpr uint8_t kBinaryObjectString = 0x06;
inline constexpr uint8_t kBinaryArray = 0x07;
inline constexpr uint8_t kMemberPrimitiveTyped = 0x08;
inline constexpr uint8_t kMemberReference = 0x09;
inline constexpr uint8_t kObjectNull = 0x0A;
inline constexpr uint8_t kMessageEnd = 0x0B;
inline constexpr uint8_t kLibraryRecord = 0x0C;
// The run's length is one byte here and a four-byte number in the next record.
inline constexpr uint8_t kObjectNullMultiple256 = 0x0D;
inline constexpr uint8_t kObjectNullMultiple = 0x0E;
inline constexpr uint8_t kArraySinglePrimitive = 0x0F;
inline constexpr uint8_t kArraySingleObject = 0x10;
inline constexpr uint8_t kArraySingleString = 0x11;

// Member types.
inline constexpr uint8_t kTypePrimitive = 0;
inline constexpr uint8_t kTypeString = 1;
inline constexpr uint8_t kTypeObject = 2;
inline constexpr uint8_t kTypeSystemClass = 3;
inline constexpr uint8_t kTypeClass = 4;
inline constexpr uint8_t kTypeObjectArray = 5;
inline constexpr uint8_t kTypeStringArray = 6;
inline constexpr uint8_t kTypePrimitiveArray = 7;

// Primitive types.
inline constexpr uint8_t kBoolean = 1;
inline constexpr uint8_t kByte = 2;
inline constexpr uint8_t kChar = 3;
// The value 4 has no name here, so the reader refuses it as an unknown primitive type.
inline constexpr uint8_t kDecimal = 5;
inline constexpr uint8_t kDouble = 6;
inline constexpr uint8_t kInt16 = 7;
inline constexpr uint8_t kInt32 = 8;
inline constexpr uint8_t kInt64 = 9;
inline constexpr uint8_t kSByte = 10;
inline constexpr uint8_t kSingle = 11;
inline constexpr uint8_t kTimeSpan = 12;
inline constexpr uint8_t kDateTime = 13;
inline constexpr uint8_t kUInt16 = 14;
inline constexpr uint8_t kUInt32 = 15;
inline constexpr uint8_t kUInt64 = 16;

}  // namespace game::nrbf
