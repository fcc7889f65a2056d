#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How well the game's voice is understood: every one-word entry of data/words.tsv (letters only)
# that the recogniser's dictionary knows (2,167 words) is said with `fernwick speak --wav`, then
# recognised by pocketsphinx over a grammar of all those words; prints the share recognised.
#
#   bash tools/speech/intelligibility.sh [--rate R] [--voice NAME] [--sample N] [--jobs J] [--keep DIR]
#
# --rate R     the speed setting to say the words at (default: the game's default, 0.5)
# --voice NAME another flite voice (cmu_us_slt, cmu_us_awb, cmu_us_kal16, ...)
# --sample N   say only N of the words, evenly spaced in alphabetical order (a fixed sample;
#              the grammar still holds them all). Default: every word
# --jobs J     words said and recognised in J processes at once (default 4)
# --keep DIR   keep the WAV files and the recogniser's answers in DIR
#
# A measuring tool, not a test: it needs Debian's pocketsphinx and pocketsphinx-en-us, which
# neither the build nor CI installs (sudo apt-get install pocketsphinx pocketsphinx-en-us).
# It uses build/package/fernwick (bash tools/build.sh first) or $FERNWICK.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
fernwick="${FERNWICK:-$root/build/package/fernwick}"
model=/usr/share/pocketsphinx/model/en-us
rate=0.5 voice="" sample=0 jobs=4 keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --rate) rate="$2"; shift 2 ;;
    --voice) voice="$2"; shift 2 ;;
    --sample) sample="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
if ! command -v pocketsphinx_batch >/dev/null || [ ! -d "$model/en-us" ]; then
  echo "needs pocketsphinx: sudo apt-get install pocketsphinx pocketsphinx-en-us" >&2
  exit 1
fi
[ -x "$fernwick" ] || { echo "no $fernwick: run bash tools/build.sh first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
out="${keep:-$work/out}"
mkdir -p "$out/wav"

# The words: letters only, known to the dictionary (its alternative pronunciations "read(2)" too).
dict="$model/cmudict-en-us.dict"
tail -n +2 "$root/data/words.tsv" | awk -F'\t' '$1 ~ /^[a-z]+$/ { print $1 "\t" $2 }' | sort -u -t$'\t' -k1,1 >"$work/list"
awk 'NR == FNR { known[$1] = 1; next } ($1 in known)' <(cut -d' ' -f1 "$dict") "$work/list" >"$work/known"
if [ "$sample" -gt 0 ]; then
  total=$(wc -l <"$work/known")
  awk -v n="$sample" -v t="$total" 'BEGIN { step = t / n } NR > (c * step) && c < n { print; c++ }' \
    "$work/known" >"$work/words"
else
  cp "$work/known" "$work/words"
fi
# The grammar holds every known word, whatever the sample.
cut -f1 "$work/known" >"$work/ids"
awk 'NR == FNR { w[$1] = 1; next } { k = $1; sub(/\(.*\)$/, "", k) } (k in w)' "$work/ids" "$dict" >"$work/words.dict"
{
  echo '#JSGF V1.0;'
  echo 'grammar words;'
  printf 'public <word> = '
  paste -sd'|' "$work/ids" | sed 's/|/ | /g'
  echo ';'
} >"$work/words.gram"

# Said in `jobs` chunks, each with a data folder of its own (a folder serves one process at a time).
voiceArgs=()
[ -n "$voice" ] && voiceArgs=(--voice "$voice")
split -n "l/$jobs" -d "$work/words" "$work/chunk."
for chunk in "$work"/chunk.*; do
  (
    data="$(mktemp -d -p "$work")"
    while IFS=$'\t' read -r word meaning; do
      "$fernwick" --data-dir "$data" speak --rate "$rate" "${voiceArgs[@]}" --meaning "$meaning" \
        --wav "$out/wav/$word.wav" -- "$word"
    done <"$chunk"
  ) &
done
wait

# Recognised in the same chunks.
for chunk in "$work"/chunk.*; do
  cut -f1 "$chunk" >"$chunk.ctl"
  pocketsphinx_batch -hmm "$model/en-us" -dict "$work/words.dict" -jsgf "$work/words.gram" \
    -ctl "$chunk.ctl" -cepdir "$out/wav" -cepext .wav -adcin yes -adchdr 44 \
    -hyp "$chunk.hyp" >"$chunk.log" 2>&1 &
done
wait
cat "$work"/chunk.*.hyp >"$out/recognised.txt"

# A line is "HEARD (ID SCORE)", or "(ID SCORE)" when nothing was heard.
name="${voice:-the game voice}"
awk -v rate="$rate" -v voice="$name" -v missed="$out/missed.txt" '
  { id = $(NF - 1); sub(/^\(/, "", id); heard = NF >= 3 ? $1 : ""; sub(/\(.*$/, "", heard); n++
    if (heard == id) ok++; else print id " heard as " (heard == "" ? "nothing" : heard) > missed }
  END { printf "%s at rate %s: %d of %d words recognised (%.1f%%)\n", voice, rate, ok, n, 100 * ok / n }
' "$out/recognised.txt"
