"""The sections of the verification manual and the Markdown text they become.

A section holds what one problem found: the model and the reference in words, the values of the
program against the reference with their differences and tolerances, further checks (an order
of convergence, a trend), tables and charts. Numbers are written with fixed formats so that the
same results always give the same text.
"""

import re

WIDTH = 100
# Words that would make a line something else in Markdown when they begin it.
_MARKER = re.compile(r"^([-+*#>]|\d+[.)])$")


def _words(text):
    """The words of `text`; a `code span` (a formula) is one word, never broken."""
    words, word, in_code = [], "", False
    for ch in text:
        if ch == "`":
            in_code = not in_code
        if ch.isspace() and not in_code:
            if word:
                words.append(word)
            word = ""
        elif ch.isspace():
            word += "" if word.endswith(" ") else " "
        else:
            word += ch
    if word:
        words.append(word)
    return words


def wrap(text, first="", rest=""):
    """`text` filled to WIDTH columns; no line begins with a word Markdown reads as a marker."""
    lines, words = [], []
    for word in _words(text):
        prefix = rest if lines else first
        if words and len(prefix) + len(" ".join(words + [word])) > WIDTH:
            carried = []
            while _MARKER.match(word if not carried else carried[0]) and len(words) > 1:
                carried.insert(0, words.pop())
            lines.append(prefix + " ".join(words))
            words = carried
        words.append(word)
    lines.append((rest if lines else first) + " ".join(words))
    return "\n".join(lines)


def reflow(block):
    """A block of prose (paragraphs and "- " list items) refilled to WIDTH columns."""
    items, current = [], None
    for line in block.strip().splitlines():
        if not line.strip():
            current = None
            continue
        if line.startswith("- ") or current is None:
            current = [line.startswith("- "), line[2:] if line.startswith("- ") else line]
            items.append(current)
        else:
            current[1] += " " + line.strip()
    out, previous_item = [], None
    for is_item, text in items:
        if out and not (is_item and previous_item):
            out.append("")
        out.append(wrap(text, "- ", "  ") if is_item else wrap(text))
        previous_item = is_item
    return "\n".join(out)


def value(v):
    """A value of a table: six significant digits."""
    if v == 0.0:
        return "0"
    return f"{v:.6g}"


def difference(d):
    """A (relative) difference: two significant digits. The results data file gives about nine
    digits, so a difference below 1e-11 is not resolved (and would be rounding noise)."""
    if d == 0.0:
        return "0"
    if d < 1.0e-11:
        return "< 1e-11"
    return f"{d:.1e}"


class Comparison:
    """A program value against its reference.

    The difference is relative to the reference, or, when `scale` is given (a reference of 0,
    or a value that is small by nature), the absolute difference divided by that scale.
    """

    def __init__(self, quantity, program, reference, tolerance, scale=None, shown=True):
        self.quantity = quantity
        self.shown = shown  # listed by the section's comparison table
        self.program = program
        self.reference = reference
        self.tolerance = tolerance
        self.scale = scale

    @property
    def difference(self):
        d = abs(self.program - self.reference)
        denominator = self.scale if self.scale is not None else abs(self.reference)
        return d / denominator if denominator else d

    @property
    def passed(self):
        return self.difference <= self.tolerance


class Section:
    """One verification problem, as it appears in the manual."""

    def __init__(self, title):
        self.title = title
        self.number = 0             # its place in the manual
        self.quick = False          # part of the short subset that the test suite runs
        self.blocks = []            # Markdown paragraphs, tables and charts, in order
        self.comparisons = []
        self.checks = []            # (text, passed)
        self.charts = {}            # file name -> SVG text
        self.tolerance = ""         # the section's tolerance in words
        self._tabled = 0            # comparisons already shown in a table
        self._check_list = None     # the block of the checks listed last

    # Content, in the order it is added.

    def text(self, paragraph):
        """Prose: paragraphs and "- " list items, refilled."""
        self.blocks.append(reflow(paragraph))

    def table(self, header, rows, align=None):
        align = align or ["l"] + ["r"] * (len(header) - 1)
        marks = {"l": "---", "r": "---:", "c": ":---:"}
        lines = ["| " + " | ".join(header) + " |",
                 "|" + "|".join(marks[a] for a in align) + "|"]
        lines += ["| " + " | ".join(row) + " |" for row in rows]
        self.blocks.append("\n".join(lines))

    def compare(self, quantity, program, reference, tolerance, scale=None, shown=True):
        """A comparison; `shown` False leaves it out of the comparison tables (a table of the
        section's own shows it), though it still decides the section's result."""
        c = Comparison(quantity, program, reference, tolerance, scale, shown)
        self.comparisons.append(c)
        return c

    def comparison_table(self):
        """The comparisons made since the last such table, as a table."""
        comparisons = [c for c in self.comparisons[self._tabled:] if c.shown]
        self._tabled = len(self.comparisons)
        rows = []
        for c in comparisons:
            program = c.program
            if c.scale is not None and abs(program) < 1.0e-12 * c.scale:
                program = 0.0  # rounding noise of a value that is 0 by statics, not shown
            rows.append([c.quantity, value(program), value(c.reference), difference(c.difference),
                         difference(c.tolerance), "pass" if c.passed else "**FAIL**"])
        self.table(["Quantity", "Program", "Reference", "Difference", "Tolerance", "Result"],
                   rows, ["l", "r", "r", "r", "r", "c"])

    def check(self, text, passed):
        """A check that is no comparison (an order of convergence, an agreement), listed."""
        line = wrap(f"{text}: {'pass' if passed else '**FAIL**'}", "- ", "  ")
        if self.checks and self.blocks[-1] is self._check_list:
            self._check_list.append(line)
        else:
            self._check_list = [line]
            self.blocks.append(self._check_list)
        self.checks.append((text, passed))

    def chart(self, file_name, chart, caption):
        self.charts[file_name] = chart.svg()
        self.blocks.append(f"![{caption}]({file_name})")

    # Outcome.

    @property
    def passed(self):
        return all(c.passed for c in self.comparisons) and all(p for _, p in self.checks)

    @property
    def largest_difference(self):
        """The largest difference relative to its tolerance, as (difference, tolerance)."""
        worst = max(self.comparisons, key=lambda c: c.difference / c.tolerance, default=None)
        return (worst.difference, worst.tolerance) if worst else (0.0, 0.0)

    def markdown(self, number):
        verdict = "PASS" if self.passed else "FAIL"
        head = [f"## {number}. {self.title}", "",
                f"**Result: {verdict}.** Tolerance: {self.tolerance}"]
        blocks = ["\n".join(b) if isinstance(b, list) else b for b in self.blocks]
        return "\n\n".join([reflow("\n".join(head))] + blocks) + "\n"


def anchor(number, title):
    """The anchor GitHub gives the heading `number. title`."""
    text = f"{number}. {title}".lower()
    kept = "".join(ch for ch in text if ch.isalnum() or ch in " -")
    return kept.replace(" ", "-")
