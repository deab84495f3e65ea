#!/usr/bin/env bash
# Lays the 24 committed frames out in four rows of six, frame 0 at the top
# left and frame 23 at the bottom right, into docs/frames.png (256 colours,
# to keep the file small). Needs ImageMagick (Debian package imagemagick).
set -euo pipefail
cd "$(dirname "$0")/../.."
mkdir -p docs
montage assets/frames/image{01..24}.jpg -tile 6x4 -geometry 160x160+2+2 -background '#303030' miff:- |
  convert - +dither -colors 256 -define png:exclude-chunks=date,time png8:docs/frames.png
