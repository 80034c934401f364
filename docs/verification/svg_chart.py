"""Line and point charts written as SVG text, with linear or logarithmic axes.

The text depends only on the data: fixed size, fixed number formats, no dates or identifiers,
so that a chart regenerated from the same results is the same file.
"""

import math
from xml.sax.saxutils import escape

WIDTH, HEIGHT = 680, 440
LEFT, RIGHT, TOP, BOTTOM = 84, 24, 44, 64
COLOURS = ["#1f5fa8", "#c2451e", "#2e8b3d", "#7a3d9a", "#b8860b", "#444444"]
MARKERS = ["circle", "square", "triangle", "diamond"]


def _fmt(v):
    return f"{v:.1f}"


def _nice_step(span, count):
    raw = span / max(count, 1)
    power = 10.0 ** math.floor(math.log10(raw))
    for m in (1.0, 2.0, 2.5, 5.0, 10.0):
        if raw <= m * power * (1.0 + 1e-9):
            return m * power
    return 10.0 * power


def _tick_label(v, step):
    if v == 0.0:
        return "0"
    decimals = max(0, -int(math.floor(math.log10(step) + 1e-9)))
    if abs(v) >= 1.0e5 or abs(v) < 1.0e-3:
        return f"{v:.2g}"
    return f"{v:.{decimals}f}"


class Axis:
    def __init__(self, label, log, lo, hi):
        self.label = label
        self.log = log
        if log:
            lo, hi = math.log10(lo), math.log10(hi)
            # Whole decades for a wide range; a short one keeps to its data, ticked 1, 2, 5.
            self.decades = hi - lo >= 2.5
            if self.decades:
                self.lo = math.floor(lo + 1e-9)
                self.hi = math.ceil(hi - 1e-9)
            else:
                pad = 0.06 * (hi - lo) if hi > lo else 0.3
                self.lo, self.hi = lo - pad, hi + pad
        else:
            if hi == lo:
                hi, lo = hi + 1.0, lo - 1.0
            self.step = _nice_step(hi - lo, 6)
            self.lo = math.floor(lo / self.step + 1e-9) * self.step
            self.hi = math.ceil(hi / self.step - 1e-9) * self.step

    def fraction(self, v):
        t = math.log10(v) if self.log else v
        return (t - self.lo) / (self.hi - self.lo)

    def ticks(self):
        """(value, label, major) pairs."""
        out = []
        if self.log and self.decades:
            for e in range(int(self.lo), int(self.hi) + 1):
                out.append((10.0 ** e, e, True))
                if e < self.hi and self.hi - self.lo <= 4:
                    for m in range(2, 10):
                        out.append((m * 10.0 ** e, None, False))
        elif self.log:
            for e in range(math.floor(self.lo), math.ceil(self.hi) + 1):
                for m in range(1, 10):
                    v = m * 10.0 ** e
                    if self.lo <= math.log10(v) <= self.hi:
                        major = m in (1, 2, 5)
                        out.append((v, f"{v:g}" if major else None, major))
        else:
            n = int(round((self.hi - self.lo) / self.step))
            for i in range(n + 1):
                v = self.lo + i * self.step
                if abs(v) < 1e-12 * self.step:
                    v = 0.0
                out.append((v, _tick_label(v, self.step), True))
        return out


class Chart:
    """A chart of named series of (x, y) points."""

    def __init__(self, title, x_label, y_label, x_log=False, y_log=False, legend="right"):
        self.title = title
        self.x_label, self.y_label = x_label, y_label
        self.x_log, self.y_log = x_log, y_log
        self.legend = legend  # "right" or "left": the top corner of the plot that holds it
        self.series = []

    def add(self, name, points, line=True, markers=True, dashed=False, colour=None):
        """A series; `line` joins its points, `markers` marks each of them. `colour` is the
        index of its colour (by default its own number), so that a closed form and the program
        can share one."""
        index = len(self.series) if colour is None else colour
        self.series.append((name, list(points), line, markers, dashed, index))

    def svg(self):
        xs = [x for s in self.series for x, _ in s[1]]
        ys = [y for s in self.series for _, y in s[1]]
        xa = Axis(self.x_label, self.x_log, min(xs), max(xs))
        ya = Axis(self.y_label, self.y_log, min(ys), max(ys))
        pw, ph = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM

        def px(x):
            return LEFT + xa.fraction(x) * pw

        def py(y):
            return TOP + (1.0 - ya.fraction(y)) * ph

        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
               f'viewBox="0 0 {WIDTH} {HEIGHT}" font-family="Helvetica, Arial, sans-serif" '
               'font-size="12">',
               f'<rect x="0" y="0" width="{WIDTH}" height="{HEIGHT}" fill="white"/>',
               f'<text x="{WIDTH / 2:.1f}" y="24" text-anchor="middle" font-size="15" '
               f'font-weight="bold">{escape(self.title)}</text>']
        # Grid and ticks.
        for v, label, major in xa.ticks():
            x = px(v)
            if x < LEFT - 0.01 or x > LEFT + pw + 0.01:
                continue
            out.append(f'<line x1="{_fmt(x)}" y1="{TOP}" x2="{_fmt(x)}" y2="{TOP + ph}" '
                       f'stroke="{"#d0d0d0" if major else "#eeeeee"}" stroke-width="1"/>')
            if major:
                out.append(self._label(x, TOP + ph + 18, label, "middle", xa))
        for v, label, major in ya.ticks():
            y = py(v)
            if y < TOP - 0.01 or y > TOP + ph + 0.01:
                continue
            out.append(f'<line x1="{LEFT}" y1="{_fmt(y)}" x2="{LEFT + pw}" y2="{_fmt(y)}" '
                       f'stroke="{"#d0d0d0" if major else "#eeeeee"}" stroke-width="1"/>')
            if major:
                out.append(self._label(LEFT - 8, y + 4, label, "end", ya))
        out.append(f'<rect x="{LEFT}" y="{TOP}" width="{pw}" height="{ph}" fill="none" '
                   'stroke="black" stroke-width="1"/>')
        out.append(f'<text x="{LEFT + pw / 2:.1f}" y="{HEIGHT - 18}" text-anchor="middle" '
                   f'font-size="13">{escape(self.x_label)}</text>')
        out.append(f'<text x="18" y="{TOP + ph / 2:.1f}" text-anchor="middle" font-size="13" '
                   f'transform="rotate(-90 18 {TOP + ph / 2:.1f})">{escape(self.y_label)}</text>')
        # Series, clipped to the plot area.
        out.append(f'<clipPath id="plot"><rect x="{LEFT}" y="{TOP}" width="{pw}" '
                   f'height="{ph}"/></clipPath>')
        out.append('<g clip-path="url(#plot)">')
        for i, (name, points, line, markers, dashed, c) in enumerate(self.series):
            colour = COLOURS[c % len(COLOURS)]
            if line and len(points) > 1:
                path = " ".join(f"{_fmt(px(x))},{_fmt(py(y))}" for x, y in points)
                dash = ' stroke-dasharray="6 4"' if dashed else ""
                out.append(f'<polyline points="{path}" fill="none" stroke="{colour}" '
                           f'stroke-width="1.8"{dash}/>')
            if markers:
                for x, y in points:
                    out.append(self._marker(MARKERS[i % len(MARKERS)], px(x), py(y), colour))
        out.append("</g>")
        # Legend, in a top corner inside the plot.
        width = max(len(s[0]) for s in self.series) * 6.6 + 40
        lx = LEFT + pw - 12 if self.legend == "right" else LEFT + 12 + width
        ly = TOP + 16
        out.append(f'<rect x="{_fmt(lx - width)}" y="{ly - 12}" width="{_fmt(width + 6)}" '
                   f'height="{len(self.series) * 18 + 6}" fill="white" fill-opacity="0.9" '
                   'stroke="#999999" stroke-width="0.8"/>')
        for i, (name, _, line, markers, dashed, c) in enumerate(self.series):
            colour = COLOURS[c % len(COLOURS)]
            y = ly + 18 * i
            x0 = lx - width + 6
            if line:
                dash = ' stroke-dasharray="6 4"' if dashed else ""
                out.append(f'<line x1="{_fmt(x0)}" y1="{y - 4}" x2="{_fmt(x0 + 24)}" '
                           f'y2="{y - 4}" stroke="{colour}" stroke-width="1.8"{dash}/>')
            if markers:
                out.append(self._marker(MARKERS[i % len(MARKERS)], x0 + 12, y - 4, colour))
            out.append(f'<text x="{_fmt(x0 + 30)}" y="{y}">{escape(name)}</text>')
        out.append("</svg>")
        return "\n".join(out) + "\n"

    @staticmethod
    def _label(x, y, label, anchor, axis):
        if axis.log and axis.decades:
            return (f'<text x="{_fmt(x)}" y="{_fmt(y)}" text-anchor="{anchor}">10'
                    f'<tspan dy="-6" font-size="9">{label}</tspan></text>')
        return f'<text x="{_fmt(x)}" y="{_fmt(y)}" text-anchor="{anchor}">{escape(label)}</text>'

    @staticmethod
    def _marker(kind, x, y, colour):
        if kind == "circle":
            return (f'<circle cx="{_fmt(x)}" cy="{_fmt(y)}" r="4" fill="white" '
                    f'stroke="{colour}" stroke-width="1.8"/>')
        if kind == "square":
            return (f'<rect x="{_fmt(x - 3.5)}" y="{_fmt(y - 3.5)}" width="7" height="7" '
                    f'fill="{colour}"/>')
        if kind == "triangle":
            return (f'<polygon points="{_fmt(x)},{_fmt(y - 5)} {_fmt(x + 4.5)},{_fmt(y + 3.5)} '
                    f'{_fmt(x - 4.5)},{_fmt(y + 3.5)}" fill="{colour}"/>')
        return (f'<polygon points="{_fmt(x)},{_fmt(y - 5)} {_fmt(x + 5)},{_fmt(y)} '
                f'{_fmt(x)},{_fmt(y + 5)} {_fmt(x - 5)},{_fmt(y)}" fill="{colour}"/>')
