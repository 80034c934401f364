#!/bin/sh
# Regenerates sand_rock_blocks_report.txt and sand_rock_blocks_plot.txt with gfortran (not needed
# to run the tests).
set -e
cd "$(dirname "$0")"
gfortran -ffree-line-length-none -o /tmp/korva_sand_rock_blocks sand_rock_blocks.f90
/tmp/korva_sand_rock_blocks
