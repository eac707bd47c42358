#!/usr/bin/env python3
"""Writes the level fixtures as commented hex (*.hex) and as bytes (*.lvl), from the record
layout written out by hand below, independently of the game's writer. Run from this folder."""
import struct

LIB = "stickduel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"
ROWS = [  # id, scale x, y, position x, y, rotation
    (0, 20.0, 1.0, 0.0, -5.0, 0.0),
    (1, 2.0, 2.0, 3.0, 2.0, 330.0),
    (10, 1.0, 4.0, -6.0, 6.0, 90.0),
]


class Hex:
    def __init__(self):
        self.lines = []

    def put(self, comment, data):
        self.lines.append((data, comment))

    def b(self, v, c): self.put(c, bytes([v]))
    def i(self, v, c): self.put(c, struct.pack("<i", v))
    def f(self, v, c): self.put(c, struct.pack("<f", v))

    def s(self, text, c):
        raw = text.encode()
        n, pre = len(raw), b""
        while True:
            byte = n & 0x7F
            n >>= 7
            pre += bytes([byte | (0x80 if n else 0)])
            if not n:
                break
        self.put(c + f' "{text}"', pre + raw)

    def write(self, name, title):
        with open(name + ".hex", "w") as out:
            out.write(f"# {title}\n")
            for data, comment in self.lines:
                out.write(f"{data.hex(' '):<48} # {comment}\n")
        with open(name + ".lvl", "wb") as out:
            out.write(b"".join(d for d, _ in self.lines))


def header(h, root=1):
    h.b(0x00, "header record"); h.i(root, "root id"); h.i(-1, "header id"); h.i(1, "major"); h.i(0, "minor")


def library(h, lib_id, name):
    h.b(0x0C, "library record"); h.i(lib_id, "library id"); h.s(name, "library name")


def savedata(h, lib, lib_id, list_id):
    h.b(0x05, "class with members and types"); h.i(1, "object id"); h.s("SaveData", "class")
    h.i(1, "member count"); h.s("tiles", "member")
    h.b(3, "type: system class"); h.s("System.Collections.Generic.List`1[[TileData, " + lib + "]]", "its type")
    h.i(lib_id, "library id"); h.b(0x09, "member reference"); h.i(list_id, "to the list")


def list_record(h, lib, lib_id, list_id, array_id, count):
    h.b(0x04, "system class with members and types"); h.i(list_id, "object id")
    h.s("System.Collections.Generic.List`1[[TileData, " + lib + "]]", "class")
    h.i(3, "member count"); h.s("_items", "member"); h.s("_size", "member"); h.s("_version", "member")
    h.b(4, "_items: class"); h.b(0, "_size: primitive"); h.b(0, "_version: primitive")
    h.s("TileData[]", "_items class"); h.i(lib_id, "its library")
    h.b(8, "_size Int32"); h.b(8, "_version Int32")
    h.b(0x09, "member reference"); h.i(array_id, "to the item array")
    h.i(count, "_size"); h.i(count, "_version")


def row_members(h, row_id, lib_id):
    h.b(0x05, "class with members and types"); h.i(row_id, "object id"); h.s("TileData", "class")
    h.i(4, "member count")
    for m in ("id", "scale", "position", "rotation"):
        h.s(m, "member")
    h.b(0, "id: primitive"); h.b(7, "scale: primitive array"); h.b(7, "position: primitive array")
    h.b(0, "rotation: primitive")
    h.b(8, "Int32"); h.b(11, "Single"); h.b(11, "Single"); h.b(11, "Single"); h.i(lib_id, "library id")


def row_values(h, row, scale_id, pos_id):
    h.i(row[0], "id"); h.b(0x09, "member reference"); h.i(scale_id, "to scale")
    h.b(0x09, "member reference"); h.i(pos_id, "to position"); h.f(row[5], "rotation")


def pair(h, obj_id, a, b, what):
    h.b(0x0F, "single primitive array"); h.i(obj_id, "object id"); h.i(2, "length"); h.b(11, "Single")
    h.f(a, what + " x"); h.f(b, what + " y")


def three_rows():
    h = Hex()
    header(h)
    library(h, 2, LIB)
    savedata(h, LIB, 2, 3)
    list_record(h, LIB, 2, 3, 4, len(ROWS))
    h.b(0x07, "binary array"); h.i(4, "object id"); h.b(0, "single"); h.i(1, "rank")
    h.i(4, "length: capacity 4"); h.b(4, "items: class"); h.s("TileData", "class"); h.i(2, "library id")
    for k in range(len(ROWS)):
        h.b(0x09, "member reference"); h.i(5 + k, "to row %d" % k)
    h.b(0x0A, "null: the spare slot")
    first_pair = 5 + len(ROWS)
    for k, row in enumerate(ROWS):
        if k == 0:
            row_members(h, 5, 2)
        else:
            h.b(0x01, "class with id"); h.i(5 + k, "object id"); h.i(5, "members as row 0")
        row_values(h, row, first_pair + 2 * k, first_pair + 2 * k + 1)
    for k, row in enumerate(ROWS):
        pair(h, first_pair + 2 * k, row[1], row[2], "scale")
        pair(h, first_pair + 2 * k + 1, row[3], row[4], "position")
    h.b(0x0B, "message end")
    h.write("three-rows", "Three rows as the game writes them.")


def variant():
    # Another writer: another library id and name, the rows' pairs before the rows (forward
    # references from the array), every row with its full class record, ids out of order, a
    # capacity of 300 with its nulls in one run, and a stray library record between records.
    lib = "OtherLevels, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null"
    h = Hex()
    header(h, root=40)
    library(h, 7, lib)
    h.b(0x05, "class with members and types"); h.i(40, "object id"); h.s("SaveData", "class")
    h.i(1, "member count"); h.s("tiles", "member")
    h.b(3, "type: system class"); h.s("System.Collections.Generic.List`1[[TileData, " + lib + "]]", "its type")
    h.i(7, "library id"); h.b(0x09, "member reference"); h.i(30, "to the list (later)")
    for k, row in enumerate(ROWS):
        pair(h, 100 + 2 * k, row[1], row[2], "scale")
        pair(h, 101 + 2 * k, row[3], row[4], "position")
    library(h, 9, "Unused, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
    h.b(0x07, "binary array"); h.i(20, "object id"); h.b(0, "single"); h.i(1, "rank")
    h.i(300, "length: capacity 300"); h.b(4, "items: class"); h.s("TileData", "class"); h.i(7, "library id")
    for k in range(len(ROWS)):
        h.b(0x09, "member reference"); h.i(50 - k, "to row %d" % k)
    h.b(0x0E, "null multiple"); h.i(297, "the spare slots")
    list_record(h, lib, 7, 30, 20, len(ROWS))
    for k in reversed(range(len(ROWS))):
        row_members(h, 50 - k, 7)
        row_values(h, ROWS[k], 100 + 2 * k, 101 + 2 * k)
    h.b(0x0B, "message end")
    h.write("variant-rows", "The same three rows as another writer lays them out.")


three_rows()
variant()
