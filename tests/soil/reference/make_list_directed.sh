#!/bin/sh
# Regenerates list_directed.txt with gfortran (not needed to run the tests).
set -e
cd "$(dirname "$0")"
gfortran -o /tmp/korva_list_directed list_directed.f90
/tmp/korva_list_directed > list_directed.txt
