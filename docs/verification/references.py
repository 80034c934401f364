"""The reference values of the verification problems, from closed forms and statics.

Nothing here reads a result of the program: every value follows from the formula named with it.
Sign conventions are those of the program's results data file, so that a reference and a program
value can be compared directly:

- a pile runs along its local x axis from the head (x = 0) down to the tip; its deflection y is
  along local y and its head rotation is the slope dy/dx (the cap's rotation about Z for a
  vertical pile loaded along Y);
- the head force H and the head moment M are the force and the moment that the cap applies to
  the pile head (along +y, about +z);
- the moment along the pile is printed as EI y'' (positive where the pile is bent with its
  convex side towards -y), the opposite of the internal sign -EI y''.

Sources:
- Hetenyi, M. (1946). Beams on Elastic Foundation. University of Michigan Press: the
  semi-infinite beam loaded at its end, the finite beam with free ends loaded at one end, and
  beams on an elastic foundation under an axial force.
- Timoshenko, S. P. and Gere, J. M. (1961). Theory of Elastic Stability, 2nd ed. McGraw-Hill:
  beam-columns and bars on an elastic foundation.
- Poulos, H. G. and Davis, E. H. (1980). Pile Foundation Analysis and Design. Wiley: the rigid
  cap on piles of equal axial stiffness, whose forces vary linearly over the plan.
"""

import cmath
import math


# ----------------------------------------------------------------------------------------------
# Beams on a Winkler foundation (Hetenyi)


def beta(k, ei):
    """Characteristic of a beam on an elastic foundation, (k / 4EI)^(1/4), 1/length."""
    return (k / (4.0 * ei)) ** 0.25


def long_pile_flexibility(k, ei):
    """Head flexibility of a semi-infinite pile: (f_yy, f_ytheta, f_thetatheta).

    y0 = f_yy H + f_ytheta M and theta0 = f_ytheta H + f_thetatheta M (Hetenyi:
    y0 = 2 H beta / k, theta0 = -2 H beta^2 / k under H; y0 = -2 M beta^2 / k,
    theta0 = 4 M beta^3 / k under M).
    """
    b = beta(k, ei)
    return 2.0 * b / k, -2.0 * b * b / k, 4.0 * b ** 3 / k


def finite_pile_factors(beta_l):
    """Hetenyi's factors of a finite beam with free ends loaded at one end, (A, B, C).

    With s = sinh(bL), c = cosh(bL), sn = sin(bL), cs = cos(bL) and D = s^2 - sn^2:
    A = (s c - sn cs) / D, B = (s^2 + sn^2) / D, C = (s c + sn cs) / D. They multiply the three
    terms of the semi-infinite flexibility and tend to 1 as bL grows.
    """
    s, c = math.sinh(beta_l), math.cosh(beta_l)
    sn, cs = math.sin(beta_l), math.cos(beta_l)
    d = s * s - sn * sn
    return (s * c - sn * cs) / d, (s * s + sn * sn) / d, (s * c + sn * cs) / d


def finite_pile_flexibility(k, ei, length):
    """Head flexibility (f_yy, f_ytheta, f_thetatheta) of a pile of finite length, free tip."""
    f_yy, f_yt, f_tt = long_pile_flexibility(k, ei)
    a, b, c = finite_pile_factors(beta(k, ei) * length)
    return f_yy * a, f_yt * b, f_tt * c


def long_pile_moment(k, ei, h, m, x):
    """Moment EI y'' at depth x of a semi-infinite pile under head force h and head moment m.

    Hetenyi: y = (2 beta / k) e^(-bx) [H cos bx - beta M (cos bx - sin bx)], hence
    EI y'' = (H / beta) e^(-bx) sin bx - M e^(-bx) (cos bx + sin bx).
    """
    b = beta(k, ei)
    e = math.exp(-b * x)
    return (h / b) * e * math.sin(b * x) - m * e * (math.cos(b * x) + math.sin(b * x))


def long_pile_deflection(k, ei, h, m, x):
    """Deflection at depth x of a semi-infinite pile under head force h and head moment m."""
    b = beta(k, ei)
    e = math.exp(-b * x)
    return (2.0 * b / k) * e * (h * math.cos(b * x) - b * m * (math.cos(b * x) - math.sin(b * x)))


# ----------------------------------------------------------------------------------------------
# The beam-column on a Winkler foundation (Timoshenko and Gere; Hetenyi)


def critical_load(k, ei):
    """Buckling load of an infinite beam on an elastic foundation, 2 sqrt(k EI)."""
    return 2.0 * math.sqrt(k * ei)


def long_beam_column_head(k, ei, p, h):
    """Head deflection and slope of a semi-infinite pile with axial compression p, free head.

    EI y'''' + P y'' + k y = 0 with the head moment zero and the head force H equal to the whole
    soil reaction (the shear -EI y''' - P y' at the head). With rho = P / (2 sqrt(k EI)) the
    decaying solution is e^(-ax) (A cos gx + B sin gx), a = beta sqrt(1 - rho),
    g = beta sqrt(1 + rho), and the head conditions give
    y0 = 2 H a / (k (1 - 2 rho)) and theta0 = -2 H beta^2 / (k (1 - 2 rho)):
    the free-headed pile buckles at rho = 1/2, P = sqrt(k EI).
    """
    b = beta(k, ei)
    rho = p / critical_load(k, ei)
    a = b * math.sqrt(1.0 - rho)
    return 2.0 * h * a / (k * (1.0 - 2.0 * rho)), -2.0 * h * b * b / (k * (1.0 - 2.0 * rho))


def finite_beam_column_head(k, ei, p, length, h):
    """Head deflection and slope of the same beam-column when it ends at `length` (free tip).

    The general solution is the sum of e^(r x) over the four roots of EI r^4 + P r^2 + k = 0;
    the four constants follow from the head (no moment, shear H) and the tip (no moment, no
    shear). Used to bound the effect of the finite length on long_beam_column_head.
    """
    disc = cmath.sqrt(p * p - 4.0 * ei * k)
    roots = []
    for r2 in ((-p + disc) / (2.0 * ei), (-p - disc) / (2.0 * ei)):
        r = cmath.sqrt(r2)
        roots += [r, -r]

    def derivative(n, x):
        return [r ** n * cmath.exp(r * x) for r in roots]

    def shear(x):
        # EI y''' + P y': at the head it equals H, the whole soil reaction (the integral of k y,
        # by the differential equation and a tip without shear).
        return [ei * d3 + p * d1 for d3, d1 in zip(derivative(3, x), derivative(1, x))]

    c = solve([derivative(2, 0.0), shear(0.0), derivative(2, length), shear(length)],
              [0.0, h, 0.0, 0.0])
    y0 = sum(ci * f for ci, f in zip(c, derivative(0, 0.0)))
    t0 = sum(ci * f for ci, f in zip(c, derivative(1, 0.0)))
    return y0.real, t0.real


# ----------------------------------------------------------------------------------------------
# Statics of rigid caps


def rigid_cap_axial_forces(piles, load):
    """Axial forces of vertical piles under a rigid cap loaded by a vertical force.

    `piles` are the (Y, Z) positions of the heads, `load` is (V, Y, Z): the force and its point.
    With piles of equal axial stiffness whose heads are centred on the origin, the force of a
    pile is linear over the plan (Poulos and Davis):
        N = V / n + V e_y Y / sum(Y^2) + V e_z Z / sum(Z^2),
    which assumes sum(Y) = sum(Z) = sum(Y Z) = 0 (a symmetric layout).
    """
    v, ey, ez = load
    n = len(piles)
    syy = sum(y * y for y, _ in piles)
    szz = sum(z * z for _, z in piles)
    for name, total in (("Y", sum(y for y, _ in piles)), ("Z", sum(z for _, z in piles)),
                        ("YZ", sum(y * z for y, z in piles))):
        if abs(total) > 1.0e-9 * (syy + szz):
            raise ValueError(f"pile layout not symmetric: sum of {name} is {total}")
    return [v / n + (v * ey * y / syy if syy else 0.0) + (v * ez * z / szz if szz else 0.0)
            for y, z in piles]


def two_pile_forces(d, v, e):
    """The two piles of a cap at Y = -d and +d under a vertical force V at Y = e.

    Moment equilibrium about either head gives the pair whatever the piles' stiffnesses:
    N1 = V (d - e) / (2 d), N2 = V (d + e) / (2 d).
    """
    return v * (d - e) / (2.0 * d), v * (d + e) / (2.0 * d)


def battered_pair_forces(theta, v, h):
    """Axial forces of two piles battered by +-theta whose axes meet at the point of the load.

    Pile 1 leans towards -Y, pile 2 towards +Y; with the load (V down, H along +Y) at the point
    where the axes meet, the pair is a two-bar truss:
    N1 cos t + N2 cos t = V and N2 sin t - N1 sin t = H.
    """
    c, s = math.cos(theta), math.sin(theta)
    return 0.5 * (v / c - h / s), 0.5 * (v / c + h / s)


# ----------------------------------------------------------------------------------------------
# Linear models: K^-1 P with K assembled here


def solve(a, b):
    """x with a x = b, by Gaussian elimination with partial pivoting (a is not changed)."""
    n = len(b)
    m = [list(row) + [b[i]] for i, row in enumerate(a)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(m[r][col]))
        if m[pivot][col] == 0.0:
            raise ZeroDivisionError("singular matrix")
        m[col], m[pivot] = m[pivot], m[col]
        for r in range(col + 1, n):
            f = m[r][col] / m[col][col]
            for c in range(col, n + 1):
                m[r][c] -= f * m[col][c]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (m[r][n] - sum(m[r][c] * x[c] for c in range(r + 1, n))) / m[r][r]
    return x


def invert2(f_yy, f_yt, f_tt):
    """The 2 by 2 stiffness of a pile head from its flexibility."""
    det = f_yy * f_tt - f_yt * f_yt
    return f_tt / det, -f_yt / det, f_yy / det


def plane_bent(rows, ka, lateral, load):
    """Cap displacement and row forces of a plane bent of linear piles, U = K^-1 P.

    `rows` are (x, y, slope, n): head coordinates (vertical X, horizontal Y), batter from the
    vertical in radians, piles per row. `lateral` is the head stiffness (k_yy, k_yt, k_tt) of
    one pile in its own axes, `ka` its axial stiffness. `load` is (V, H, M) at the origin, M
    about Z (M = X F_Y - Y F_X). A row turns its local forces (axial, lateral, moment) into cap
    forces with
        T = [[c, -s, 0], [s, c, 0], [x s - y c, x c + y s, 1]]
    and sees the local head displacement T^T U. Returns U and, per row, the local displacement
    and the local forces of one pile (axial, lateral, moment).
    """
    k_yy, k_yt, k_tt = lateral
    local_k = [[ka, 0.0, 0.0], [0.0, k_yy, k_yt], [0.0, k_yt, k_tt]]
    big_k = [[0.0] * 3 for _ in range(3)]
    transforms = []
    for x, y, slope, n in rows:
        c, s = math.cos(slope), math.sin(slope)
        t = [[c, -s, 0.0], [s, c, 0.0], [x * s - y * c, x * c + y * s, 1.0]]
        transforms.append(t)
        for i in range(3):
            for j in range(3):
                big_k[i][j] += n * sum(t[i][a] * local_k[a][b] * t[j][b]
                                       for a in range(3) for b in range(3))
    u = solve(big_k, list(load))
    out = []
    for t in transforms:
        u_local = [sum(t[a][i] * u[a] for a in range(3)) for i in range(3)]
        f_local = [sum(local_k[i][j] * u_local[j] for j in range(3)) for i in range(3)]
        out.append((u_local, f_local))
    return u, out
