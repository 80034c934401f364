#!/bin/sh
# Regenerates table_n_headings_report.txt and table_n_headings_plot.txt with gfortran (not
# needed to run the tests).
set -e
cd "$(dirname "$0")"
gfortran -ffree-line-length-none -o /tmp/korva_table_n_headings table_n_headings.f90
/tmp/korva_table_n_headings
