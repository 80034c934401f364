"""Verification problems of pile groups: rigid caps, a battered pair, a bent, a flexible cap.

The piles are those of pile_problems.py (EI = 1E10 lb-in^2, straight-line user curves, English
units); the problems differ in how many piles stand under the cap and how they are placed.
"""

import math

import references as ref
from inputs import Case, FIX, PIN, Load, Model, Pile, Plate, Row
from manual import Section, difference, value
from svg_chart import Chart

EI = 25.0e6 * 400.0
KA = 2.0e6  # lb/in, the slope of the load-settlement lines


def rigid_cap_statics(runner):
    s = Section("Rigid cap on two and on four piles under an eccentric load")
    tol = 1.0e-6
    s.tolerance = f"relative difference at most {difference(tol)}."
    d, v, e, multiplier = 36.0, 100000.0, 12.0, 1.5
    a, b, v4, ey, ez = 36.0, 24.0, 100000.0, 12.0, -8.0
    s.text(f"""
**Model.** Vertical piles on straight-line load-settlement curves of slope {KA:.3g} lb/in, their
heads in the plane of the cap (X = 0), loaded by a vertical force away from the centre.

- *Two piles* at Y = -{d:g} and +{d:g} in, pinned in the XY plane (no head moment about Z) and
  fixed in the XZ plane, the second pile {multiplier:g} times as stiff axially (axial multiplier
  {multiplier:g}). The force `V = {v:g} lb` acts at `Y = e = {e:g} in`.
- *Four piles* at Y = +-{a:g} in, Z = +-{b:g} in, pinned both ways, all alike. The force
  `V = {v4:g} lb` acts at `Y = e_y = {ey:g} in`, `Z = e_z = {ez:g} in`.
""")
    s.text("""
**Reference.** Statics. Two piles: moment equilibrium about each head gives
`N1 = V (d - e) / (2 d)` and `N2 = V (d + e) / (2 d)` whatever their stiffnesses; the settlements
are `s = N / (multiplier ka)`, the cap settles by their mean at the origin and rotates about Z by
`-(s2 - s1) / (2 d)`. Four piles of equal stiffness under a rigid cap (Poulos and Davis (1980),
*Pile Foundation Analysis and Design*): the forces vary linearly over the plan,
`N = V / n + V e_y Y / sum(Y²) + V e_z Z / sum(Z²)`; the cap settles by `V / (n ka)` and rotates
by `theta_z = -V e_y / (ka sum(Y²))` and `theta_y = V e_z / (ka sum(Z²))`. No pile carries a
lateral force or a head moment.
""")
    m = Model("TWO PILES, ECCENTRIC LOAD", increments=20,
              cases=[Case("V AT Y = E", [Load(fx=v, at=(0.0, e, 0.0))])],
              piles=[Pile(y=-d, connect_y=PIN, connect_z=FIX),
                     Pile(y=d, connect_y=PIN, connect_z=FIX, axial_multiplier=multiplier)])
    two = runner.space("rigid-cap-two-piles", m)[0]
    n1, n2 = ref.two_pile_forces(d, v, e)
    s1, s2 = n1 / KA, n2 / (multiplier * KA)
    s.text("Two piles:")
    for pile, n in zip(two.piles, (n1, n2)):
        s.compare(f"axial force of pile {pile.number} (lb)", pile.local_values[6], n, tol)
    s.compare("settlement at the origin (in)", two.displacement[0], 0.5 * (s1 + s2), tol)
    s.compare("rotation about Z (rad)", two.displacement[5], -(s2 - s1) / (2.0 * d), tol)
    s.compare("lateral forces and head moments, largest (lb, lb-in; against V)",
              max(abs(x) for p in two.piles for x in p.local_values[7:12]), 0.0, tol,
              scale=v)
    s.comparison_table()

    heads = [(sy * a, sz * b) for sy in (-1.0, 1.0) for sz in (-1.0, 1.0)]
    m = Model("FOUR PILES, ECCENTRIC LOAD", increments=20,
              cases=[Case("V AT Y = EY, Z = EZ", [Load(fx=v4, at=(0.0, ey, ez))])],
              piles=[Pile(y=y, z=z, connect_y=PIN, connect_z=PIN) for y, z in heads])
    four = runner.space("rigid-cap-four-piles", m)[0]
    forces = ref.rigid_cap_axial_forces(heads, (v4, ey, ez))
    s.text("Four piles:")
    for pile, (y, z), n in zip(four.piles, heads, forces):
        s.compare(f"axial force of pile {pile.number} at Y = {y:g}, Z = {z:g} (lb)",
                  pile.local_values[6], n, tol)
    syy, szz = sum(y * y for y, _ in heads), sum(z * z for _, z in heads)
    s.compare("settlement at the origin (in)", four.displacement[0], v4 / (4 * KA), tol)
    s.compare("rotation about Y (rad)", four.displacement[4], v4 * ez / (KA * szz), tol)
    s.compare("rotation about Z (rad)", four.displacement[5], -v4 * ey / (KA * syy), tol)
    s.compare("lateral forces and head moments, largest (lb, lb-in; against V)",
              max(abs(x) for p in four.piles for x in p.local_values[7:12]), 0.0, tol,
              scale=v4)
    s.comparison_table()
    return s


def battered_pair(runner):
    s = Section("Battered pair: the horizontal load carried axially")
    d, batter, v, h = 30.0, 20.0, 20000.0, 5000.0
    es = 1.0
    t = math.radians(batter)
    x_meet = -d / math.tan(t)
    tol = 1.0e-3
    s.tolerance = f"relative difference at most {difference(tol)}."
    s.text(f"""
**Model.** Two piles with their heads at Y = -{d:g} and +{d:g} in, battered {batter:g} degrees
away from each other in the XY plane, pinned to the cap in that plane (no head moment about Z)
and fixed out of it. The soil is very soft across the piles (p-y slope {es:g} lb/in²), so that
bending carries almost nothing; the load-settlement lines have the slope {KA:.3g} lb/in. The
axes of the two piles meet on the cap's centre line at X = {x_meet:.4g} in (above the cap), and
the load acts there: `V = {v:g} lb` down and `H = {h:g} lb` along Y.
""")
    s.text(f"""
**Reference.** Statics of a two-bar truss: with N1 and N2 the compressions of the piles leaning
towards -Y and +Y and t the batter, `N1 cos t + N2 cos t = V` and `N2 sin t - N1 sin t = H`, so
`N1 = (V / cos t - H / sin t) / 2` and `N2 = (V / cos t + H / sin t) / 2`. The point where the
axes meet moves as the joint of that truss: its displacement u satisfies `u . a_i = N_i / ka`
along each pile axis `a_i`. The limit is exact when the piles have no lateral stiffness; here the
lateral stiffness of a pinned pile, `1 / f_yy` from Hetenyi's finite-pile flexibility (see the
finite pile), is {1.0 / ref.finite_pile_flexibility(es, EI, 800.0)[0] / KA:.1e} of its axial
stiffness, which sets the tolerance.
""")
    beta_deg = 90.0 - batter
    m = Model("BATTERED PAIR", length=800.0, increments=50, es=es,
              cases=[Case("V AND H WHERE THE AXES MEET", [Load(fx=v, fy=h, at=(x_meet, 0, 0))])],
              piles=[Pile(y=-d, alpha=180.0, beta=beta_deg, connect_y=PIN, connect_z=FIX),
                     Pile(y=d, alpha=0.0, beta=beta_deg, connect_y=PIN, connect_z=FIX)])
    a = runner.space("battered-pair", m)[0]
    n1, n2 = ref.battered_pair_forces(t, v, h)
    for pile, n in zip(a.piles, (n1, n2)):
        s.compare(f"axial force of pile {pile.number} (lb)", pile.local_values[6], n, tol)
    # The joint's displacement from the cap's: u_C = u_O + theta x r_C with r_C = (x_meet, 0, 0).
    u_x = a.displacement[0]
    u_y = a.displacement[1] + a.displacement[5] * x_meet
    c, sn = math.cos(t), math.sin(t)
    s.compare("vertical displacement where the axes meet (in)", u_x,
              (n1 + n2) / (2.0 * KA * c), tol)
    s.compare("horizontal displacement where the axes meet (in)", u_y,
              (n2 - n1) / (2.0 * KA * sn), tol)
    s.compare("lateral forces of the piles, largest (lb; against H)",
              max(abs(x) for p in a.piles for x in p.local_values[7:9]), 0.0, tol, scale=h)
    s.comparison_table()
    return s


def plane_and_space_bent(runner):
    s = Section("The plane and the space form of the same bent")
    es, length, per_row, spacing = 100.0, 800.0, 3, 36.0
    rows = [Row(vert=0.0, hor=-36.0, slope=0.0, npiles=per_row, spacing=spacing),
            Row(vert=0.0, hor=36.0, slope=15.0, npiles=per_row, spacing=spacing)]
    load = (300.0, 30.0, 500.0)
    n_coarse, n_fine = 50, 100
    b = ref.beta(es, EI)
    tol, agree = 1.0e-3, 1.0e-6
    s.tolerance = (f"relative difference at most {difference(tol)} against K^-1 P for the values "
                   f"extrapolated to h = 0 from {n_coarse} and {n_fine} increments; the plane and "
                   f"the space model agree to {difference(agree)} of each value.")
    flexibility = ref.finite_pile_flexibility(es, EI, length)
    u_ref, row_ref = ref.plane_bent([(r.vert, r.hor, math.radians(r.slope), r.npiles)
                                     for r in rows], KA, ref.invert2(*flexibility), load)
    axial_ratio = max(abs(f_local[0]) for _, f_local in row_ref) / ref.critical_load(es, EI)
    s.text(f"""
**Model.** A bent of two rows of {per_row} piles, {spacing:g} in apart across the plane: row 1
vertical at Y = {rows[0].hor:g} in, row 2 battered {rows[1].slope:g} degrees towards +Y at
Y = +{rows[1].hor:g} in, heads at X = 0, fixed to the cap. Piles {length:g} in long,
`EI = {EI:.4g} lb-in²`, on p-y lines of slope `k = {es:g} lb/in²` (`beta L = {b * length:.3g}`)
and load-settlement lines of slope `ka = {KA:.3g} lb/in`. The cap carries `V = {load[0]:g} lb`,
`H = {load[1]:g} lb` and `M = {load[2]:g} lb-in` about Z at the origin; the loads are small so
that the axial forces do not change the lateral stiffness (`P / Pcr` at most
{axial_ratio:.1e}, `Pcr = 2 sqrt(k EI)`). The bent is entered twice: as a
plane model (two rows of {per_row} piles) and as a space model (the {2 * per_row} piles at
Z = -{spacing:g}, 0, +{spacing:g} in). Each is run with {n_coarse} and {n_fine} increments and
extrapolated to h = 0 as in the P-delta problem.
""")
    s.text("""
**Reference.** The bent is a linear structure: `K U = P` with `K = sum(T k T^T)` over the
piles, k the head stiffness of one pile in its own axes (axial: ka; lateral: the inverse of
Hetenyi's finite-pile head flexibility, see the finite pile) and T the row transformation
`[[c, -s, 0], [s, c, 0], [x s - y c, x c + y s, 1]]` (c, s the cosine and sine of the batter,
(x, y) the head). The script assembles K, solves for U and takes each pile's local forces as
`k T^T U`.
""")
    cases = [Case("V, H AND M AT THE ORIGIN", [Load(fx=load[0], fy=load[1], mz=load[2])])]
    plane, space = {}, {}
    for n in (n_coarse, n_fine):
        m = Model("BENT, PLANE FORM", length=length, increments=n, es=es, ka=KA,
                  cases=cases, rows=rows)
        plane[n] = runner.plane(f"bent-plane-{n}", m)[0]
        piles = [Pile(x=r.vert, y=r.hor, z=j * spacing, beta=90.0 - r.slope)
                 for r in rows for j in range(-(per_row // 2), per_row // 2 + 1)]
        m = Model("BENT, SPACE FORM", length=length, increments=n, es=es, ka=KA,
                  cases=cases, piles=piles)
        space[n] = runner.space(f"bent-space-{n}", m)[0]

    def plane_values(a):
        """U, then per row the axial force, lateral force and moment of one pile."""
        out = list(a.displacement)
        for row in a.piles:
            out += row.local_values[3:6]
        return out

    def space_values(a):
        """The same from the space model: its first pile of each row stands for the row."""
        out = [a.displacement[0], a.displacement[1], a.displacement[5]]
        for r in range(len(rows)):
            local = a.piles[r * per_row].local_values
            out += [local[6], local[7], local[11]]
        return out

    names = ["vertical displacement (in)", "horizontal displacement (in)", "rotation (rad)"]
    for r in range(len(rows)):
        names += [f"row {r + 1}: axial force of a pile (lb)",
                  f"row {r + 1}: lateral force of a pile (lb)",
                  f"row {r + 1}: head moment of a pile (lb-in)"]
    reference = list(u_ref)
    for _, f_local in row_ref:
        reference += f_local
    fine_plane, coarse_plane = plane_values(plane[n_fine]), plane_values(plane[n_coarse])
    extrapolated = [(4.0 * f - c) / 3.0 for f, c in zip(fine_plane, coarse_plane)]
    for name, p, r in zip(names, extrapolated, reference):
        s.compare(f"{name}, plane, h = 0", p, r, tol)
    fine_space, coarse_space = space_values(space[n_fine]), space_values(space[n_coarse])
    extrapolated_space = [(4.0 * f - c) / 3.0 for f, c in zip(fine_space, coarse_space)]
    for name, p, r in zip(names, extrapolated_space, reference):
        s.compare(f"{name}, space, h = 0", p, r, tol, shown=False)
    s.comparison_table()

    rows_out = []
    worst = 0.0
    for name, pf, sf, pe, se, r in zip(names, fine_plane, fine_space, extrapolated,
                                       extrapolated_space, reference):
        gap = abs(pf - sf) / max(abs(pf), abs(sf))
        worst = max(worst, gap)
        rows_out.append([name, value(pf), value(sf), difference(gap), value(se), value(r),
                         difference(abs(se / r - 1.0))])
    # Every pile of a row must carry the same forces in the space model.
    spread = 0.0
    for r in range(len(rows)):
        group = [p.local_values[6:12] for p in space[n_fine].piles[r * per_row:(r + 1) * per_row]]
        for values in group[1:]:
            spread = max(spread, max(abs(x - y) / max(abs(y), 1e-300)
                                     for x, y in zip(values, group[0]) if abs(y) > 1e-9))
    s.text(f"The two forms side by side ({n_fine} increments), and the space form extrapolated "
           "to h = 0 against K^-1 P:")
    s.table(["Quantity", "plane", "space", "plane - space", "space, h = 0", "K^-1 P", "diff."],
            rows_out)
    s.check(f"plane and space form agree: largest relative difference {difference(worst)} "
            f"(at most {difference(agree)})", worst <= agree)
    s.check(f"the piles of a row carry the same forces in the space form: largest relative "
            f"difference {difference(spread)} (at most {difference(agree)})", spread <= agree)
    return s


def stiff_plate(runner):
    s = Section("A very stiff plate against the rigid cap")
    spacing, v, ey, ez = 40.0, 90000.0, 10.0, -6.0
    size, thickness = 120.0, 12.0
    moduli = (4.0e4, 4.0e5, 4.0e6, 4.0e7, 4.0e8, 4.0e9, 4.0e10, 4.0e11, 4.0e12)
    e_main = moduli[-1]
    heads = [(sy * spacing, sz * spacing) for sy in (-1.0, 0.0, 1.0) for sz in (-1.0, 0.0, 1.0)]
    tol = 1.0e-4
    slope_from, slope_to = 4.0e9, 4.0e10
    s.tolerance = (f"relative difference at most {difference(tol)} (of V / 9 for the pile forces) "
                   f"for the stiffest plate, E = {e_main:.0e} psi; the difference falls as 1 / E "
                   f"(slope between -1.1 and -0.9 from {slope_from:.0e} to {slope_to:.0e} psi).")
    s.text(f"""
**Model.** Nine vertical piles on a square grid of {spacing:g} in (Y, Z = -{spacing:g}, 0,
+{spacing:g}), pinned to the cap, on load-settlement lines of slope {KA:.3g} lb/in. The cap is a
flexible plate {size:g} x {size:g} x {thickness:g} in meshed with 6 x 6 elements, of modulus E
from {moduli[0]:.0e} psi (a plate much softer than the piles: the piles near the load take most
of it) to {e_main:.0e} psi (a million times that of concrete: a plate that does not bend).
The load is `V = {v:g} lb` down at `Y = e_y = {ey:g} in`, `Z = e_z = {ez:g} in`, applied as V
and the two moments it makes about the cap origin.
""")
    s.text("""
**Reference.** A rigid cap on piles of equal axial stiffness (Poulos and Davis (1980)): the
forces vary linearly over the plan, `N = V / 9 + V e_y Y / sum(Y²) + V e_z Z / sum(Z²)`, the
origin settles by `V / (9 ka)` and the cap rotates by `theta_y = V e_z / (ka sum(Z²))` and
`theta_z = -V e_y / (ka sum(Y²))`. A plate converges to this as its bending stiffness grows; the
difference is proportional to the plate's flexibility, 1 / E. (The displacement of the plate at
the origin, where the load and its moments act on it, also holds the local bending of the plate
around that point, which falls as 1 / E as well.)
""")
    forces = ref.rigid_cap_axial_forces(heads, (v, ey, ez))
    syy, szz = sum(y * y for y, _ in heads), sum(z * z for _, z in heads)
    piles = [Pile(y=y, z=z, connect_y=PIN, connect_z=PIN) for y, z in heads]
    errors = []
    summary = None
    for e in moduli:
        m = Model("NINE PILES UNDER A FLEXIBLE CAP", increments=20, ka=KA,
                  cap=(size, size, thickness), plate=Plate(m=6, n=6, e=e, nu=0.2),
                  cases=[Case("V AWAY FROM THE CENTRE", [Load(fx=v, at=(0.0, ey, ez))])],
                  piles=piles)
        summary = runner.plate(f"plate-{e:.0e}", m)[0]
        # The plate summary gives the forces of the piles on the cap: minus their compression.
        got = [-row[0] for row in summary.pile_forces]
        errors.append(max(abs(g - n) for g, n in zip(got, forces)) / (v / 9.0))
    for i, ((y, z), n) in enumerate(zip(heads, forces)):
        s.compare(f"axial force of pile {i + 1} at Y = {y:g}, Z = {z:g} (lb)",
                  -summary.pile_forces[i][0], n, tol, scale=v / 9.0)
    node = summary.node_displacement
    s.compare("settlement of the plate at the origin (in)", node[0], v / (9.0 * KA), tol)
    s.compare("rotation about Y at the origin (rad)", node[4], v * ez / (KA * szz), tol)
    s.compare("rotation about Z at the origin (rad)", node[5], -v * ey / (KA * syy), tol)
    s.comparison_table()

    i9, i10 = moduli.index(slope_from), moduli.index(slope_to)
    slope = math.log(errors[i10] / errors[i9]) / math.log(moduli[i10] / moduli[i9])
    s.text("Largest difference of the pile forces from the rigid cap's, relative to V / 9, "
           "against the plate's modulus:")
    s.table(["E (psi)", "difference"], [[f"{e:.0e}", difference(x)]
                                        for e, x in zip(moduli, errors)])
    s.check(f"slope of the difference against E from {slope_from:.0e} to {slope_to:.0e} psi: "
            f"{slope:.3f} (between -1.1 and -0.9)", -1.1 <= slope <= -0.9)
    c = Chart("Flexible cap: distance from the rigid cap", "modulus of the plate E (psi)",
              "largest pile-force difference / (V / 9)", x_log=True, y_log=True)
    c.add("plate against rigid cap", list(zip(moduli, errors)))
    c.add("slope -1 (difference proportional to 1 / E)",
          [(e, errors[i10] * moduli[i10] / e) for e in moduli[3:]], markers=False, dashed=True)
    s.chart("plate-rigid-limit.svg", c,
            "Pile forces under a flexible cap approach those of the rigid cap as 1 / E")
    return s
