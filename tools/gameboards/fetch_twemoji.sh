#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpack the Twemoji SVG set (npm package @twemoji/svg 15.0.0) into
# /tmp/twemoji/package (or the folder given as $1), for make_boards.py.
set -e
dest=${1:-/tmp/twemoji}
mkdir -p "$dest"
cd "$dest"
npm pack --loglevel=error @twemoji/svg@15.0.0 >/dev/null
tar xzf twemoji-svg-15.0.0.tgz
echo "Twemoji SVGs in $dest/package"
