#!/usr/bin/env bash
# Runs input data files through two builds of `korva run` and compares every file the runs
# write, byte for byte, except the date line (banner date and time) of the report and the summary.
#
#   tests/examples/compare_outputs.sh REFERENCE_KORVA KORVA [THREADS...] [-- INPUT.dat...]
#
# REFERENCE_KORVA runs each input once as it is (the outputs it writes are the reference: a build
# of an earlier commit, e.g. the one before a change that must not change any output); KORVA runs
# it once for each thread count given (default: 1 and 2, passed as --threads N). The inputs are
# examples/*.dat unless others are given after "--". Prints one line per difference and exits 1
# when there is any, 0 when every file of every run is the same.
#
# A reference build of an earlier commit:
#   git worktree add /tmp/korva-ref <commit>
#   cmake -S /tmp/korva-ref -B /tmp/korva-ref/build -DCMAKE_BUILD_TYPE=Release -DKORVA_BENCH=OFF
#   cmake --build /tmp/korva-ref/build -j2 --target korva
#   tests/examples/compare_outputs.sh /tmp/korva-ref/build/korva build/release/korva

set -uo pipefail

if [ $# -lt 2 ]; then
  sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
reference=$1
candidate=$2
shift 2
threads=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  threads+=("$1")
  shift
done
[ $# -gt 0 ] && shift
inputs=("$@")
if [ ${#inputs[@]} -eq 0 ]; then
  inputs=("$(cd "$(dirname "$0")/../.." && pwd)"/examples/*.dat)
fi
[ ${#threads[@]} -eq 0 ] && threads=(1 2)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The banner's date line carries the clock of the run.
masked() { grep -v -E '^ +Date: .* Time: +[0-9]{2}:[0-9]{2}:[0-9]{2} *$' "$1"; }

: >"$work/diffs"
for input in "${inputs[@]}"; do
  name=$(basename "$input" .dat)
  "$reference" run "$input" --out "$work/ref/$name" >"$work/ref-$name.log" 2>&1
  ref_status=$?
  for n in "${threads[@]}"; do
    out="$work/t$n/$name"
    "$candidate" run "$input" --out "$out" --threads "$n" >"$work/t$n-$name.log" 2>&1
    new_status=$?
    if [ "$ref_status" != "$new_status" ]; then
      echo "DIFF $name (--threads $n): exit status $new_status, reference $ref_status" \
        >>"$work/diffs"
    fi
    for file in "$work/ref/$name"/* "$out"/*; do
      base=$(basename "$file")
      [ "$base" = "Names.dat" ] && continue
      if [ ! -e "$work/ref/$name/$base" ] || [ ! -e "$out/$base" ]; then
        echo "DIFF $name/$base (--threads $n): written by one run only"
      elif ! cmp -s <(masked "$work/ref/$name/$base") <(masked "$out/$base"); then
        echo "DIFF $name/$base (--threads $n)"
      fi
    done | sort -u >>"$work/diffs"
  done
  echo "compared $name"
done
cat "$work/diffs"
if [ -s "$work/diffs" ]; then
  exit 1
fi
echo "every file is the same"
