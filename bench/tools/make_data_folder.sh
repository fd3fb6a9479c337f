#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A stand-in for shipped data with more languages and gameboards, for bench/startup.sh's
# BLIPBUDDY_BENCH_DATA: FOLDER/pics holds a copy of DATA_DIR's gameboards and BOARDS copies of
# them under new names (each with a drawing of its own), every board named in the new languages
# too; FOLDER/sounds holds links to DATA_DIR's words, its languages and LANGUAGES copies of them
# under new names and language codes (speaking the words of the one copied), every language
# with WORDS sounds (more sound names for the words it has, as new boards' pictures would add).
#
#   bench/tools/make_data_folder.sh DATA_DIR FOLDER [BOARDS] [LANGUAGES] [WORDS]
#       (defaults 6, 10, 520: the twenty languages and sixteen boards to come)
#   bench/tools/make_data_folder.sh data /tmp/today 0 0 0      # today's data
set -euo pipefail
data=$(cd "$1" && pwd)
folder=$2
boards=${3:-6}
languages=${4:-10}
words=${5:-520}
codes=(ar el ru uk hi zh ro cs hu "fi" ja da nb ko he fa th vi id ms)
mkdir -p "$folder/pics" "$folder/sounds"
# The game reads no drawing through a link: the gameboards are copied, the words linked.
cp "$data"/pics/* "$folder/pics/"
for file in "$data"/sounds/*; do
    ln -sfn "$file" "$folder/sounds/"
done

shipped=("$data"/pics/*.theme)
for i in $(seq 1 "$boards"); do
    theme=${shipped[$(((i - 1) % ${#shipped[@]}))]}
    drawing=$(sed -n 's/.*gameboard="\([^"]*\)".*/\1/p' "$theme" | head -n1)
    cp "$data/pics/$drawing" "$folder/pics/extra$i.svg"
    sed -e "s/gameboard=\"[^\"]*\"/gameboard=\"extra$i.svg\"/" \
        -e "0,/name=\"[^\"]*\"/s//name=\"\&amp;Extra $i\"/" "$theme" >"$folder/pics/extra$i.theme"
done

# Every board is named in the new languages too.
for theme in "$folder"/pics/*.theme; do
    [ "$languages" -gt 0 ] || break
    lines=
    for i in $(seq 1 "$languages"); do
        lines+="  <name xml:lang=\"${codes[$(((i - 1) % ${#codes[@]}))]}\">\&amp;Board $i<\/name>\n"
    done
    sed -e "0,/<gameboard[^>]*>/s//&\n${lines%\\n}/" "$theme" >"$theme.new"
    rm -f "$theme"
    mv "$theme.new" "$theme"
done

# Sounds beyond the ones a language has: its own words again under other sound names.
pad() { # theme file, words wanted
    local have
    have=$(grep -c '<sound ' "$1" || true)
    [ "$have" -gt 0 ] && [ "$words" -gt "$have" ] || return 0
    local extra
    extra=$(grep '<sound ' "$1" | awk -v n=$(("$2" - have)) -v have="$have" '
        { line[NR] = $0 }
        END { for (i = 0; i < n; ++i) { l = line[i % have + 1]; sub(/name="/, "name=\"more" i "_", l); print l } }')
    local body
    body=$(grep -v '</soundtheme>' "$1")
    printf '%s\n%s\n</soundtheme>\n' "$body" "$extra" >"$1.new"
    mv "$1.new" "$1"
}

themes=("$data"/sounds/*.soundtheme)
for theme in "${themes[@]}"; do
    copy=$folder/sounds/$(basename "$theme")
    rm -f "$copy"
    cp "$theme" "$copy"
    pad "$copy" "$words"
done
for i in $(seq 1 "$languages"); do
    theme=${themes[$(((i - 1) % ${#themes[@]}))]}
    name=$(sed -n 's/.*<soundtheme[^>]* name="\([^"]*\)".*/\1/p' "$theme" | head -n1)
    code=${codes[$(((i - 1) % ${#codes[@]}))]}
    copy=$folder/sounds/extra$i.soundtheme
    # The words stay in the folder of the language copied, which the new one names.
    sed -e "s/<soundtheme\([^>]*\) name=\"[^\"]*\"/<soundtheme\1 name=\"Extra $i\"/" \
        -e "s/<soundtheme\([^>]*\) lang=\"[^\"]*\"/<soundtheme\1 lang=\"$code\"/" \
        -e "s|file=\"$name/|file=\"Extra $i/|g" "$theme" >"$copy"
    ln -sfn "$data/sounds/$name" "$folder/sounds/Extra $i"
    pad "$copy" "$words"
done
