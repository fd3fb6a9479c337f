#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A user's data folder (XDG_DATA_HOME) of BOARDS extra gameboards and LANGUAGES extra
# languages, made from the shipped ones, for bench/startup.sh.
#
#   bench/tools/make_own_folder.sh DATA_DIR FOLDER [BOARDS] [LANGUAGES]   (defaults: 100, 100)
set -euo pipefail
data=$1
folder=$2
boards=${3:-100}
languages=${4:-100}
pics=$folder/blipbuddy/pics
sounds=$folder/blipbuddy/sounds
mkdir -p "$pics" "$sounds"
shipped=("$data"/pics/*.theme)
for i in $(seq -w 1 "$boards"); do
    theme=${shipped[$((10#$i % ${#shipped[@]}))]}
    drawing=$(sed -n 's/.*gameboard="\([^"]*\)".*/\1/p' "$theme" | head -n1)
    cp "$data/pics/$drawing" "$pics/own$i.svg"
    sed -e "s/gameboard=\"[^\"]*\"/gameboard=\"own$i.svg\"/" \
        -e "0,/name=\"[^\"]*\"/s//name=\"Own Board $i\"/" "$theme" >"$pics/own$i.theme"
done
for i in $(seq -w 1 "$languages"); do
    sed -e "0,/name=\"[^\"]*\"/s//name=\"Own Voice $i\"/" \
        "$data/sounds/english.soundtheme" >"$sounds/own$i.soundtheme"
    mkdir -p "$sounds/Own Voice $i"
done
