#!/bin/bash
# Generates the spoken picture names of Blip Buddy: English with Festival's
# HTS voice cmu_us_slt_arctic_hts, the other languages with eSpeak NG.
#
#   tools/voices/make_voices.sh [LANG...]      LANG: a code of LANGS below (default: all)
#
# Reads tools/voices/words.tsv (sound name + one word per language for the first
# ten), tools/voices/words/<code>.tsv for the others (sound name, word, and where
# eSpeak needs it the text to speak instead) and tools/voices/pronounce.tsv
# (eSpeak phoneme fixes for the first ten), and writes for each language
#   data/sounds/<lang>.soundtheme      the sound theme the program reads
#   data/sounds/<Folder>/<sound>.ogg   one Ogg Vorbis file per picture
# A language's folder is replaced as a whole, so re-running gives exactly the
# same set of files (byte for byte: sox -R fixes its Ogg serial number and dither).
#
# Needs (Debian): espeak-ng festival festvox-us-slt-hts sox libsox-fmt-all python3
# The outputs are committed; building the program does not need this script.
set -euo pipefail
export LC_ALL=C.UTF-8

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
OUT="$ROOT/data/sounds"
WORDS="$HERE/words.tsv"
FIXES="$HERE/pronounce.tsv"

SPEED=140            # eSpeak words per minute (its default is 175)
HTS_RATE=0.85        # Festival HTS speech rate (1 is its normal pace)
VARIANT=f5           # eSpeak NG female variant; chosen for clarity
MIN_LENGTH=0.35      # seconds; shorter words are spoken again more slowly,
SLOWER=(0.89 0.79 0.68 0.57)   # at these shares of the normal pace
# Both ends are cut where the sound falls below -50 dBFS (voicelevels.py span:
# 5 ms kept before the onset): HTS begins a soft consonant far below the
# vowel, and nothing above -50 dBFS may be lost.
FADE_IN=0.003        # seconds, over the quiet lead-in
FADE_OUT=0.015       # seconds; eSpeak stops some vowels within 5 ms
TAIL=0.03            # seconds of silence after the fade, at least;
SHORTEST=0.32        # more for a file shorter than this (the check asks 0.3 s)
LOUDNESS=-20         # LUFS, ungated over the whole file (see voicelevels.py)
PEAK_CEILING=-1.2    # dBTP aimed at; the check allows -1
LEVELS="$HERE/voicelevels.py"

# BCP-47 code (the theme's lang attribute) | column in words.tsv, or "-" for a
# language with a table of its own in words/<code>.tsv | theme file |
# display name = folder (CLDR's own name of the language, capitalised as in a menu) |
# voice: an eSpeak NG voice, or festival:<Festival HTS voice>
LANGS=(
  "en|2|english.soundtheme|English|festival:cmu_us_slt_arctic_hts"
  "de|3|deutsch.soundtheme|Deutsch|de"
  "fr|4|francais.soundtheme|Français|fr-fr"
  "es|5|espanol.soundtheme|Español|es"
  "it|6|italiano.soundtheme|Italiano|it"
  "nl|7|nederlands.soundtheme|Nederlands|nl"
  "pt|8|portugues.soundtheme|Português|pt-br"
  "pl|9|polski.soundtheme|Polski|pl"
  "sv|10|svenska.soundtheme|Svenska|sv"
  "tr|11|turkce.soundtheme|Türkçe|tr"
  "ar|-|arabic.soundtheme|العربية|ar"
  "el|-|greek.soundtheme|Ελληνικά|el"
  "ru|-|russian.soundtheme|Русский|ru"
  "uk|-|ukrainian.soundtheme|Українська|uk"
  "hi|-|hindi.soundtheme|हिन्दी|hi"
  "zh|-|chinese.soundtheme|中文|cmn-latn-pinyin"
  "ro|-|romana.soundtheme|Română|ro"
  "cs|-|cestina.soundtheme|Čeština|cs"
  "hu|-|magyar.soundtheme|Magyar|hu"
  "fi|-|suomi.soundtheme|Suomi|fi"
)
ALL_CODES=(en de fr es it nl pt pl sv tr ar el ru uk hi zh ro cs hu fi)

for tool in espeak-ng text2wave sox soxi python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install espeak-ng festival festvox-us-slt-hts sox libsox-fmt-all python3)" >&2; exit 1; }
done

xml_escape() {
  local s="$1"
  s="${s//&/&amp;}"; s="${s//</&lt;}"; s="${s//>/&gt;}"; s="${s//\"/&quot;}"
  printf '%s' "$s"
}

# Text eSpeak is given for one word: the fix if there is one (eSpeak text, with
# [[phonemes]] for the part eSpeak says wrongly), else the word as written.
speech_text() {   # code sound word
  local fix
  if [[ -f "$HERE/words/$1.tsv" ]]; then
    fix="$(awk -F'\t' -v s="$2" '!/^#/ && $1==s {print $3; exit}' "$HERE/words/$1.tsv")"
    if [[ -n "$fix" ]]; then printf '%s' "$fix"; else printf '%s' "$3"; fi
    return
  fi
  fix="$(awk -F'\t' -v l="$1" -v s="$2" '!/^#/ && $1==l && $2==s {print $3; exit}' "$FIXES")"
  if [[ -n "$fix" ]]; then printf '%s' "$fix"; else printf '%s' "$3"; fi
}

# Speaks TEXT into the WAV file OUT at PACE (1 = normal, smaller = slower).
speak() {   # voice pace text out
  local voice="$1" pace="$2" text="$3" out="$4"
  if [[ "$voice" == festival:* ]]; then
    printf '%s\n' "$text" >"$out.txt"
    text2wave -o "$out" -eval "(begin (voice_${voice#festival:}) (set! hts_engine_params \
      (append hts_engine_params '((\"-r\" $(awk -v r="$HTS_RATE" -v p="$pace" 'BEGIN {printf "%.3f", r * p}'))))))" \
      "$out.txt"
  else
    espeak-ng -v "$voice+$VARIANT" -s "$(awk -v s="$SPEED" -v p="$pace" 'BEGIN {printf "%d", s * p + 0.5}')" \
      -w "$out" "$text"
  fi
}

# The untrimmed synthesis of one word as the pipeline uses it: 22050 Hz mono,
# peak at -1 dBFS, spoken again more slowly while the kept part is shorter
# than MIN_LENGTH. Prints the pace and the kept span ("pace start end pad").
synthesise() {   # voice text out.wav
  local voice="$1" text="$2" out="$3" pace span
  for pace in 1 "${SLOWER[@]}"; do
    speak "$voice" "$pace" "$text" "$out.raw.wav"
    sox -R -V1 "$out.raw.wav" -b 16 "$out" remix - rate -v 22050 gain -n -1
    span="$(python3 "$LEVELS" span "$out")"
    awk -v s="$span" -v m="$MIN_LENGTH" 'BEGIN {split(s, a, " "); exit !(a[2] - a[1] >= m)}' && break
  done
  rm -f "$out.raw.wav" "$out.raw.wav.txt"
  echo "$pace $span"
}

# Gain (dB) that brings a file with this loudness and true peak to LOUDNESS,
# or as near as PEAK_CEILING allows; "0" when it is within 0.2 dB already.
level_correction() {   # "loudness truepeak"
  awk -v m="$1" -v t="$LOUDNESS" -v c="$PEAK_CEILING" 'BEGIN {
    split(m, a, " "); g = t - a[1]; if (a[2] + g > c) g = c - a[2];
    if (a[2] > c + 0.15 || g > 0.2 || g < -0.2) printf "%.2f\n", g; else print "0" }'
}

# The kept span, faded in over the quiet lead-in (or, where the synthesis
# starts in the sound, at its onset after PAD of silence) and out at the end,
# and TAIL of silence after it (more if the file would be shorter than SHORTEST).
shape() {   # in.wav start end pad out.wav
  local tail
  tail="$(awk -v s="$2" -v e="$3" -v p="$4" -v t="$TAIL" -v m="$SHORTEST" \
    'BEGIN {r = m - (e - s) - p; printf "%.6f", (r > t ? r : t)}')"
  sox -R -V1 "$1" -e floating-point -b 32 "$5" \
    trim "$2" "=$3" fade h "$FADE_IN" -0 "$FADE_OUT" pad "$4" "$tail"
}

# "sound<TAB>word" for every picture, in words.tsv's order, of one language.
words_of() {   # code col
  if [[ "$2" == "-" ]]; then
    awk -F'\t' 'FNR==NR {if (!/^#/ && NF >= 2) w[$1] = $2; next}
      !/^#/ && NF {printf "%s\t%s\n", $1, w[$1]}' "$HERE/words/$1.tsv" "$WORDS"
  else
    awk -F'\t' -v c="$2" '!/^#/ && NF {printf "%s\t%s\n", $1, $c}' "$WORDS"
  fi
}

voice_of() {   # code -> "col|voice"
  local l
  for l in "${LANGS[@]}"; do
    IFS='|' read -r c col _ _ voice <<<"$l"
    [[ "$c" == "$1" ]] && { echo "$col|$voice"; return; }
  done
  return 1
}

make_language() {   # "code|col|file|folder|voice"
  local code col file folder voice
  IFS='|' read -r code col file folder voice <<<"$1"
  local tmp; tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' RETURN
  mkdir -p "$tmp/$folder"
  local theme="$tmp/theme.xml"
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo "<soundtheme name=\"$(xml_escape "$folder")\" lang=\"$code\">"
  } >"$theme"

  local n=0 sound word text corr gain cut_gain pace start end pad
  # the words come on descriptor 3: the voices' tools read standard input
  while IFS=$'\t' read -r -a cols <&3; do
    [[ ${#cols[@]} -eq 0 || ${cols[0]} == \#* ]] && continue
    sound="${cols[0]}"; word="${cols[1]:-}"
    [[ -n "$word" ]] || { echo "$code: no word for $sound" >&2; exit 1; }
    [[ "$sound" =~ ^[a-z0-9_]+$ ]] || { echo "bad sound name '$sound'" >&2; exit 1; }
    text="$word"
    [[ "$voice" == festival:* ]] || text="$(speech_text "$code" "$sound" "$word")"

    # speak, cut both ends where the sound falls below -50 dBFS, fade the
    # ends, then one loudness for every word (Vorbis moves the level and the
    # peak a little: measured again after encoding, and encoded once more
    # with the gain corrected while it is off)
    # The first cut is at -50 dBFS of the synthesis, which the gain only
    # lowers (its peak is at -1 dBFS); the next at -50 dBFS of the word as it
    # ships, so the lead-in before the onset is a few ms there and the fade
    # ends where the word does (not in a quiet tail after an abrupt stop).
    # Vorbis moves level and peak a little: each encoding is measured and
    # encoded again with the gain corrected while it is off, and the cut is
    # made again while the gain it assumed is off by more than 0.3 dB.
    read -r pace start end pad < <(synthesise "$voice" "$text" "$tmp/rs.wav")
    shape "$tmp/rs.wav" "$start" "$end" "$pad" "$tmp/shaped.wav"
    gain="$(level_correction "$(python3 "$LEVELS" measure "$tmp/shaped.wav")")"
    for _ in 1 2 3 4; do
      cut_gain="$gain"
      read -r start end pad < <(python3 "$LEVELS" span "$tmp/rs.wav" "$cut_gain")
      shape "$tmp/rs.wav" "$start" "$end" "$pad" "$tmp/shaped.wav"
      gain="$(level_correction "$(python3 "$LEVELS" measure "$tmp/shaped.wav")")"
      for _ in 1 2 3 4 5 6 7 8; do
        # -R: sox's Ogg serial number and dither are the same on every run
        sox -R -V1 "$tmp/shaped.wav" -b 16 -C 3 "$tmp/$folder/$sound.ogg" gain "$gain"
        corr="$(level_correction "$(python3 "$LEVELS" measure "$tmp/$folder/$sound.ogg")")"
        [[ "$corr" == "0" ]] && break
        gain="$(awk -v g="$gain" -v c="$corr" 'BEGIN {printf "%.2f", g + c}')"
      done
      awk -v a="$gain" -v b="$cut_gain" 'BEGIN {exit !(a - b < 0.3 && b - a < 0.3)}' && break
    done

    echo "  <sound name=\"$sound\" file=\"$(xml_escape "$folder")/$sound.ogg\" text=\"$(xml_escape "$word")\"/>" >>"$theme"
    [[ "$pace" == 1 ]] || echo "  $folder/$sound: spoken at $pace of the normal pace (short word)"
    n=$((n + 1))
  done 3< <(words_of "$code" "$col")
  echo '</soundtheme>' >>"$theme"

  rm -rf "${OUT:?}/$folder"
  mkdir -p "$OUT"
  mv "$tmp/$folder" "$OUT/$folder"
  mv "$theme" "$OUT/$file"
  echo "$folder: $n sounds ($voice) -> data/sounds/$file"
}

# --raw CODE SOUND OUT.wav: only the untrimmed synthesis (for check_voices.py)
if [[ "${1:-}" == "--raw" ]]; then
  IFS='|' read -r col voice <<<"$(voice_of "$2")" || { echo "unknown language '$2'" >&2; exit 1; }
  word="$(words_of "$2" "$col" | awk -F'\t' -v s="$3" '$1==s && !done {print $2; done = 1}')"
  [[ -n "$word" ]] || { echo "no word for $3" >&2; exit 1; }
  text="$word"
  [[ "$voice" == festival:* ]] || text="$(speech_text "$2" "$3" "$word")"
  synthesise "$voice" "$text" "$4" >/dev/null
  exit 0
fi

wanted=("$@")
[[ ${#wanted[@]} -gt 0 ]] || wanted=("${ALL_CODES[@]}")
for w in "${wanted[@]}"; do
  found=0
  for l in "${LANGS[@]}"; do
    if [[ "${l%%|*}" == "$w" ]]; then make_language "$l"; found=1; fi
  done
  [[ $found -eq 1 ]] || { echo "unknown language '$w' (${ALL_CODES[*]})" >&2; exit 1; }
done
