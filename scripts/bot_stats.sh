#!/usr/bin/env bash
# Bot match statistics (not part of CI): for each bot level, N seeded four-bot sword
# free-for-alls (how many end with a winner within the step limit), then head-to-head
# duels between levels with the places swapped halfway.
# usage: scripts/bot_stats.sh [N=100]
set -euo pipefail
cd "$(dirname "$0")/.."
N=${1:-100}
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target stickduel >/dev/null
BIN=$PWD/build/release/src/stickduel
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
JOBS=$(nproc)

run() {  # run TYPES SEED TAG
  "$BIN" --headless --types "$1" --weapons 1,1,1,1 --seed "$2" --data-dir "$OUT/data-$3-$2" 2>/dev/null | sed "s/^/$3 /"
}
export -f run
export BIN OUT

for t in 1 2 3; do
  seq 1 "$N" | xargs -P "$JOBS" -I{} bash -c "run $t,$t,$t,$t {} ffa$t" >>"$OUT/ffa.txt"
done
for pair in "2 1" "3 2" "3 1"; do
  set -- $pair
  half=$((N / 2))
  seq 1 "$half" | xargs -P "$JOBS" -I{} bash -c "run $1,$2,-1,-1 {} duel$1$2A" >>"$OUT/duel.txt"
  seq $((half + 1)) "$N" | xargs -P "$JOBS" -I{} bash -c "run $2,$1,-1,-1 {} duel$1$2B" >>"$OUT/duel.txt"
done

python3 - "$OUT" <<'PY'
import json, sys, collections
out = sys.argv[1]
ffa = collections.defaultdict(list)
for line in open(f"{out}/ffa.txt"):
    tag, js = line.split(" ", 1)
    ffa[tag].append(json.loads(js))
for tag in sorted(ffa):
    rows = ffa[tag]
    won = sum(r["winner_team"] is not None for r in rows)
    steps = sorted(r["steps"] for r in rows)
    print(f"bot level {int(tag[3]) - 1}, four-bot sword free-for-all: {won}/{len(rows)} end with a winner; "
          f"median {steps[len(steps) // 2]} steps, longest {steps[-1]}")
duel = collections.Counter()
for line in open(f"{out}/duel.txt"):
    tag, js = line.split(" ", 1)
    d = json.loads(js)
    hi, lo, side = int(tag[4]), int(tag[5]), tag[6]
    hi_team = 0 if side == "A" else 1
    w = d["winner_team"]
    duel[(hi, lo, "hi" if w == hi_team else ("none" if w is None else "lo"))] += 1
for hi, lo in [(2, 1), (3, 2), (3, 1)]:
    print(f"level {hi - 1} against level {lo - 1}: higher wins {duel[(hi, lo, 'hi')]}, "
          f"lower wins {duel[(hi, lo, 'lo')]}, no winner {duel[(hi, lo, 'none')]}")
PY
