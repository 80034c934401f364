#!/usr/bin/env python3
"""Random inputs read by gfortran's list-directed READ and by FreeFormatReader, side by side.

A developer's tool, not part of the test suite: it needs gfortran and a built korva_core. It
writes random record texts (numbers of every form, quoted and undelimited text, commas, slashes,
repeats, blank lines, tabs, CR LF), reads each one with the same four requests in both readers
(integer, real, text, integer; text, real, real; a text line; integer, integer) and prints every
input on which they differ.

    python3 tests/reference/free_format_differential.py [--build build] [--count 2000] [--seed 1]

Inputs that meet one of gfortran's departures from the plain list-directed rules are skipped,
because Korva keeps the plain rule there on purpose (see free_format.h and the tests): a blank
line before a record that starts with a comma, a slash at the start of a line glued to a value,
a comma alone on a line, a repeated value r*v (gfortran refuses its copies for items of another
kind), and a real that overflows (gfortran stores Infinity, Korva refuses it). Every input ends
with a line end, as gfortran reports the end of the file for a last record cut short by a
slash or a null value without one.
"""

import argparse
import os
import random
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

FORTRAN = """\
program differential
  implicit none
  integer :: iv(4), ios
  real(8) :: rv(3)
  character(len=40) :: tv(2)
  character(len=80) :: line
  character(len=4096) :: path
  call get_command_argument(1, path)
  iv = -777; rv = -7.5d0; tv = 'unset'
  open(10, file=trim(path), status='old', action='read')
  read(10, *, iostat=ios) iv(1), rv(1), tv(1), iv(2)
  if (ios /= 0) goto 99
  print '(A,I0)', 'I ', iv(1)
  print '(A,ES26.17E3)', 'R ', rv(1)
  print '(A,A,A)', 'T [', trim(tv(1)), ']'
  print '(A,I0)', 'I ', iv(2)
  read(10, *, iostat=ios) tv(2), rv(2), rv(3)
  if (ios /= 0) goto 99
  print '(A,A,A)', 'T [', trim(tv(2)), ']'
  print '(A,ES26.17E3)', 'R ', rv(2)
  print '(A,ES26.17E3)', 'R ', rv(3)
  read(10, '(A)', iostat=ios) line
  if (ios /= 0) goto 99
  print '(A,A,A)', 'L [', trim(line), ']'
  read(10, *, iostat=ios) iv(3), iv(4)
  if (ios /= 0) goto 99
  print '(A,I0)', 'I ', iv(3)
  print '(A,I0)', 'I ', iv(4)
  stop
99 if (ios < 0) print '(A)', 'EOF'
  if (ios > 0) print '(A)', 'ERR'
end program
"""

CPP = r"""
#include <cstdio>
#include <fstream>
#include <sstream>
#include "text/free_format.h"
using namespace korva::text;
static std::string Trim(std::string s) { s.erase(s.find_last_not_of(' ') + 1); return s; }
int main(int, char** argv) {
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  FreeFormatReader r("case.dat", content.str());
  int32_t iv[4] = {-777, -777, -777, -777};
  double rv[3] = {-7.5, -7.5, -7.5};
  std::string tv[2] = {"unset", "unset"};
  try {
    r.ReadRecord({Int(iv[0], "a"), Real(rv[0], "b"), Text(tv[0], "c", 40), Int(iv[1], "d")});
    std::printf("I %d\nR %.17e\nT [%s]\nI %d\n", iv[0], rv[0], Trim(tv[0]).c_str(), iv[1]);
    r.ReadRecord({Text(tv[1], "e", 40), Real(rv[1], "f"), Real(rv[2], "g")});
    std::printf("T [%s]\nR %.17e\nR %.17e\n", Trim(tv[1]).c_str(), rv[1], rv[2]);
    std::printf("L [%s]\n", Trim(r.ReadTextLine("a line")).c_str());
    r.ReadRecord({Int(iv[2], "h"), Int(iv[3], "i")});
    std::printf("I %d\nI %d\n", iv[2], iv[3]);
  } catch (const InputError& e) {
    std::printf("%s\n", e.Status() == korva::run::kStatusInputEndOfFile ? "EOF" : "ERR");
    std::fprintf(stderr, "%s\n", e.what());
  }
}
"""

TOKENS = ["1", "2", "-3", "+4", "0", "007", "2.5", ".5", "5.", "1e3", "1.5D-2", "1.0+5", "-2.5-1",
          "abc", "x", "e5", "-", "'a b'", '"x,y"', "'it''s'", "'a\nb'", "2*", "1*", "*", ",",
          ",,", " , ", "/", " ", "  ", "\t", "\n", "\n\n", "\r\n", "'", '"', "1.2.3", "12x",
          "1 ,", ", 2", "2*5", "3*-3", "2*'q'"]

KNOWN_DEPARTURES = [
    r"(^|\n)[ \t\r]*\n[ \t\r\n]*,",  # blank line, then a comma
    r"^[ \t\r]*\n",  # blank line before the first record
    r"\n[ \t\r]*/[^ \t\r\n,/]",  # slash starting a line, glued to a value
    r"\n[ \t\r]*,[ \t\r]*\n",  # comma alone on a line
    r"\d\*[^ \t\r\n,/]",  # r*v
]


def normal(lines):
    out = []
    for line in lines:
        if line.startswith("R ") and "Inf" not in line and "NaN" not in line:
            out.append("R %r" % float(line[2:]))
        else:
            out.append(line.rstrip())
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--show", type=int, default=20)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    with tempfile.TemporaryDirectory() as tmp:
        fortran_exe = os.path.join(tmp, "gf")
        cpp_exe = os.path.join(tmp, "cc")
        with open(os.path.join(tmp, "gf.f90"), "w") as f:
            f.write(FORTRAN)
        with open(os.path.join(tmp, "cc.cpp"), "w") as f:
            f.write(CPP)
        subprocess.run(["gfortran", "-o", fortran_exe, os.path.join(tmp, "gf.f90")], check=True)
        subprocess.run(["g++", "-std=c++20", "-O1", "-I" + os.path.join(ROOT, "src"),
                        os.path.join(tmp, "cc.cpp"),
                        os.path.join(args.build, "libkorva_core.a"), "-o", cpp_exe], check=True)
        path = os.path.join(tmp, "case.dat")
        compared = differ = 0
        for _ in range(args.count):
            text = "".join(rng.choice(TOKENS) + rng.choice(["", " ", ",", "\n"])
                           for _ in range(rng.randint(1, 14))) + "\n"
            if any(re.search(p, text) for p in KNOWN_DEPARTURES):
                continue
            compared += 1
            with open(path, "w", newline="") as f:
                f.write(text)
            gf = normal(subprocess.run([fortran_exe, path], capture_output=True,
                                       text=True).stdout.splitlines())
            cc = normal(subprocess.run([cpp_exe, path], capture_output=True,
                                       text=True).stdout.splitlines())
            if any("Infinity" in v or "NaN" in v for v in gf) and cc and cc[-1] == "ERR":
                continue  # an overflow: gfortran stores Infinity, Korva refuses the value
            if gf != cc:
                differ += 1
                if differ <= args.show:
                    print("INPUT   ", repr(text))
                    print("gfortran", gf)
                    print("korva   ", cc)
        print(f"{compared} inputs compared, {differ} read differently")
        return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
