"""Verification problems of a single pile: lateral, axial and torsional response at the head.

Every model is one pile (or two, where a pair holds the cap against rotation) of a linear
material on straight-line user curves, English units. The pile of the lateral problems is
EI = 25E6 psi x 400 in^4 = 1E10 lb-in^2 in a soil of p-y slope k = 400 lb/in^2, so that
beta = (k / 4EI)^(1/4) = 0.01 /in.
"""

import math

import references as ref
from inputs import Case, Load, Model, Pile
from manual import Section, difference, value
from svg_chart import Chart

EI = 25.0e6 * 400.0
K = 400.0
H = 1000.0  # lb, the lateral head force of the lateral problems


def _order(e_coarse, e_fine, n_coarse, n_fine):
    return math.log(e_coarse / e_fine) / math.log(n_fine / n_coarse)


def _moment(node):
    return node[3]  # the bending moment of plane y as the results data file writes it, EI y''


# ----------------------------------------------------------------------------------------------


def winkler_long_pile(runner):
    s = Section("Long elastic pile on a Winkler foundation, free and fixed head")
    b = ref.beta(K, EI)
    length = 800.0
    n_list = (12, 25, 50, 100)
    n_main = n_list[-1]
    d, ka_fixed = 1000.0, 1.0e12
    tol, held = 5.0e-3, 1.0e-6
    s.tolerance = (f"relative difference at most {difference(tol)} with {n_main} increments "
                   f"(beta h = {b * length / n_main:g}); observed order of convergence between "
                   f"1.9 and 2.1 from {n_list[-2]} to {n_list[-1]} increments; the fixed head's "
                   f"rotation at most {difference(held)} of the free head's.")
    s.text(f"""
**Model.** A vertical pile {length:g} in long, `EI = {EI:.4g} lb-in²`, on straight-line p-y
curves `p = k y` with `k = {K:g} lb/in²` over its whole length
(`beta = (k / 4EI)^(1/4) = {b:g} /in`, `beta L = {b * length:g}`: a long pile). The pile is cut
into N = {", ".join(map(str, n_list))} increments (`h = L / N`).

- *Free head*: the pile is fixed into a cap that is free to rotate and carries a lateral force
  `H = {H:g} lb` at the pile head. The head takes the rotation that leaves it without moment.
- *Fixed head*: two such piles under one cap, at Y = -{d:g} and +{d:g} in, with load-settlement
  lines of slope {ka_fixed:.0e} lb/in. They hold the cap against rotation (rotational
  stiffness `2 ka d² = {2 * ka_fixed * d * d:.0e} lb-in/rad`), so each head is fixed against
  rotation; the cap carries 2H.
""")
    s.text(f"""
**Reference.** Hetenyi (1946), *Beams on Elastic Foundation*, semi-infinite beam loaded at its
end. Free head: `y0 = 2 H beta / k`, `theta0 = -2 H beta² / k`, and the moment along the pile
`M(x) = (H / beta) e^(-beta x) sin(beta x)`, largest at `beta x = pi / 4`. Fixed head:
`y0 = H beta / k` with the head moment `H / (2 beta)`. The finite length changes these by less
than {max(abs(1 - f) for f in ref.finite_pile_factors(b * length)):.0e} at
`beta L = {b * length:g}` (Hetenyi's finite-beam factors). The central finite differences of the
pile solver make an error proportional to h²: halving h divides it by 4.
""")
    free, fixed = {}, {}
    for n in n_list:
        m = Model("LONG PILE, FREE HEAD", length=length, increments=n, es=K,
                  cases=[Case("H AT THE HEAD", [Load(fy=H)])], piles=[Pile()])
        free[n] = runner.space(f"winkler-free-{n}", m)[0]
        m = Model("LONG PILE, FIXED HEAD", length=length, increments=n, es=K, ka=ka_fixed,
                  cases=[Case("2H ON A CAP HELD AGAINST ROTATION", [Load(fy=2 * H)])],
                  piles=[Pile(y=-d), Pile(y=d)])
        fixed[n] = runner.space(f"winkler-fixed-{n}", m)[0]

    y_free, t_free, _ = ref.long_pile_flexibility(K, EI)
    y_free, t_free = y_free * H, t_free * H
    y_fixed, m_fixed = H * b / K, H / (2.0 * b)

    def m_max(a, n):
        """The largest moment over the nodes, and the closed form's largest over the same."""
        h = length / n
        program = max(_moment(node) for node in a.piles[0].nodes)
        reference = max(ref.long_pile_moment(K, EI, H, 0.0, j * h) for j in range(n + 1))
        return program, reference

    series = {
        "free head, y0": (lambda n: free[n].displacement[1], lambda n: y_free),
        "free head, theta0": (lambda n: free[n].displacement[5], lambda n: t_free),
        "free head, largest moment": (lambda n: m_max(free[n], n)[0],
                                      lambda n: m_max(free[n], n)[1]),
        "fixed head, y0": (lambda n: fixed[n].displacement[1], lambda n: y_fixed),
        "fixed head, head moment": (lambda n: fixed[n].piles[0].local_values[11],
                                    lambda n: m_fixed),
    }

    units = {"y0": "in", "theta0": "rad", "moment": "lb-in"}
    for name, (program, reference) in series.items():
        unit = next(u for key, u in units.items() if name.endswith(key))
        s.compare(f"{name} ({unit}), N = {n_main}", program(n_main), reference(n_main), tol)
    s.compare(f"fixed head, cap rotation (rad; against the free head's theta0), N = {n_main}",
              fixed[n_main].displacement[5], 0.0, held, scale=abs(t_free))
    s.comparison_table()

    errors = {name: [abs(p(n) / r(n) - 1.0) for n in n_list]
              for name, (p, r) in series.items()}
    rows = []
    for i, n in enumerate(n_list):
        row = [str(n), f"{b * length / n:.3g}"]
        for name in series:
            e = errors[name][i]
            order = "" if i == 0 else f" ({_order(errors[name][i - 1], e, n_list[i - 1], n):.2f})"
            row.append(difference(e) + order)
        rows.append(row)
    s.text("Relative error against the number of increments, with the observed order of "
           "convergence `log(e_coarse / e_fine) / log(N_fine / N_coarse)` in brackets:")
    s.table(["N", "beta h"] + list(series), rows)
    for name in series:
        order = _order(errors[name][-2], errors[name][-1], n_list[-2], n_list[-1])
        s.check(f"{name}: observed order {order:.2f} from {n_list[-2]} to {n_list[-1]} "
                "increments", 1.9 <= order <= 2.1)

    c = Chart("Finite-difference error of the long pile", "increments N",
              "relative error", x_log=True, y_log=True)
    for name in series:
        c.add(name, list(zip(n_list, errors[name])))
    top = max(max(e) for e in errors.values())
    c.add("slope -2 (error proportional to h squared)",
          [(n, top * (n_list[0] / n) ** 2) for n in n_list], markers=False, dashed=True)
    s.chart("winkler-convergence.svg", c,
            "Relative error of the long pile against the number of increments (log-log)")

    c = Chart("Free-head long pile: bending moment along the pile", "depth below the head (in)",
              "bending moment (lb-in)")
    xs = [length * i / 200 for i in range(201) if length * i / 200 <= 600.0]
    c.add("Hetenyi closed form", [(x, ref.long_pile_moment(K, EI, H, 0.0, x)) for x in xs],
          markers=False)
    for n in (n_list[0], n_list[-1]):
        h = length / n
        c.add(f"program, N = {n}", [(j * h, _moment(node))
                                    for j, node in enumerate(free[n].piles[0].nodes)
                                    if j * h <= 600.0], line=False)
    s.chart("winkler-moment.svg", c, "Bending moment along the free-head long pile")
    return s


# ----------------------------------------------------------------------------------------------


def finite_pile(runner):
    s = Section("Finite pile of intermediate length")
    b = ref.beta(K, EI)
    n = 100
    moment = 1.0e5
    main_bl = 2.5
    sweep = (0.5, 0.75, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0)
    tol = 2.0e-3
    s.tolerance = (f"relative difference at most {difference(tol)} ({n} increments, beta h at "
                   f"most {sweep[-1] / n:g}).")
    s.text(f"""
**Model.** The pile and soil of the long pile (`EI = {EI:.4g} lb-in²`, `k = {K:g} lb/in²`,
`beta = {b:g} /in`), now of length `L = (beta L) / beta` for beta L from {sweep[0]:g} (a short,
nearly rigid pile) to {sweep[-1]:g}, each cut into {n} increments, fixed into a cap free to
rotate. Two load cases: a lateral force `H = {H:g} lb`, and a moment `M = {moment:g} lb-in` about
Z at the head. The head moves and rotates as the cap does.
""")
    s.text(f"""
**Reference.** Hetenyi (1946), finite beam with free ends loaded at one end. With
`s = sinh(beta L)`, `c = cosh(beta L)`, `sn = sin(beta L)`, `cs = cos(beta L)`, `D = s² - sn²`:
`y0 = (2 H beta / k) A - (2 M beta² / k) B` and
`theta0 = -(2 H beta² / k) B + (4 M beta³ / k) C`, where `A = (s c - sn cs) / D`,
`B = (s² + sn²) / D` and `C = (s c + sn cs) / D`. The factors tend to 1 for a long pile and grow
as `2 / (beta L)`, `3 / (beta L)²` and `3 / (beta L)³` for a short one. The table below is
`beta L = {main_bl:g}` (L = {main_bl / b:g} in); the sweep shows the factors the program gives,
`y0 k / (2 H beta)`, `-theta0 k / (2 H beta²)` under H and `theta0 k / (4 M beta³)` under M,
against A, B and C.
""")
    results = {}
    for bl in sweep:
        length = bl / b
        m = Model(f"FINITE PILE, BETA L {bl:g}", length=length, increments=n, es=K,
                  cases=[Case("H AT THE HEAD", [Load(fy=H)]),
                         Case("M AT THE HEAD", [Load(mz=moment)])],
                  piles=[Pile()])
        results[bl] = runner.space(f"finite-{bl:g}", m)
    f_yy, f_yt, f_tt = ref.finite_pile_flexibility(K, EI, main_bl / b)
    under_h, under_m = results[main_bl]
    s.compare("y0 under H (in)", under_h.displacement[1], f_yy * H, tol)
    s.compare("theta0 under H (rad)", under_h.displacement[5], f_yt * H, tol)
    s.compare("y0 under M (in)", under_m.displacement[1], f_yt * moment, tol)
    s.compare("theta0 under M (rad)", under_m.displacement[5], f_tt * moment, tol)
    s.comparison_table()
    per_h, per_m = under_h.displacement[5] / H, under_m.displacement[1] / moment
    gap = abs(per_h - per_m) / abs(per_m)
    s.check(f"reciprocity (Maxwell-Betti): theta0 / H under H is {value(per_h)} /lb, y0 / M under "
            f"M is {value(per_m)} /lb, relative difference {difference(gap)} (at most "
            f"{difference(tol)})", gap <= tol)

    rows, points = [], {"A": [], "B": [], "C": []}
    for bl in sweep:
        under_h, under_m = results[bl]
        a, bb, c = ref.finite_pile_factors(bl)
        program = (under_h.displacement[1] * K / (2 * H * b),
                   -under_h.displacement[5] * K / (2 * H * b * b),
                   under_m.displacement[5] * K / (4 * moment * b ** 3))
        row = [f"{bl:g}"]
        for name, p, r in zip("ABC", program, (a, bb, c)):
            comparison = s.compare(f"factor {name} at beta L = {bl:g}", p, r, tol,
                                   shown=False)
            row += [value(p), value(r), difference(comparison.difference)]
            points[name].append((bl, p))
        rows.append(row)
    s.text("The head factors over the sweep (program, Hetenyi, relative difference):")
    s.table(["beta L", "A program", "A", "diff.", "B program", "B", "diff.", "C program", "C",
             "diff."], rows)

    c = Chart("Head factors of a finite pile", "beta L", "factor (1 for a long pile)",
              x_log=True, y_log=True)
    grid = [0.45 * (4.5 / 0.45) ** (i / 120) for i in range(121)]
    for i, name in enumerate("ABC"):
        c.add(f"{name}, Hetenyi", [(x, ref.finite_pile_factors(x)[i]) for x in grid],
              markers=False)
    for i, name in enumerate("ABC"):
        c.add(f"{name}, program", points[name], line=False, colour=i)
    s.chart("finite-pile-factors.svg", c,
            "Hetenyi's head factors A, B, C against beta L, closed form and program")
    return s


# ----------------------------------------------------------------------------------------------


def axial_end_bearing(runner):
    s = Section("Axial settlement of an end-bearing pile")
    length, e, area, k_tip = 800.0, 25.0e6, 20.0, 1.0e6
    flexibility = length / (e * area) + 1.0 / k_tip
    loads = (100000.0, 250000.0, -40000.0)
    tol = 1.0e-6
    s.tolerance = f"relative difference at most {difference(tol)}."
    settlements = (-10.0, -0.05, 0.0, 0.1, 0.3, 1.0, 10.0)
    s.text(f"""
**Model.** A vertical pile {length:g} in long, `E = {e:.3g} psi`, `A = {area:g} in²`, standing
on a stiff layer that acts as a spring of `k_tip = {k_tip:.3g} lb/in` under its tip and carrying
nothing along its shaft. Its load-settlement curve, given as user curve, is the line of that
pile, `s = Q (L / EA + 1 / k_tip)`, written at the settlements
{", ".join(f"{v:g}" for v in settlements)} in, so that the loads fall in different segments.
Three load cases on a cap over the pile: {", ".join(f"{v:g}" for v in loads)} lb along X
(downward; the last one pulls).
""")
    s.text("""
**Reference.** Elastic shortening of the pile plus the movement of its tip (any text on pile
settlement, e.g. Poulos and Davis (1980), *Pile Foundation Analysis and Design*):
`s = Q L / (E A) + Q / k_tip`, and the pile carries the whole load Q.
""")
    m = Model("END-BEARING PILE", length=length, e=e, area=area, increments=20,
              ls_points=[(v / flexibility, v) for v in settlements],
              cases=[Case(f"VERTICAL LOAD {v:g} LB", [Load(fx=v)]) for v in loads],
              piles=[Pile()])
    analyses = runner.space("axial-end-bearing", m)
    for q, a in zip(loads, analyses):
        s.compare(f"head settlement under {q:g} lb (in)", a.displacement[0],
                  q * (length / (e * area) + 1.0 / k_tip), tol)
        s.compare(f"axial force of the pile under {q:g} lb (lb)", a.piles[0].local_values[6],
                  q, tol)
        s.compare(f"lateral displacement and rotations under {q:g} lb, largest "
                  "(in, rad; against the settlement)",
                  max(abs(v) for v in a.displacement[1:]), 0.0, tol,
                  scale=abs(a.displacement[0]))
    s.comparison_table()
    return s


def torsion(runner):
    s = Section("Torsion of a pile")
    length, g, j = 800.0, 1.0e7, 800.0
    gj = g * j
    kt = gj / length
    torques = (1.0e5, -2.5e5)
    twists = (-1.0, -0.05, 0.0, 0.005, 0.02, 1.0)
    tol = 1.0e-6
    s.tolerance = f"relative difference at most {difference(tol)}."
    s.text(f"""
**Model.** A vertical pile {length:g} in long of torsional rigidity
`GJ = {g:.3g} psi x {j:g} in⁴ = {gj:.3g} lb-in²`, held against twist at its tip and without
torsional resistance along its shaft. Its torque-rotation curve, given as user curve, is the
line of that pile, `T = (GJ / L) theta`, written at the twists
{", ".join(f"{v:g}" for v in twists)} rad. Two load cases on a cap over the pile: a moment about
the pile axis (X) of {", ".join(f"{v:g}" for v in torques)} lb-in.
""")
    s.text("""
**Reference.** Saint-Venant torsion of a shaft fixed at one end (e.g. Timoshenko and Goodier,
*Theory of Elasticity*): `theta = T L / (G J)`, and the pile carries the whole torque.
""")
    m = Model("PILE IN TORSION", length=length, increments=20,
              tr_points=[(kt * v, v) for v in twists],
              cases=[Case(f"TORQUE {v:g} LB-IN", [Load(mx=v)]) for v in torques],
              piles=[Pile()])
    analyses = runner.space("torsion", m)
    for t, a in zip(torques, analyses):
        s.compare(f"twist of the cap under {t:g} lb-in (rad)", a.displacement[3], t * length / gj,
                  tol)
        s.compare(f"torque of the pile under {t:g} lb-in (lb-in)", a.piles[0].local_values[9], t,
                  tol)
        s.compare(f"cap translations and other rotations under {t:g} lb-in, largest "
                  "(in, rad; against the twist)",
                  max(abs(v) for i, v in enumerate(a.displacement) if i != 3), 0.0, tol,
                  scale=abs(a.displacement[3]))
    s.comparison_table()
    return s


# ----------------------------------------------------------------------------------------------


def p_delta(runner):
    s = Section("P-delta: a laterally loaded pile under axial compression")
    b = ref.beta(K, EI)
    p_cr = ref.critical_load(K, EI)
    length = 800.0
    n_coarse, n_fine = 50, 100
    ratios = (0.0, 0.1, 0.2, 0.3, 0.4)
    tol, axial = 1.0e-3, 1.0e-6
    length_effect = 0.0
    for rho in ratios:
        infinite = ref.long_beam_column_head(K, EI, rho * p_cr, H)
        finite = ref.finite_beam_column_head(K, EI, rho * p_cr, length, H)
        length_effect = max([length_effect] + [abs(f / i - 1.0) for f, i in zip(finite, infinite)])
    s.tolerance = (f"relative difference at most {difference(tol)} for the values extrapolated "
                   f"to h = 0 from {n_coarse} and {n_fine} increments; the axial force of the "
                   f"pile within {difference(axial)} of P.")
    s.text(f"""
**Model.** The long pile of the first problem (`L = {length:g} in`, `EI = {EI:.4g} lb-in²`,
`k = {K:g} lb/in²`, `beta L = {b * length:g}`), fixed into a cap free to rotate, with a lateral
force `H = {H:g} lb` and a vertical force P at the head. The load-settlement line passes P to the
pile as its axial force. P is a fraction `rho = P / Pcr` of `Pcr = 2 sqrt(k EI) = {p_cr:.4g} lb`,
the buckling load of an infinite beam on this foundation:
rho = {", ".join(f"{r:g}" for r in ratios)}. Each model is run with {n_coarse} and {n_fine}
increments, and the two results are extrapolated to h = 0 by Richardson's rule for an error
proportional to h² (the order the first problem shows):
`y(h = 0) = (4 y(N = {n_fine}) - y(N = {n_coarse})) / 3`.
""")
    s.text(f"""
**Reference.** The beam-column on an elastic foundation, `EI y'''' + P y'' + k y = 0`
(Timoshenko and Gere (1961), *Theory of Elastic Stability*; Hetenyi (1946)). For a semi-infinite
pile whose head carries no moment and a lateral force H (the whole soil reaction), the decaying
solution `e^(-a x) (A cos(g x) + B sin(g x))`, `a = beta sqrt(1 - rho)`, `g = beta sqrt(1 + rho)`,
gives `y0 = 2 H a / (k (1 - 2 rho))` and `theta0 = -2 H beta² / (k (1 - 2 rho))`: the axial force
amplifies the head deflection by `sqrt(1 - rho) / (1 - 2 rho)`, and a free-headed pile buckles at
`rho = 1/2`. At `beta L = {b * length:g}` the finite length changes these by at most
{length_effect:.1e} over these rho (the same beam-column ending at L with a free tip, its four
constants from the four end conditions).
""")
    rows, raw_points, extrapolated_points = [], [], []
    for rho in ratios:
        p = rho * p_cr
        got = {}
        for n in (n_coarse, n_fine):
            m = Model("P-DELTA", length=length, increments=n, es=K,
                      cases=[Case(f"P = {rho:g} PCR WITH H", [Load(fx=p, fy=H)])],
                      piles=[Pile()])
            got[n] = runner.space(f"p-delta-{rho:g}-{n}", m)[0]
        y_ref, t_ref = ref.long_beam_column_head(K, EI, p, H)
        y_fine, t_fine = got[n_fine].displacement[1], got[n_fine].displacement[5]
        y_ex = (4.0 * y_fine - got[n_coarse].displacement[1]) / 3.0
        t_ex = (4.0 * t_fine - got[n_coarse].displacement[5]) / 3.0
        cy = s.compare(f"y0 at rho = {rho:g} (in), extrapolated", y_ex, y_ref, tol)
        s.compare(f"theta0 at rho = {rho:g} (rad), extrapolated", t_ex, t_ref, tol)
        s.compare(f"axial force of the pile at rho = {rho:g} (lb)",
                  got[n_fine].piles[0].local_values[6], p, axial, scale=max(p, H))
        rows.append([f"{rho:g}", value(p), value(y_fine), value(y_ex), value(y_ref),
                     difference(abs(y_fine / y_ref - 1.0)), difference(cy.difference)])
        y_long = 2.0 * H * b / K
        raw_points.append((rho, y_fine / y_long))
        extrapolated_points.append((rho, y_ex / y_long))
    s.comparison_table()
    s.text(f"The head deflection with {n_fine} increments and extrapolated to h = 0, against the "
           "closed form:")
    s.table(["rho", "P (lb)", f"y0, N = {n_fine} (in)", "y0, h = 0 (in)", "y0 closed form (in)",
             f"diff. N = {n_fine}", "diff. h = 0"], rows)

    c = Chart("Amplification of the head deflection by the axial force", "rho = P / Pcr",
              "y0 / (2 H beta / k)", legend="left")
    grid = [0.42 * i / 84 for i in range(85)]
    c.add("closed form sqrt(1 - rho) / (1 - 2 rho)",
          [(r, math.sqrt(1.0 - r) / (1.0 - 2.0 * r)) for r in grid], markers=False)
    c.add(f"program, N = {n_fine}", raw_points, line=False)
    c.add("program, extrapolated to h = 0", extrapolated_points, line=False)
    s.chart("p-delta-amplification.svg", c,
            "Head deflection against the axial force, closed form and program")
    return s
