#!/usr/bin/env python3
"""Regenerates layout_fixture.txt: the text gfortran writes for each layout case below.

The cases (a layout and its values, or a report cell width/decimals/value) are turned into a
Fortran program, layout_reference.f90, which gfortran compiles and runs; its output, cut at
markers written between the cases, becomes the expected text of each case. The C++ tests read
the fixture; they need neither gfortran nor this script.

Run from anywhere:  python3 tests/reference/make_layout_fixture.py
"""

import math
import os
import re
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "..", "text", "layout_corpus.txt")
FORTRAN_SOURCE = os.path.join(HERE, "layout_reference.f90")
FIXTURE = os.path.join(HERE, "layout_fixture.txt")

INF = float("inf")
NAN = float("nan")


def title_pieces(text):
    text = text.ljust(80)[:80]
    return [text[i:i + 4] for i in range(0, 80, 4)]


# ---------------------------------------------------------------------------------------------
# Layout cases: (layout, [values]). Python int -> integer item, float -> double precision item,
# str -> character item.
CASES = []


def case(layout, *values):
    CASES.append((layout, list(values)))


def table(layout, values):
    for v in values:
        case(layout, v)


# I editing
table("(I5)", [0, 7, -7, 12345, -1234, 123456, -12345])
table("(I1)", [0, 9, -1, 10])
table("(I5.3)", [7, -7, 0, 12345])
table("(I5.0)", [0, 3])
table("(I3.0)", [0])
table("(I2.2)", [0, 5, 59, 100])
table("(I4.4)", [-5, 1234])
table("(I0)", [-45, 0, 123456789])
table("(I20)", [9223372036854775807, -9223372036854775807])
case("(3I5)", 1, -22, 333)
case("(I3,I5.3,I3.0,I4,I2)", -12, -7, 0, 0, 123)

# A editing and quoted text
table("(A)", ["abc", "", "trailing  "])
table("(A3)", ["abcdef", "a", "abc", ""])
table("(A5)", ["ab", "abcde", "abcdefgh"])
case("(2A4)", "ab", "cdefg")
case("(A,A)", "x ", " y")
case("(20A4)", *title_pieces("A TITLE OF A PILE GROUP, LOADED AT THE CAP"))
case("(12X,20A4,/,/)", *title_pieces("TITLE"))
case("('it''s',1X,\"say \"\"hi\"\"\")")
case("(5X,73('='))")
case("5X,73('-')")
case("(3('ab',1X))")
case("('a',5X)")
case("(5X)")
case("(I3,5X,I3)", 1, 2)
case("(T10,'a',TL5,'b',TR2,'c')")
case("(T3,I2,T1,I1)", 42, 7)

# Records: slashes, stopping at a data descriptor without a value, colons
case("(/)")
case("(/,/)")
case("('a',/,/,'b')")
case("(/,5X,'x',/)")
case("('a',3/,'b')")
case("(I3,/,I3)", 1)
case("(I5)")
case("(5X,'N = ',I5)")
case("('A',I2,'B',I2,'C')", 3)
case("(3(I2,:,','))", 1, 2)
case("(3(I2,','))", 1, 2)
case("(/,/,/,5X,'LOAD CASE : ',I5,/,5X,'CASE NAME : ',A80)", 3, "Dead load")

# Reversion and groups
case("(I3,(I2,'x'))", 1, 2, 3, 4)
case("(I3,2(I2,'x'),I1)", 1, 2, 3, 4, 5, 6, 7)
case("(2I3)", 1, 2, 3, 4, 5)
case("('h',I3,'t')", 1, 2)
case("(F6.2,1P,E12.4)", 1.5, 2.5, 3.5, 4.5)
case("(2(I2,2(A1)),'|')", 1, "a", "b", 2, "c", "d")
case("(1X,2(I2,3(I1)))", 1, 2, 3, 4, 5, 6, 7, 8)
case("(1X,2(I2,3(I1)))", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)
case("(I2,3(1X,2(I1,'.')))", 1, 2, 3, 4, 5, 6, 7, 8, 9)
case("(5X,I4,3X,A6,3(I8,2X),4X,I2)", 2, "GLOBAL", 1, 10, 1, 55)

# F editing
F_VALUES = [0.0, -0.0, 0.5, -0.5, 1.0, 123.456, -123.456, 1e-300, -1e-300, 1e300, 1e10,
            0.001, -0.004, 0.005, 0.015, 0.125, 0.375, 2.5, 1234.5678, 12345.678, INF, -INF,
            NAN]
table("(F10.3)", F_VALUES)
table("(F8.0)", [0.5, 1.5, 2.5, 9.5, -0.4, 99999999.0, 123456789.0])
table("(F8.4)", [9.99995, 9.99949, 9.9999499, -9.99995, 99.99995])
table("(F5.2)", [0.125, 0.375, 0.005, 0.015, 0.025, 0.5, -0.5, 9.999, 99.995, -9.995, 0.0])
table("(F3.0)", [2.5, 3.5, 0.5, 1.5, -0.5, 99.4, 99.5])
table("(F4.2)", [0.5, -0.5, 1.0, -1.0])
table("(F3.2)", [0.5, -0.5])
table("(F2.1)", [0.04, 0.06, -0.04])
table("(F1.0)", [0.4, 0.6, 5.0])
table("(F2.0)", [0.4, -0.4])
table("(F0.2)", [0.5, -0.5, -12.345, 0.0])
table("(F0.0)", [12.0, 0.4])
table("(F6.2)", [INF, -INF, NAN])
table("(F2.0)", [INF, NAN])
table("(F3.0)", [INF, -INF])
table("(F4.0)", [-INF, INF])
table("(F8.0)", [INF, -INF])
table("(F9.0)", [INF, -INF])
table("(F20.15)", [0.1, 1.0 / 3.0, -2.0 / 3.0])
table("(F30.20)", [0.1, 1e-10])
table("(F40.2)", [1e30, 1.7976931348623157e308])
table("(F12.4)", [5e-324, 2.2250738585072014e-308, 0.00005, 0.00015, 0.00025])
table("(1P,F10.3)", [0.1, 1.5, -2.5e-3])
table("(2P,F10.3)", [1.5, 123.456])
table("(-1P,F10.3)", [123.456, 0.5])
table("(-2P,F10.1)", [123.0, 5.0])
table("(-3P,F10.2)", [5.0, 15.0, 25.0, 4.9, 5.1])
case("(F8.3,1P,F8.3,0P,F8.3)", 1.25, 1.25, 1.25)

# E, ES and D editing
E_VALUES = [0.0, -0.0, 1.0, -1.0, 0.5, 123.456, 1e-100, 1e100, 1e-300, 1e300, 9.9999e9,
            9.99995e99, 9.99995, 1.23456e-5, 1.7976931348623157e308, 2.2250738585072014e-308,
            5e-324, 0.25, 0.35, 0.45, INF, -INF, NAN]
table("(E12.4)", E_VALUES)
table("(1P,E12.4)", E_VALUES)
table("(1P,E14.4)", [0.0, 1.0, -12345.6789, 1e-100, -1e-100])
table("(D12.4)", [1.5e3, 1e-100, 1e100, -0.5, 0.0])
table("(1P,D14.6)", [1e200, -3.25e-7])
table("(E10.4)", [1.0, -1.0, 0.0])
table("(E9.4)", [1.0, -1.0])
table("(E9.2)", [-1.0, 1.0])
table("(E8.2)", [-1.0])
table("(E10.1)", [0.25, 0.35, 0.05, 0.95, 0.96])
table("(E12.4E3)", [1e-100, 1.5, 1e-300])
table("(E10.3E1)", [1e5, 1e10, 1.0])
table("(E12.3E4)", [1e-300, 0.0])
table("(1P,E12.4E3)", [1e-100, 1.5])
table("(E13.5)", [-1.5e-5, 123456.789])
table("(E11.3)", [-1.5e-5, 0.0, 1e-100, -1e-100])
table("(E12.4)", [1e-99, 9.99995e-100, 1e-101])
table("(2P,E12.4)", [123.456, 0.0, -0.001])
table("(-1P,E12.4)", [123.456, 0.0])
table("(-3P,E12.4)", [123.456])
table("(1P,E10.3)", [-9.9995e-10, 9.9995e-10])
table("(1P,E12.1)", [2.5, 3.5])
table("(1P,E12.0)", [2.5, 3.5, 0.0])
table("(ES12.4)", [123.456, 0.0, -0.0, 9.99995, 1e-100, -1e100])
table("(ES10.3)", [INF, -INF, NAN])
table("(ES12.4E3)", [1e-5])
table("(E3.1)", [INF, NAN])
table("(E4.1)", [INF, -INF])
case("(1P,E12.4,0P,E12.4)", 1.5, 1.5)

# G editing
G_VALUES = [0.0, -0.0, 0.1, 0.099999, 0.09995, 0.0999949999, 0.099995, 0.0999950001, 0.5,
            1.0, 9.99949, 9.9995, 9.99951, 10.0, 99.995, 999.95, 9999.4, 9999.49, 9999.5,
            10000.0, 12345.678, 1e-100, 1e100, -1.5, -0.05, 1e-5, 0.12345678, 987.654321,
            -0.99996, INF, -INF, NAN]
table("(G12.4)", G_VALUES)
table("(1P,G12.4)", G_VALUES)
table("(G12.5)", [0.0, 1.0, 12.5, 123456.0, 99999.5, 99999.4, 0.099999])
table("(1P,G12.5)", [0.0, 1.0, 12.5, 123456.0, 99999.5, 1e-3, -2.5e-7])
table("(1P,G13.5)", [0.0, 3.14159265, -12345.678, 1e12])
table("(1P,G18.8)", [1.0 / 3.0, 1e7 / 3.0, 123456789.0, -0.0001234, 99999999.5, 0.0])
table("(G10.3)", [0.0, 1.0, 999.0, 999.5, 0.1, 0.0999, -5.5])
table("(G12.4E3)", [1.5, 1.5e5, 0.0])
table("(G6.4)", [1.5])
table("(G6.1)", [1.5])
table("(G5.1)", [1.5e3])
table("(G8.4)", [1.5])
table("(G12.1)", [1.5, 0.15, 9.6, 0.0])
table("(G15.8)", [0.1, 99999999.5, 0.099999999999])
table("(3P,G12.4)", [1.5e10, 1.5])
case("(1P,G12.4,0P,G12.4)", 1e5, 1e5)
table("(G3.1)", [INF, NAN])
table("(G10.3)", [INF, -INF])

# The scale factor leaves I and A editing alone, and lasts until the next P
case("(1P,I5,I6.3,A4,A,I3)", 42, -7, "ab", "text", 0)
case("(2P,A3,I4,F8.2,I4,G12.4,A)", "abcd", 12, 1.5, -3, 2.5, "x")
case("(1P,E12.4,I4,D12.4,G12.4,G12.4,0P,E12.4,F8.3)", 9.99995, 5, 9.99995e-100, 9.99995, 0.5e5,
     9.99995, 9.99995)

# Signs
case("(SP,F8.3,I5,E12.4,SS,F8.3,S,I4)", 1.5, 3, 1.0, 2.0, 4)
case("(SP,G12.4,F6.1,I3)", 0.0, 0.0, 0)

# Lines left open by $ (no blanks skipped at the end, no reversion)
case("(1P,E14.4,$)", 1.0)
case("(I5,$)", 3)
case("(/,5X,'USER DEFINED LOAD-SETTLEMENT CURVE',$)")
case("('abc',$)")
case("(/,$)")
case("(I3,/,I3,$)", 1, 2)

# Layouts of the reports
case("(/,5X,'LENGTH,YY    ( ',A2,' ) = ',1P,G12.4,'   ',/,5X,'WIDTH, ZZ    ( ',A2,' ) = ',"
     "G12.4,'   ',/,5X,'THICKNESS,XX ( ',A2,' ) = ',G12.4)", "IN", 120.0, "IN", 96.5, "IN", 0.0)
case("(15X,'Date:  January ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
     5, 2024, 9, 3, 0)
case("(5X,I5,2X,1P,7(G18.8,3X))", 12, 1.0, -2.5e-5, 3.0e8, 0.0, 1.0 / 7.0, -1e10, 42.0)
case("(1X,I8,2X,13E11.3)", 3, *[(-1.0) ** i * 10.0 ** (i - 6) * 1.2345 for i in range(13)])
case("(1X,4X,'x(',A2,')',3X,13(F9.2,2X))", "IN", *[i * 12.5 for i in range(13)])
case("(5X,I6,6X,1P,3(G12.5,2X),3(G12.5,2X),G12.5)", 4, 1.0, -2.0, 3.5e-4, 1e6, 0.0, -7.25, 99.9)
case("(5X,I6,6X,6(E11.4,2X))", 17, 1.0, -2.0, 3.5e-4, 1e6, 0.0, -7.25)
case("(/,/,5X,1P,'* CONTROL PARAMETERS *',/,9X,'TOLERANCE ON CONVERGENCE OF FOUNDATION "
     "REACTION,',4X,' = ',G12.5,/,9X,'TOLERANCE ON DETERMINATION OF DEFLECTIONS',11X,' = ',"
     "G12.5,A3,/,9X,'MAX NO OF ITERATIONS ALLOWED FOR FOUNDATION ANALYSIS =',I9,/,9X,'MAXIMUM "
     "NO OF ITERATIONS ALLOWED FOR PILE ANALYSIS   =',I9,/,9X,'FACTOR TO APPLY THE LOAD IN "
     "INCREMENTS',14X,' = ',G12.5,/,9X,'MINIMUM FACTOR FOR LOAD INCREMENTS    ',14X,' = ',"
     "G12.5)", 1e-4, 1e-5, " IN", 100, 100, 1.0, 0.1)
case("(/,8X,'CURVE',I3,6X,'        AXIAL LOAD ',3X,E10.3,A4,/)", 2, -150.0, " LBS")
case("('- ANALYSIS FOR LOAD CASE ',I3,'/',I3,/,' STEP:',I5,' TCUR:',F10.4,' ITERATION:',I5,/)",
     1, 3, 2, 0.5, 7)
case("('    2 SOLUTION AT ',F8.2,' % OF THE TOTAL LOAD')", 62.5)
case("(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF/',5X,"
     "'THE INPUT MAX. LOAD TRANSFER')", 360.0)
case("(5X,'  Pile N. ',4X,6(I6,7X),I7)", 1, 2, 3, 4, 5, 6, 7)
case("(/,5X,'    N',3X,6(7X,A1,I1,I1,8X))", "F", 1, 1, "F", 1, 2, "F", 1, 3, "M", 1, 4,
     "M", 1, 5, "M", 1, 6)
case("(/,7X,'PILE DIAMETER = ',F10.3,1X,A3)", 24.0, " IN")
case("(9X,'PRINT RESULTS EVERY ',I5,' NODE(S)')", 5)

# Every layout the reports use (tests/text/layout_corpus.txt), with values of the kinds its data
# descriptors take.


def data_kinds(layout):
    """The data descriptor letters of one pass through `layout`, repeat counts expanded."""
    text = re.sub(r"'(?:[^']|'')*'|\"(?:[^\"]|\"\")*\"", ",", layout).upper().replace(" ", "")
    pos = 0

    def parse_list():
        nonlocal pos
        kinds = ""
        while pos < len(text) and text[pos] != ")":
            m = re.match(r"(\d*)\(", text[pos:])
            if m:
                pos += m.end()
                inner = parse_list()
                pos += 1
                kinds += inner * int(m.group(1) or 1)
                continue
            m = re.match(r"(\d*)(ES|[IFEDGA])\d*", text[pos:])
            if m and not re.match(r"-?\d+P", text[pos:]):
                kinds += ("E" if m.group(2) == "ES" else m.group(2)) * int(m.group(1) or 1)
                pos += m.end()
                continue
            pos += 1
        return kinds

    return parse_list()


REAL_SAMPLES = [1.5, -0.03125, 12345.678, 0.1, 2.5e-7, 1e6 / 3, -7.0, 0.0]
TEXT_SAMPLES = ["IN", " KN", "LBS", "-", "GLOBAL", "Pile group under wind load"]
with open(CORPUS) as corpus:
    for layout in corpus.read().splitlines():
        values = []
        for n, kind in enumerate(data_kinds(layout)):
            if kind == "I":
                values.append((n * 7) % 10)
            elif kind == "A":
                values.append(TEXT_SAMPLES[n % len(TEXT_SAMPLES)])
            else:
                values.append(REAL_SAMPLES[n % len(REAL_SAMPLES)])
        case(layout, *values)

# ---------------------------------------------------------------------------------------------
# Report cells: (width, decimals, value), written by the real-cell rule implemented in Fortran
# below (fixed form with d decimals for zero, exponent form 1P,Ew.d outside the single-precision
# bounds 10^(3-d) and 10^d, otherwise fixed form with d - k decimals).
CELLS = []


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def next_up(x):
    return math.nextafter(x, INF)


def next_down(x):
    return math.nextafter(x, -INF)


CELL_VALUES = [0.0, -0.0, 1e-51, -1e-51, 1e-50, 0.5, -0.5, 12.5, 1234.5, 12345.0, -12345.0,
               9.99996, 999.99996, 0.0123, 0.015, 0.0099, 1e-300, 1e300, 123.456789,
               -98765.4321, 3.0, 0.99999, 1.0, 100.0, 1000.0, 9999.99, INF, -INF]
for w, d in [(12, 4), (13, 5), (14, 4), (16, 4), (18, 5), (12, 5), (15, 8), (17, 8), (16, 8),
             (11, 5), (19, 5), (19, 4), (12, 3), (13, 1), (10, 2), (14, 5), (18, 8), (15, 5)]:
    low = f32(10.0 ** (3 - d))
    high = f32(10.0 ** d)
    for v in CELL_VALUES + [low, next_up(low), next_down(low), -low, high, next_down(high),
                            next_up(high), 10.0 ** (3 - d), 10.0 ** d]:
        CELLS.append((w, d, v))

# ---------------------------------------------------------------------------------------------


def real_literal(v):
    bits = struct.unpack("<q", struct.pack("<d", v))[0]
    if bits == -(2 ** 63):
        return "transfer(-9223372036854775807_int64 - 1_int64, 0d0)"
    return "transfer(%d_int64, 0d0)" % bits


def char_literal(s):
    return "'" + s.replace("'", "''") + "'"


def item_literal(v):
    if isinstance(v, bool):
        raise TypeError("no logical items")
    if isinstance(v, int):
        return "%d_int64" % v
    if isinstance(v, float):
        return real_literal(v)
    return char_literal(v)


def fortran_program():
    lines = [
        "! Generated by make_layout_fixture.py: the reference output of every layout case.",
        "program layout_reference",
        "  use, intrinsic :: iso_fortran_env, only: int64",
        "  implicit none",
        "  integer, parameter :: u = 10",
        "  character(len=4096) :: path",
        "  call get_command_argument(1, path)",
        "  open(u, file=trim(path), status='replace', action='write', form='formatted')",
    ]
    for n, (layout, values) in enumerate(CASES, 1):
        lines.append("  write(u,'(A,I0)') '@@BEGIN ', %d" % n)
        # Fortran wants the outer parentheses; the reports may leave them out.
        enclosed = layout if layout.startswith("(") else "(" + layout + ")"
        fmt = '"' + enclosed.replace('"', '""') + '"'
        items = ", ".join(item_literal(v) for v in values)
        lines.append("  write(u,%s) %s" % (fmt, items))
        lines.append("  write(u,'(A)') '@@END'")
    for n, (w, d, v) in enumerate(CELLS, 1):
        lines.append("  write(u,'(A,I0)') '@@BEGIN ', %d" % (len(CASES) + n))
        lines.append("  call write_real_cell(u, %d, %d, %s)" % (w, d, real_literal(v)))
        lines.append("  write(u,'(A)') '@@END'")
    lines += [
        "  close(u)",
        "contains",
        "  ! A real in w columns, its form chosen by its magnitude; the line is left open.",
        "  subroutine write_real_cell(u, w, d, v)",
        "    integer, intent(in) :: u, w, d",
        "    double precision, intent(in) :: v",
        "    real :: low, high",
        "    integer :: k, n",
        "    character(len=40) :: fmt",
        "    low = 10.0**(3 - d)",
        "    high = 10.0**d",
        "    if (v == 0d0 .or. abs(v) < 1.0d-50) then",
        "      write(fmt, '(A,I0,A,I0,A)') '(F', w, '.', d, ',$)'",
        "      write(u, fmt) 0d0",
        "      return",
        "    end if",
        "    n = -1",
        "    if (abs(v) > low .and. abs(v) < high) then",
        "      k = int(log10(abs(v)))",
        "      if (k < 0) k = k - 1",
        "      n = d - k",
        "      if (n > d + 2) n = -1",
        "    end if",
        "    if (n < 0) then",
        "      write(fmt, '(A,I0,A,I0,A)') '(1P,E', w, '.', d, ',$)'",
        "    else",
        "      write(fmt, '(A,I0,A,I0,A)') '(F', w, '.', n, ',$)'",
        "    end if",
        "    write(u, fmt) v",
        "  end subroutine",
        "end program",
    ]
    return "\n".join(lines) + "\n"


def escape(s):
    return s.replace("\\", "\\\\").replace("\n", "\\n") + "|"


def value_line(v):
    if isinstance(v, int):
        return "int %d" % v
    if isinstance(v, float):
        bits = struct.unpack("<Q", struct.pack("<d", v))[0]
        return "real %016x %r" % (bits, v)
    return "text " + escape(v)


def main():
    source = fortran_program()
    with open(FORTRAN_SOURCE, "w") as f:
        f.write(source)
    with tempfile.TemporaryDirectory() as tmp:
        exe = os.path.join(tmp, "layout_reference")
        out = os.path.join(tmp, "out.txt")
        subprocess.run(["gfortran", "-O0", "-ffree-line-length-none", "-o", exe,
                        FORTRAN_SOURCE], check=True)
        subprocess.run([exe, out], check=True)
        with open(out) as f:
            text = f.read()
    outputs = {}
    pos = 0
    while True:
        start = text.find("@@BEGIN ", pos)
        if start < 0:
            break
        eol = text.index("\n", start)
        n = int(text[start + 8:eol])
        end = text.index("@@END\n", eol + 1)
        outputs[n] = text[eol + 1:end]
        pos = end + 6
    total = len(CASES) + len(CELLS)
    if len(outputs) != total:
        sys.exit("expected %d outputs, found %d" % (total, len(outputs)))
    lines = ["# Expected output of each case, written by gfortran (%s)." %
             subprocess.run(["gfortran", "--version"], capture_output=True,
                            text=True).stdout.splitlines()[0],
             "# Generated by make_layout_fixture.py; do not edit. Texts end at '|', with \\n and"
             " \\\\ escaped."]
    for n, (layout, values) in enumerate(CASES, 1):
        lines.append("case %d" % n)
        lines.append("layout " + layout)
        lines += [value_line(v) for v in values]
        lines.append("expect " + escape(outputs[n]))
    for n, (w, d, v) in enumerate(CELLS, len(CASES) + 1):
        bits = struct.unpack("<Q", struct.pack("<d", v))[0]
        lines.append("cell %d %d %d %016x %r" % (n, w, d, bits, v))
        lines.append("expect " + escape(outputs[n]))
    with open(FIXTURE, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("%d layout cases, %d cells -> %s" % (len(CASES), len(CELLS), FIXTURE))


if __name__ == "__main__":
    main()
