#!/usr/bin/env bash
# Plays N headless matches with random place types, teams, weapons, arenas and modes among those
# the game has built, on the release build, several at once. Reports how many ended with a winner,
# how many reached the step limit (a stalemate) and how many failed (exit status, non-finite body).
# Not run in CI.
#   scripts/random_matches.sh N [first-seed]
# Environment: JOBS (parallel runs, default 4), MAX_STEPS (default 100000),
# ANY_WEAPON=1 (draw every weapon number, built or not: a place may then hold no weapon),
# PERSONS=1 (draw persons as well as bots).
set -uo pipefail
cd "$(dirname "$0")/.."
n="${1:-}"
first="${2:-1}"
jobs="${JOBS:-4}"
maxSteps="${MAX_STEPS:-100000}"
if ! [[ "$n" =~ ^[0-9]+$ ]] || [ "$n" -lt 1 ] || ! [[ "$first" =~ ^[0-9]+$ ]] || ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]] ||
  ! [[ "$maxSteps" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: [JOBS=4] [MAX_STEPS=100000] [ANY_WEAPON=1] scripts/random_matches.sh N [first-seed]" >&2
  exit 2
fi
cmake --preset release >/dev/null || exit 1
cmake --build --preset release -j "$(nproc)" --target stickduel >/dev/null || exit 1
bin=./build/release/src/stickduel
work=$(mktemp -d /tmp/stickduel-random-XXXXXX)
trap 'rm -rf "$work"' EXIT

# The weapons that are built: a one-step match says when a number is not available.
weapons=()
for w in $(seq 1 45); do
  said=$("$bin" --headless --types 1,1,-1,-1 --weapons "$w,$w,0,0" --max-steps 1 2>&1 >/dev/null)
  if [ -n "${ANY_WEAPON:-}" ] || ! grep -q "not available" <<<"$said"; then weapons+=("$w"); fi
done
# Battles of one to four people and the tower; survival and the mini-games are not built.
modes=(1 2 3 4 9)
echo "weapons drawn from: ${weapons[*]}; modes: ${modes[*]}; arenas 0-41; step limit $maxSteps"

# One line of arguments per match, all drawn from the seed so a match replays exactly.
for ((i = 0; i < n; i++)); do
  seed=$((first + i))
  RANDOM=$seed
  # What the menu lets start: at least two places playing, on at least two teams. Places are
  # bots or empty (PERSONS=1 draws persons too; headless, a person never moves).
  while :; do
    types=() teams=() picks=() playing=0 firstTeam=-1 differ=0
    for p in 0 1 2 3; do
      if [ -n "${PERSONS:-}" ]; then t=$((RANDOM % 5 - 1)); else t=$((RANDOM % 4)); [ "$t" -eq 0 ] && t=-1; fi
      team=$((RANDOM % 4))
      types+=("$t")
      teams+=("$team")
      picks+=("${weapons[$((RANDOM % ${#weapons[@]}))]}")
      if [ "$t" -ge 0 ]; then
        playing=$((playing + 1))
        if [ "$firstTeam" -lt 0 ]; then firstTeam=$team; elif [ "$team" -ne "$firstTeam" ]; then differ=1; fi
      fi
    done
    [ "$playing" -ge 2 ] && [ "$differ" -eq 1 ] && break
  done
  echo "--types $(IFS=,; echo "${types[*]}") --teams $(IFS=,; echo "${teams[*]}")" \
    "--weapons $(IFS=,; echo "${picks[*]}") --map $((RANDOM % 42)) --mode ${modes[$((RANDOM % ${#modes[@]}))]}" \
    "--seed $seed"
done >"$work/args"

export bin maxSteps work
# shellcheck disable=SC2016
xargs -P "$jobs" -L 1 bash -c '
  out=$("$bin" --headless "$@" --max-steps "$maxSteps" 2>/dev/null)
  rc=$?
  if [ $rc -ne 0 ]; then echo "FAIL exit $rc: --headless $*"
  elif grep -q "\"winner_team\":[0-9]" <<<"$out"; then
    echo "ok $(sed -E "s/.*\"steps\":([0-9]+).*/\1/" <<<"$out")"
  else echo "STALL: --headless $* --max-steps $maxSteps"
  fi' _ <"$work/args" >"$work/results"

ok=$(grep -c '^ok' "$work/results")
stalls=$(grep -c '^STALL' "$work/results")
fails=$(grep -c '^FAIL' "$work/results")
grep -v '^ok' "$work/results"
if [ "$ok" -gt 0 ]; then
  awk '/^ok/ { s += $2; if ($2 > m) m = $2 } END { printf "steps to the end: mean %.0f, longest %d\n", s / NR, m }' \
    <(grep '^ok' "$work/results")
fi
echo "$n matches: $ok ended with a winner, $stalls reached $maxSteps steps, $fails failed"
[ "$stalls" -eq 0 ] && [ "$fails" -eq 0 ]
