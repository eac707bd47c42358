#!/usr/bin/env python3
"""Fails on any #include in src/ that goes against the folder order of the layout.

A folder may include itself and the folders before it. The match core folders of one rank may
include one another (a fighter has health, health stops the fighter's weapon); the folders of the
weapons rank may not (one weapon never includes another, nor an arena the editor)."""
import pathlib
import re
import sys

RANKS = [
    ("engine",),
    ("editor/levelfile",),
    ("match/common",),
    ("match/state",),
    ("match/fighter", "match/health", "match/controls", "match/camera", "match/combat",
     "match/effects", "match/bots", "match/scenery"),
    ("match/flow", "match/tower"),
    ("weapons", "weapons_standalone", "arenas", "editor"),
    ("menus",),
    ("scenes",),
    ("devscenes",),
    ("app",),
]
PEERS_MAY_INCLUDE = {4, 5}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def unit(path):
    """The folder a source path belongs to, and its rank."""
    parts = path.split("/")
    for depth in (2, 1):
        key = "/".join(parts[:depth])
        for rank, names in enumerate(RANKS):
            if key in names:
                # Each weapon (and stand-alone weapon) folder is a unit of its own.
                if key in ("weapons", "weapons_standalone") and len(parts) > 2:
                    return "/".join(parts[:2]), rank
                return key, rank
    return None, None


def main():
    root = pathlib.Path(__file__).resolve().parent.parent / "src"
    bad = []
    for f in sorted(root.rglob("*")):
        if f.suffix not in (".h", ".cpp"):
            continue
        rel = f.relative_to(root).as_posix()
        src_unit, src_rank = unit(rel)
        if src_unit is None:
            continue
        for n, line in enumerate(f.read_text(errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            dst_unit, dst_rank = unit(m.group(1))
            if dst_unit is None or dst_unit == src_unit:
                continue
            if dst_rank < src_rank or (dst_rank == src_rank and src_rank in PEERS_MAY_INCLUDE):
                continue
            bad.append(f"src/{rel}:{n}: {src_unit} includes {m.group(1)} ({dst_unit} comes after it)")
    for b in bad:
        print(b)
    if bad:
        print(f"check_includes: {len(bad)} include(s) against the folder order")
        return 1
    print("check_includes: the folder order holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
