#!/bin/sh
# Regenerates the reference output of the results report writers
# (tests/report/fixtures/*.out, .sum, .res, .run, .status, .piles) with gfortran. Run from the
# repository root.
set -e
out=tests/report/fixtures
work=$(mktemp -d)
gfortran -ffree-line-length-none -o "$work/results_report" tests/reference/results_report.f90
(cd "$work" && ./results_report)
mkdir -p "$out"
for f in "$work"/*.out "$work"/*.sum "$work"/*.res "$work"/*.run "$work"/*.status "$work"/*.piles; do
  case "$(basename "$f")" in scratch.*) continue ;; esac
  cp "$f" "$out/"
done
rm -rf "$work"
