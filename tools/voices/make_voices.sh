#!/bin/bash
# Generates the spoken picture names of Blip Buddy: English with Festival's
# HTS voice cmu_us_slt_arctic_hts, the other languages with eSpeak NG.
#
#   tools/voices/make_voices.sh [LANG...]      LANG: en de fr es it nl pt pl sv tr (default: all)
#
# Reads tools/voices/words.tsv (sound name + one word per language) and
# tools/voices/pronounce.tsv (eSpeak phoneme fixes), and writes for each language
#   data/sounds/<lang>.soundtheme      the sound theme the program reads
#   data/sounds/<Folder>/<sound>.ogg   one Ogg Vorbis file per picture
# A language's folder is replaced as a whole, so re-running gives exactly the
# same set of files (byte for byte: fixed Ogg serial numbers, repeatable sox).
#
# Needs (Debian): espeak-ng festival festvox-us-slt-hts sox libsox-fmt-all vorbis-tools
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
LEAD_LEVEL=2%        # of full scale (-34 dBFS), after the peak is at -1 dBFS
END_LEVEL=0.1%       # -60 dBFS
TAIL=0.08            # seconds of silence added after the trimmed word
FADE_OUT=0.14        # seconds; covers the added silence and the quiet tail before it

# BCP-47 code (the theme's lang attribute) | column in words.tsv | theme file |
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
)
ALL_CODES=(en de fr es it nl pt pl sv tr)

for tool in espeak-ng text2wave sox oggenc; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install espeak-ng festival festvox-us-slt-hts sox libsox-fmt-all vorbis-tools)" >&2; exit 1; }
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

# dB to add so that the decoded peak becomes -1 dBFS; "0" if within 0.25 dB
decoded_peak_correction() {
  sox "$1" -n stat 2>&1 | awk '
    /^Maximum amplitude/ {a = $3} /^Minimum amplitude/ {b = -$3}
    END { m = (a > b ? a : b); d = -1 - 20 * log(m) / log(10);
          if (d > 0.25 || d < -0.25) printf "%.2f\n", d; else print "0" }'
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

  local n=0 sound word text serial corr gain pace
  while IFS=$'\t' read -r -a cols; do
    [[ ${#cols[@]} -eq 0 || ${cols[0]} == \#* ]] && continue
    sound="${cols[0]}"; word="${cols[$((col - 1))]:-}"
    [[ -n "$word" ]] || { echo "$code: no word for $sound" >&2; exit 1; }
    [[ "$sound" =~ ^[a-z0-9_]+$ ]] || { echo "bad sound name '$sound'" >&2; exit 1; }
    text="$word"
    [[ "$voice" == festival:* ]] || text="$(speech_text "$code" "$sound" "$word")"

    # speak, bring the peak to -1 dBFS and trim both ends (own pass: the
    # fade needs the trimmed length). The start is cut where the samples
    # reach LEAD_LEVEL, so that the word is heard at once (HTS begins a soft
    # consonant well below -40 dB); the end only below END_LEVEL: eSpeak
    # stops a vowel within about 20 ms and leaves a quiet tail after it, and
    # a higher threshold (0.5 % once) cut words where the voice was loud. A
    # very short word (some French monosyllables) is spoken again, slower,
    # until it lasts at least MIN_LENGTH.
    for pace in 1 "${SLOWER[@]}"; do
      speak "$voice" "$pace" "$text" "$tmp/raw.wav"
      sox -R -V1 "$tmp/raw.wav" "$tmp/trim.wav" gain -n -1 \
        silence 1 0.005 "$LEAD_LEVEL" reverse silence 1 0.005 "$END_LEVEL" reverse
      awk -v d="$(soxi -D "$tmp/trim.wav")" -v m="$MIN_LENGTH" 'BEGIN {exit !(d >= m)}' && break
    done
    # 22050 Hz mono 16 bit, peak normalised to -1 dBFS; a 5 ms fade-in (the
    # trim leaves the onset at once), then TAIL of silence added and a fade
    # out over FADE_OUT, so the kept tail dies away instead of being cut
    sox -R -V1 "$tmp/trim.wav" -b 16 -c 1 "$tmp/word.wav" \
      gain -3 rate -v 22050 pad 0 "$TAIL" fade h 0.005 -0 "$FADE_OUT" gain -n -1
    # fixed serial number per file, so the output does not change between runs
    serial=$(( $(printf '%s/%s' "$code" "$sound" | cksum | cut -d' ' -f1) % 2147483647 ))
    oggenc -Q -q 3 -s "$serial" -o "$tmp/$folder/$sound.ogg" "$tmp/word.wav"
    # Vorbis moves the peak by up to about a dB (and may clip): measure the
    # decoded peak and, if it is off, encode once more with the gain corrected
    gain=0
    for _ in 1 2 3 4 5 6 7 8; do
      corr="$(decoded_peak_correction "$tmp/$folder/$sound.ogg")"
      [[ "$corr" == "0" ]] && break
      gain="$(awk -v g="$gain" -v c="$corr" 'BEGIN {printf "%.2f", g + c}')"
      sox -R -V1 "$tmp/word.wav" "$tmp/word2.wav" gain "$gain"
      oggenc -Q -q 3 -s "$serial" -o "$tmp/$folder/$sound.ogg" "$tmp/word2.wav"
    done

    echo "  <sound name=\"$sound\" file=\"$(xml_escape "$folder")/$sound.ogg\" text=\"$(xml_escape "$word")\"/>" >>"$theme"
    [[ "$pace" == 1 ]] || echo "  $folder/$sound: spoken at $pace of the normal pace (short word)"
    n=$((n + 1))
  done <"$WORDS"
  echo '</soundtheme>' >>"$theme"

  rm -rf "${OUT:?}/$folder"
  mkdir -p "$OUT"
  mv "$tmp/$folder" "$OUT/$folder"
  mv "$theme" "$OUT/$file"
  echo "$folder: $n sounds ($voice) -> data/sounds/$file"
}

wanted=("$@")
[[ ${#wanted[@]} -gt 0 ]] || wanted=("${ALL_CODES[@]}")
for w in "${wanted[@]}"; do
  found=0
  for l in "${LANGS[@]}"; do
    if [[ "${l%%|*}" == "$w" ]]; then make_language "$l"; found=1; fi
  done
  [[ $found -eq 1 ]] || { echo "unknown language '$w' (${ALL_CODES[*]})" >&2; exit 1; }
done
