#!/usr/bin/env bash
# Kills headless matches with SIGKILL at random moments while they save to one data folder,
# then checks every file: each store file reads whole, nothing was put aside as unreadable,
# the stored counters never went back, and no temp file outlives its writer. Release build.
# Not run in CI.
#   scripts/kill_test.sh N [first-seed]
set -uo pipefail
cd "$(dirname "$0")/.."
n="${1:-}"
first="${2:-1}"
if ! [[ "$n" =~ ^[0-9]+$ ]] || [ "$n" -lt 1 ] || ! [[ "$first" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/kill_test.sh N [first-seed]" >&2
  exit 2
fi
command -v python3 >/dev/null || { echo "kill_test: python3 is needed (scripts/deps.sh)" >&2; exit 1; }
cmake --preset release >/dev/null || exit 1
cmake --build --preset release -j "$(nproc)" --target stickduel >/dev/null || exit 1
bin=./build/release/src/stickduel
data=$(mktemp -d /tmp/stickduel-kill-XXXXXX)
trap 'rm -rf "$data"' EXIT

# Prints the stored counters on one line, or why the folder is not sound (exit 1).
check() {
  python3 - "$data" <<'EOF'
import json, os, stat, sys
d = sys.argv[1]
bad = []
values = {}
for name in sorted(os.listdir(d)):
    p = os.path.join(d, name)
    if ".corrupt-" in name:
        bad.append(name + " was put aside as unreadable")
        continue
    if name in ("prefs.json", "save.json"):
        if not stat.S_ISREG(os.lstat(p).st_mode):
            bad.append(name + " is not a regular file")
            continue
        try:
            with open(p, "rb") as f:
                obj = json.loads(f.read().decode("utf-8"))
            if not isinstance(obj, dict):
                raise ValueError("not an object")
        except Exception as e:
            bad.append("%s does not read whole: %s" % (name, e))
            continue
        if name == "prefs.json":
            for k in ("nombreParty", "coins", "moaiCoins", "exp"):
                values[k] = obj.get(k, 0)
if bad:
    print("; ".join(bad))
    sys.exit(1)
print(" ".join("%s=%s" % (k, values.get(k, 0)) for k in ("nombreParty", "coins", "moaiCoins", "exp")))
EOF
}

killed=0 finished=0 fail=0
prev=""
for ((i = 0; i < n; i++)); do
  seed=$((first + i))
  RANDOM=$seed
  # Bots only, so the matches end and save; a short match lasts a few tenths of a second.
  "$bin" --headless --types "$((1 + RANDOM % 3)),$((1 + RANDOM % 3)),-1,-1" --seed "$seed" --data-dir "$data" \
    >/dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 400)))"
  if kill -9 "$pid" 2>/dev/null; then killed=$((killed + 1)); else finished=$((finished + 1)); fi
  wait "$pid" 2>/dev/null
  if ! now=$(check); then
    echo "FAIL after seed $seed: $now"
    fail=$((fail + 1))
    break
  fi
  # A counter that went back is a save that was lost.
  if [ -n "$prev" ]; then
    if ! python3 -c '
import sys
a = dict(x.split("=") for x in sys.argv[1].split())
b = dict(x.split("=") for x in sys.argv[2].split())
sys.exit(0 if all(int(b[k]) >= int(a[k]) for k in a) else 1)' "$prev" "$now"; then
      echo "FAIL after seed $seed: counters went back from ($prev) to ($now)"
      fail=$((fail + 1))
      break
    fi
  fi
  prev=$now
done

# One more match that runs to its end: it sweeps the temp files of the killed writers.
"$bin" --headless --types 1,1,-1,-1 --seed 1 --data-dir "$data" >/dev/null 2>&1
left=$(find "$data" -name '*.tmp' | wc -l)
if [ "$left" -ne 0 ]; then
  echo "FAIL: $left temp file(s) left behind"
  fail=$((fail + 1))
fi
echo "$n runs: $killed killed while running, $finished had already ended; stored at the end: ${prev:-nothing}"
echo "$([ $fail -eq 0 ] && echo "every file read whole, nothing put aside, no counter went back, no temp file left" ||
  echo "$fail failure(s)")"
[ $fail -eq 0 ]
