#!/bin/sh
# Regenerates the reference output of the input echo tables (tests/input/fixtures/echo_*.txt)
# with gfortran. Run from the repository root.
set -e
out=tests/input/fixtures
work=$(mktemp -d)
gfortran -ffree-line-length-none -o "$work/echo_tables" tests/reference/echo_tables.f90
(cd "$work" && ./echo_tables)
for f in "$work"/*.txt; do cp "$f" "$out/echo_$(basename "$f")"; done
rm -rf "$work"
