#!/usr/bin/env bash
# Plays N seeded headless matches of random bots, weapons (the game's draw) and arenas on the
# sanitizer build.
# Fails on a crash, a sanitizer report, a body position that is not finite, or a match that
# reaches its step limit without a winner. Not run in CI.
#   scripts/soak.sh N [first-seed]
set -uo pipefail
cd "$(dirname "$0")/.."
n="${1:-}"
first="${2:-1}"
if ! [[ "$n" =~ ^[0-9]+$ ]] || [ "$n" -lt 1 ] || ! [[ "$first" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/soak.sh N [first-seed]" >&2
  exit 2
fi
cmake --preset dev >/dev/null || exit 1
cmake --build build/dev -j6 --target stickduel >/dev/null || exit 1
bin=./build/dev/src/stickduel
[ -x "$bin" ] || bin=./build/dev/stickduel
data=$(mktemp -d /tmp/stickduel-soak-XXXXXX)
trap 'rm -rf "$data"' EXIT
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
maxSteps=15000
fail=0
for ((i = 0; i < n; i++)); do
  seed=$((first + i))
  # Everything else of the match is drawn from the seed, so a failure replays exactly.
  RANDOM=$seed
  count=$((2 + RANDOM % 3))
  types=() teams=() weapons=()
  for p in 0 1 2 3; do
    if [ "$p" -lt "$count" ]; then
      types+=($((1 + RANDOM % 3)))
      teams+=("$p")
      weapons+=(0)  # the game's own random draw, among the weapons that exist
    else
      types+=(-1) teams+=("$p") weapons+=(0)
    fi
  done
  map=$((RANDOM % 42))
  args=(--headless --types "$(IFS=,; echo "${types[*]}")" --teams "$(IFS=,; echo "${teams[*]}")"
        --weapons "$(IFS=,; echo "${weapons[*]}")" --map "$map" --seed "$seed" --max-steps "$maxSteps"
        --data-dir "$data")
  out=$("$bin" "${args[@]}" 2>"$data/stderr")
  rc=$?
  why=""
  if [ $rc -ne 0 ]; then why="exit status $rc"
  elif grep -qE "runtime error|AddressSanitizer|LeakSanitizer" "$data/stderr"; then why="sanitizer report"
  elif ! grep -q '"winner_team":[0-9]' <<<"$out"; then why="no winner within $maxSteps steps"
  fi
  if [ -n "$why" ]; then
    echo "FAIL seed $seed ($why): $bin ${args[*]}"
    tail -n 20 "$data/stderr"
    fail=$((fail + 1))
  else
    echo "ok   seed $seed: $out"
  fi
done
echo "$((n - fail))/$n matches ended cleanly"
[ $fail -eq 0 ]
