#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kills purchases and play credits at random moments and checks the record files after each
# kill: every file whole, coins and items in agreement (see tests/app/record_kill_driver.cpp).
# Then starts pairs of processes on one data folder: the second must refuse to start.
#
#   bash tools/kill-loop.sh [KILLS] [PAIRS] [GAME_KILLS]     (after bash tools/build.sh)
#
# GAME_KILLS: the real game, headless, buying in its shop through an input script, killed at
# random moments too.
#
# Prints one summary line per phase; exits 1 when any check failed.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FERNWICK_BUILD_DIR:-$root/build}"
driver="$build/tests/record_kill_driver"
game="$build/package/fernwick"
kills="${1:-300}"
pairs="${2:-100}"
game_kills="${3:-100}"
[ -x "$driver" ] || { echo "build first: $driver is missing" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
"$driver" init "$data" || exit 1

# A random pause of 0 to 80 ms: kills land before, inside and between the changes.
pause() { sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", (r % 80) / 1000 }')"; }

bad=0; cutoff=0; leftovers=0
for ((i = 1; i <= kills; i++)); do
  "$driver" run "$data" 2>>"$work/run.err" &
  pid=$!
  pause
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  line="$("$driver" check "$data")" || { bad=$((bad + 1)); echo "kill $i: $line" >&2; }
  [[ "$line" == cutoff=1* ]] && cutoff=$((cutoff + 1))
  n="${line#*leftovers=}"; n="${n%% *}"; leftovers=$((leftovers + n))
  last="$line"
done
echo "kills=$kills bad=$bad cut_off_changes_undone=$cutoff temp_files_left_and_removed=$leftovers last: $last"

# One process per data folder: the second start must say so and exit with status 1.
refused=0; started=0
for ((i = 1; i <= pairs; i++)); do
  "$driver" run "$data" 2>/dev/null &
  first=$!
  sleep 0.02
  if "$driver" run "$data" 2>"$work/second.err"; then started=$((started + 1)); else
    [ $? -eq 1 ] && grep -q "Trò chơi đang mở" "$work/second.err" && refused=$((refused + 1))
  fi
  kill -9 "$first" 2>/dev/null
  wait "$first" 2>/dev/null
  "$driver" check "$data" >/dev/null || bad=$((bad + 1))
done
game_refused=0
if [ -x "$game" ]; then
  "$game" --headless --data-dir "$data" --frames 100000000 2>/dev/null &
  first=$!
  sleep 0.5
  "$game" --headless --data-dir "$data" --frames 1 2>"$work/game.err"
  [ $? -eq 1 ] && grep -q "Trò chơi đang mở" "$work/game.err" && game_refused=1
  kill -9 "$first" 2>/dev/null
  wait "$first" 2>/dev/null
fi
line="$("$driver" check "$data")" || bad=$((bad + 1))
pair_line="pairs=$pairs second_refused=$refused second_started=$started game_second_start_refused=$game_refused"

# The real shop: the home screen, the shop opened, then a buy button pressed every frame.
script="$work/buy.txt"
{
  echo "2 click ActiveShop"
  for ((f = 4; f < 20000; f += 2)); do echo "$f click muaxthoigian5"; echo "$((f + 1)) click muaxtienx2"; done
} >"$script"
game_bad=0; game_cutoff=0
if [ -x "$game" ]; then
  for ((i = 1; i <= game_kills; i++)); do
    "$game" --headless --data-dir "$data" --fixed-fps 60 --input "$script" 2>/dev/null &
    pid=$!
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.05 + (r % 300) / 1000 }')"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    line="$("$driver" check "$data")" || { game_bad=$((game_bad + 1)); echo "game kill $i: $line" >&2; }
    [[ "$line" == cutoff=1* ]] && game_cutoff=$((game_cutoff + 1))
  done
fi
bad=$((bad + game_bad))
echo "game_kills=$game_kills bad=$game_bad cut_off_changes_undone=$game_cutoff last: $line"
echo "$pair_line"
echo "total_bad=$bad"
[ "$bad" -eq 0 ] && [ "$started" -eq 0 ]
