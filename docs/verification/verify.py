#!/usr/bin/env python3
"""Korva's verification manual: runs the verification models and writes the manual.

Each problem writes its models as input data files, runs them through `korva run`, reads the
results data file (or, for a flexible cap, the plate summary of the output report), computes the
reference values from closed forms and statics (references.py) and compares. The manual is
docs/verification/README.md with one section per problem and the SVG charts next to it.

    python3 docs/verification/verify.py [--korva build/release/korva] [--work build/verification]
        writes the manual; exits 1 when a problem fails
    ... --check   writes nothing; exits 1 when a problem fails or when the manual or a chart
                  it would write differs from the one in the repository
    ... --quick   runs only the short subset (the problems marked quick) and compares their
                  sections with the manual in the repository; the test suite runs this

Only the Python 3 standard library is used. The text written depends on the results alone (no
dates, no timings, fixed number formats), so the same program gives the same manual.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import group_problems  # noqa: E402 (after the line above)
import pile_problems  # noqa: E402
from korva_files import RunError, Runner  # noqa: E402
from manual import anchor, difference  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MANUAL = os.path.join(HERE, "README.md")

PROBLEMS = [
    pile_problems.winkler_long_pile,
    pile_problems.finite_pile,
    pile_problems.axial_end_bearing,
    pile_problems.torsion,
    group_problems.rigid_cap_statics,
    group_problems.battered_pair,
    group_problems.plane_and_space_bent,
    group_problems.stiff_plate,
    pile_problems.p_delta,
]

# The problems of the short subset, by function: cheap models whose sections the test suite
# regenerates and compares with the manual.
QUICK = {pile_problems.axial_end_bearing, pile_problems.torsion,
         group_problems.rigid_cap_statics, group_problems.battered_pair}

INTRODUCTION = """\
# Verification manual

This manual is generated: `make verify` runs every model below through `korva run`, reads the
results back, computes each reference value from its formula in the script and rewrites this
file and its charts. Do not edit it by hand. The script is `docs/verification/verify.py`
(Python 3, standard library only); the closed forms are in `references.py`, the models in
`pile_problems.py` and `group_problems.py`. The input data files it writes stay in
`build/verification/<model>/` for anyone who wants to run or read them.

Every model uses straight-line user curves (p-y, load-settlement, torque-rotation), so that the
piles are linear beams on a Winkler foundation with linear springs at their heads, in English
units (pounds, inches). Each section gives the model, the reference and where it comes from,
the program against the reference with the difference and the tolerance, and the verdict. The
difference is relative to the reference, or, where the reference is 0, relative to the scale
named with the quantity. Where the pile solver's finite differences enter, the tolerance
follows from their error, which the first problem measures (proportional to h²); two problems
extrapolate their results to h = 0 instead and hold them to a tighter tolerance.

`make verify-check` reruns everything and fails when this manual or a chart is not what the
program produces now; the test suite runs the problems marked *quick* (a few seconds) and
compares their sections with this file.
"""

SOURCES = """\
## Sources

- Hetenyi, M. (1946). *Beams on Elastic Foundation*. University of Michigan Press.
- Timoshenko, S. P. and Gere, J. M. (1961). *Theory of Elastic Stability*, 2nd ed. McGraw-Hill.
- Timoshenko, S. P. and Goodier, J. N. (1970). *Theory of Elasticity*, 3rd ed. McGraw-Hill.
- Poulos, H. G. and Davis, E. H. (1980). *Pile Foundation Analysis and Design*. Wiley.
"""


def summary_table(sections):
    lines = ["## Summary", "",
             "| # | Problem | Largest difference (tolerance) | Result |",
             "|---|---|---:|:---:|"]
    for number, s in enumerate(sections, 1):
        worst, tolerance = s.largest_difference
        link = f"[{s.title}](#{anchor(number, s.title)})"
        quick = " *(quick)*" if s.quick else ""
        lines.append(f"| {number} | {link}{quick} | {difference(worst)} "
                     f"({difference(tolerance)}) | {'PASS' if s.passed else '**FAIL**'} |")
    return "\n".join(lines) + "\n"


def manual_text(sections):
    parts = [INTRODUCTION, summary_table(sections)]
    parts += [s.markdown(number) for number, s in enumerate(sections, 1)]
    parts.append(SOURCES)
    return "\n".join(parts)


def read_text(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return None


def committed_section(manual, number, title):
    """The text of section `number` of a manual, from its heading up to the next heading."""
    head = f"## {number}. {title}\n"
    start = manual.find(head) if manual else -1
    if start < 0:
        return None
    end = manual.find("\n## ", start + len(head))
    return manual[start:] if end < 0 else manual[start:end]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--korva", default=os.path.join(ROOT, "build", "release", "korva"),
                        help="the korva program to verify")
    parser.add_argument("--work", default=os.path.join(ROOT, "build", "verification"),
                        help="folder for the models and their runs")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true",
                      help="write nothing; fail when the manual would change")
    mode.add_argument("--quick", action="store_true",
                      help="run the short subset and compare its sections with the manual")
    args = parser.parse_args(argv)
    if not os.access(args.korva, os.X_OK):
        parser.error(f"no korva program at {args.korva} (build it, or name it with --korva)")

    runner = Runner(os.path.abspath(args.korva), os.path.abspath(args.work))
    sections, failed = [], False
    for number, problem in enumerate(PROBLEMS, 1):
        if args.quick and problem not in QUICK:
            continue
        try:
            section = problem(runner)
        except RunError as error:
            print(f"verify: problem {number} ({problem.__name__}): {error}", file=sys.stderr)
            return 1
        section.number = number
        section.quick = problem in QUICK
        sections.append(section)
        print(f"{number:2d}. {section.title}: {'pass' if section.passed else 'FAIL'}")
        failed = failed or not section.passed

    print(f"verify: {len(sections)} problems, {runner.runs} runs of korva, "
          f"{sum(not s.passed for s in sections)} failed")
    stale = stale_files(sections, args.quick, write=not (args.check or args.quick))
    for name in stale:
        print(f"verify: {name} is not what the program gives now", file=sys.stderr)
    if stale:
        print("verify: run `make verify` and commit the manual", file=sys.stderr)
        return 1
    return 1 if failed else 0


def stale_files(sections, quick, write):
    """The parts of the manual in the repository that differ from `sections`.

    `quick`: only the sections of the subset and their charts are compared. Otherwise the whole
    manual and every chart; with `write` they are rewritten (and not reported), and a chart that
    no problem writes any more is reported either way.
    """
    committed = read_text(MANUAL)
    stale = []
    if quick:
        for s in sections:
            if s.markdown(s.number) != committed_section(committed, s.number, s.title):
                stale.append(f"section {s.number} of README.md")
            stale += [name for name, svg in s.charts.items()
                      if svg != read_text(os.path.join(HERE, name))]
        return stale
    files = {"README.md": manual_text(sections)}
    for s in sections:
        files.update(s.charts)
    for name, text in files.items():
        path = os.path.join(HERE, name)
        if read_text(path) == text:
            continue
        if write:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            print(f"verify: wrote {name}")
        else:
            stale.append(name)
    stale += [f"{name} (a chart that no problem writes; delete it)"
              for name in sorted(os.listdir(HERE))
              if name.endswith(".svg") and name not in files]
    return stale


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
