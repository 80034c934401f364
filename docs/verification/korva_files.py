"""Running a model through `korva run` and reading back the files the run writes.

The results data file holds, for each analysis, Table L (the load at the origin and the cap
displacement) and per pile the pile-top values in global and local axes and one line per node.
Its cells are read by column, as the layouts place them, so that a value which filled its field
with asterisks is reported as such instead of running into its neighbour. A flexible cap writes
its results to the output report instead (the plate summary under "* TABLE I *").
"""

import os
import subprocess

from inputs import input_text


class RunError(Exception):
    """A run that did not end as a verification model must: status 0, every analysis complete."""


def run_model(korva, work, name, text):
    """Writes `text` as work/name/name.dat, runs it and returns the folder of its files."""
    folder = os.path.join(work, name)
    os.makedirs(folder, exist_ok=True)
    data = os.path.join(folder, name + ".dat")
    with open(data, "w", encoding="ascii") as f:
        f.write(text)
    out = os.path.join(folder, "out")
    done = subprocess.run([korva, "run", data, "--out", out], capture_output=True, text=True,
                          check=False)
    if done.returncode != 0:
        raise RunError(f"{data}: korva exited with {done.returncode}:\n{done.stdout}"
                       f"{done.stderr[-2000:]}")
    status = read(out, name, "status").splitlines()
    codes = [line for line in status if line[:5].strip().isdigit()]
    if not codes or any(line.split()[0] != "1" for line in codes):
        raise RunError(f"{data}: not every analysis was completed:\n" + "\n".join(codes))
    return out


def read(folder, name, extension):
    with open(os.path.join(folder, f"{name}.{extension}"), encoding="latin-1") as f:
        return f.read()


def cell(line, column, width, where):
    text = line[column:column + width]
    try:
        return float(text)
    except ValueError:
        raise RunError(f"{where}: no number in columns {column + 1} to {column + width} of "
                       f"{line!r}") from None


def cells(line, first, width, count, where, gap=0):
    return [cell(line, first + (width + gap) * i, width, where) for i in range(count)]


class Analysis:
    """One analysis of a results data file: Table L and the records of its piles (or rows)."""

    def __init__(self):
        self.load = []
        self.displacement = []
        self.piles = []


class PileRecord:
    def __init__(self, number):
        self.number = number
        self.global_values = []  # displacements, forces, stress
        self.local_values = []
        self.nodes = []          # per node: x, then the values of its line


def read_results(folder, name, plane=False):
    """The analyses of the results data file of a space (or a plane) run, in file order."""
    lines = read(folder, name, "res").splitlines()
    where = os.path.join(folder, name + ".res")
    dof = 3 if plane else 6
    top = 7 if plane else 13
    analyses = []
    i = 0
    while i < len(lines):
        line = lines[i]
        if line == "* EQUIVALENT CONC. LOAD AT ORIGIN *":
            analyses.append(Analysis())
            analyses[-1].load = cells(lines[i + 1], 0, 18, dof, where, gap=5)
        elif line == "* DISPLACEMENT OF PILE CAP AT ORIGIN *":
            analyses[-1].displacement = cells(lines[i + 1], 0, 18, dof, where, gap=5)
        elif line.startswith("* PILE GROUP *") and analyses:
            analyses[-1].piles.append(PileRecord(int(line[14:])))
        elif line == "       * PILE TOP DISP. AND REACT. GLOBAL":
            analyses[-1].piles[-1].global_values = cells(lines[i + 1], 3, 17, top, where)
        elif line == "       * PILE TOP DISP. AND REACT. LOCAL":
            analyses[-1].piles[-1].local_values = cells(lines[i + 1], 3, 17, top, where)
        elif line.strip() == "* EFFECTS FOR LATERALLY LOADED PILE *":
            nodes = analyses[-1].piles[-1].nodes
            while i + 1 < len(lines) and lines[i + 1].startswith("     ") and \
                    lines[i + 1].strip()[:1] not in ("*", ""):
                i += 1
                node_line = lines[i]
                if plane:
                    # 5 blanks, x in 13 columns, 4 blanks, then cells of 16 columns.
                    count = (len(node_line.rstrip()) - 22) // 16
                    nodes.append([cell(node_line, 5, 13, where)] +
                                 cells(node_line, 22, 16, count, where))
                else:
                    count = (len(node_line.rstrip()) - 6) // 16
                    nodes.append(cells(node_line, 6, 16, count, where))
        i += 1
    return analyses


class PlateSummary:
    """The plate summary of a flexible cap's analysis in the output report."""

    def __init__(self):
        self.node_displacement = []
        self.pile_displacements = []
        self.pile_forces = []


def read_plate_summaries(folder, name):
    """The plate summaries of the output report, one per analysis."""
    lines = read(folder, name, "out").splitlines()
    where = os.path.join(folder, name + ".out")
    out = []
    for i, line in enumerate(lines):
        if line.startswith("     DISPLACEMENT OF PLATE NODE"):
            out.append(PlateSummary())
            out[-1].node_displacement = [float(v) for v in lines[i + 3].split()]
        elif line == "     PILE HEAD DISPLACEMENTS (GLOBAL AXES)":
            out[-1].pile_displacements = _pile_table(lines, i + 3, where)
        elif line == "     PILE FORCES ON THE CAP (GLOBAL AXES)":
            out[-1].pile_forces = _pile_table(lines, i + 3, where)
    return out


def _pile_table(lines, first, where):
    table = []
    for line in lines[first:]:
        words = line.split()
        if len(words) != 7:
            break
        try:
            table.append([float(v) for v in words[1:]])
        except ValueError:
            raise RunError(f"{where}: a pile line without numbers: {line!r}") from None
    return table


class Runner:
    """Runs the models of the verification problems with one `korva` in one work folder."""

    def __init__(self, korva, work):
        self.korva = korva
        self.work = work
        self.runs = 0

    def _run(self, name, model):
        self.runs += 1
        return run_model(self.korva, self.work, name, input_text(model))

    def space(self, name, model):
        """The analyses of a space model (rigid cap), one per load case."""
        return read_results(self._run(name, model), name)

    def plane(self, name, model):
        """The analyses of a plane model, one per load case."""
        return read_results(self._run(name, model), name, plane=True)

    def plate(self, name, model):
        """The plate summaries of a flexible-cap model, one per load case."""
        return read_plate_summaries(self._run(name, model), name)
