"""Input data files of the verification models, written as the host writes them.

Every model here is English units (pounds, inches) and takes its soil from the user's curves:
straight-line p-y curves p = es * y over the whole pile, straight-line load-settlement curves
Q = ka * s and torque-rotation curves T = kt * theta. The piles are then linear beams on a
Winkler foundation with linear axial and torsional springs at their heads, which is what the
closed forms of references.py describe. The records follow the input data file of the README
(sections 1 to 9, then the user p-y, load-settlement and torque-rotation sections).
"""

from dataclasses import dataclass, field
from typing import List, Optional, Tuple

PIN, FIX, RES = 1, 2, 3


def num(value):
    """A real as the input takes it: the shortest text that reads back as the same double."""
    return repr(float(value))


@dataclass
class Pile:
    """A pile row of a space model: head, batter (degrees) and head connection."""
    x: float = 0.0
    y: float = 0.0
    z: float = 0.0
    alpha: float = 0.0
    beta: float = 90.0
    connect_y: int = FIX
    connect_z: int = FIX
    spring_y: float = 0.0
    spring_z: float = 0.0
    axial_multiplier: float = 1.0


@dataclass
class Row:
    """A pile row of a plane model: head (VERT, HOR), batter from the vertical (degrees)."""
    vert: float = 0.0
    hor: float = 0.0
    slope: float = 0.0
    connect: int = FIX
    spring: float = 0.0
    npiles: int = 1
    spacing: float = 36.0


@dataclass
class Load:
    """A concentrated load: forces along X (down), Y, Z, moments about X, Y, Z, its point."""
    fx: float = 0.0
    fy: float = 0.0
    fz: float = 0.0
    mx: float = 0.0
    my: float = 0.0
    mz: float = 0.0
    at: Tuple[float, float, float] = (0.0, 0.0, 0.0)

    def record(self):
        # The input orders a load as the plane components first: Fx, Fy, Mz, Fz, My, Mx, X, Y, Z.
        values = (self.fx, self.fy, self.mz, self.fz, self.my, self.mx) + tuple(self.at)
        return " ".join(num(v) for v in values)


@dataclass
class Case:
    """A load case: its name and its concentrated loads."""
    name: str
    loads: List[Load]


@dataclass
class Plate:
    """The flexible cap: plate centre (Y, Z), elements along Y and Z, modulus, Poisson's ratio."""
    yc: float = 0.0
    zc: float = 0.0
    m: int = 4
    n: int = 4
    e: float = 4.0e6
    nu: float = 0.2


@dataclass
class Model:
    """One verification model: a pile property, linear curves, piles or rows, one load case."""
    title: str
    length: float = 800.0         # pile length, in
    increments: int = 80          # finite-difference increments of the pile
    e: float = 25.0e6             # modulus of elasticity, psi
    inertia: float = 400.0        # moment of inertia, in^4 (both axes)
    area: float = 20.0            # cross-sectional area, in^2
    width: float = 12.0           # pile width, in
    es: float = 400.0             # slope of the p-y lines, lb/in per in
    ka: float = 2.0e6             # slope of the load-settlement line, lb/in
    kt: float = 5.0e9             # slope of the torque-rotation line, lb-in/rad
    axial_reach: float = 10.0     # the load-settlement line runs from -reach to +reach, in
    twist_reach: float = 1.0      # the torque-rotation line likewise, rad
    # Points (force, settlement) and (torque, twist) of the two head curves in place of the
    # straight lines above.
    ls_points: Optional[List[Tuple[float, float]]] = None
    tr_points: Optional[List[Tuple[float, float]]] = None
    cases: List[Case] = field(default_factory=list)
    piles: List[Pile] = field(default_factory=list)   # a space model
    rows: List[Row] = field(default_factory=list)     # a plane model
    cap: Tuple[float, float, float] = (0.0, 0.0, 0.0)  # LENGTH,YY, WIDTH,ZZ, THICKNESS,XX
    plate: Optional[Plate] = None
    tol_reaction: float = 1.0e-9
    tol_deflection: float = 1.0e-12

    @property
    def plane(self):
        return bool(self.rows)


def input_text(model):
    """The input data file of `model`."""
    plane = model.plane
    out = [model.title, "KORVA INPUT DATA, VERSION 1"]
    out.append("SECTION 1: CONTROL SWITCHES")
    flexible = 1 if model.plate else 0
    torsion = 0 if plane else 1
    out.append(f"1 {2 if plane else 3} 0 {flexible} 1 1 {torsion} 0 0 0 0 0")
    out.append("SECTION 2: PILE CAP (LENGTH Y, WIDTH Z, THICKNESS X)")
    out.append(" ".join(num(v) for v in model.cap))
    if model.plate:
        p = model.plate
        out.append(f"{num(p.yc)} {num(p.zc)} {p.m} {p.n} {num(p.e)} {num(p.nu)}")
    out.append("SECTION 3: LOAD CASES")
    out.append(f"{len(model.cases)} 0 0 0")
    for case in model.cases:
        out.append("0 0 0 1 0 100 100")
        out.append(f"{num(model.tol_reaction)} {num(model.tol_deflection)} 1.0 0.001")
        out.append(case.name[:80])
        out.append("0 0 0 0 0 0 0")
        out.append("2 1 1.0 0")  # print option 2, every node
        out.append(str(len(case.loads)))
        out.extend(load.record() for load in case.loads)
        out.append("0")  # no distributed loads
        out.append("0")  # no stiffness load levels
    out.append("SECTION 4: LOAD COMBINATIONS")
    out.append("0 0 0 0")
    out.append("SECTION 5: DISTRIBUTED LOAD SETS")
    out.append("0")
    out.append("SECTION 6: PILE GROUPS")
    if plane:
        out.append(str(len(model.rows)))
        for r in model.rows:
            out.append(f"{r.connect} {r.npiles} 1 1 1")
            out.append(f"{num(r.spring)} {num(r.spacing)} 1.0 1.0 1.0")
            out.append(f"{num(r.vert)} {num(r.hor)} {num(r.slope)} 0.0")
    else:
        out.append(str(len(model.piles)))
        for p in model.piles:
            out.append(f"{p.connect_y} {p.connect_z} 1 1 1 1")
            out.append(f"{num(p.spring_y)} {num(p.spring_z)} 1.0 1.0 1.0 1.0 "
                       f"{num(p.axial_multiplier)}")
            out.append(" ".join(num(v) for v in (p.x, p.y, p.z, p.alpha, p.beta)) + " 0.0")
    out.append("SECTION 7: PILE PROPERTIES")
    out.append("1")
    out.append("1 1")
    out.append(f"{model.increments} {num(model.length)} {num(model.e)} 1")
    out.append(f"0.0 {num(model.length)} 1 0 0")
    out.append("SECTION 8: CROSS SECTIONS")
    out.append("1")
    out.append("0 0 0")
    out.append("'LINEAR PILE'")
    out.append(f"{num(model.width)} 0 0 0 0 0 0 0")
    out.append(f"1.0E7 {num(model.area)} {num(model.inertia)} {num(model.inertia)}"
               " 0 1.0E12 1.0E12 1.0E12 0 0")
    out.append("SECTION 9: SOIL LAYERS")
    out.append("0")
    # One p-y line above the heads and one far below the tips: every node gets p = es * y.
    out.append("USER P-Y CURVES")
    out.append("1")
    out.append("1 2")
    for x in (-1000.0, 10.0 * model.length):
        out.append(num(x))
        out.append("2")
        out.append("0.0 0.0")
        out.append(f"{num(model.es * 1000.0)} 1000.0")
    out.append("USER LOAD-SETTLEMENT CURVES")
    out.append("1")
    out.extend(_curve(model.ls_points, model.ka, model.axial_reach))
    if not plane:
        out.append("USER TORQUE-ROTATION CURVES")
        out.append("1")
        out.extend(_curve(model.tr_points, model.kt, model.twist_reach))
    return "\n".join(out) + "\n"


def _curve(points, slope, reach):
    """The records of a user head curve: its points, or the line of `slope` from -reach to reach."""
    if points is None:
        points = [(-slope * reach, -reach), (0.0, 0.0), (slope * reach, reach)]
    return [f"1 {len(points)}"] + [f"{num(force)} {num(movement)}" for force, movement in points]
