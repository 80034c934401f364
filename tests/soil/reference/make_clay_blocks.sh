#!/bin/sh
# Regenerates clay_blocks_report.txt and clay_blocks_plot.txt with gfortran (not needed to run
# the tests).
set -e
cd "$(dirname "$0")"
gfortran -ffree-line-length-none -o /tmp/korva_clay_blocks clay_blocks.f90
/tmp/korva_clay_blocks
