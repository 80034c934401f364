#!/bin/sh
# Regenerates the reference output of the results report writers of a plane analysis
# (tests/report/fixtures/plane_*.out, .sum, .res, .run, .status, .piles) with gfortran. Run from
# the repository root.
set -e
out=tests/report/fixtures
work=$(mktemp -d)
gfortran -ffree-line-length-none -o "$work/plane_results_report" tests/reference/plane_results_report.f90
(cd "$work" && ./plane_results_report)
mkdir -p "$out"
for f in "$work"/plane_*; do
  case "$(basename "$f")" in plane_results_report) continue ;; esac
  cp "$f" "$out/"
done
rm -rf "$work"
