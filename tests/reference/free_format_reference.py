#!/usr/bin/env python3
"""Reference reads for the free-format reader, taken from gfortran's list-directed READ.

For every case of the table below this script writes the input text to a file, has a Fortran
program read it with exactly the READ statements the case names, and records what Fortran read
(or that it stopped with an error or at the end of the file). The results go into
free_format_gfortran.txt, which tests/text/free_format_reference_test.cpp replays through
FreeFormatReader. gfortran is needed only to regenerate the fixture:

    python3 tests/reference/free_format_reference.py

A case is (name, reads, input). Each read is one READ statement:
  a string of I, R and T   one list-directed READ of an integer, real(8) and character(40)
                           item per letter, in that order
  "L"                      one text line, READ with format (A) into character(80)
  "-"                      a list-directed READ with no items (passes over one line)
Every item starts at a sentinel (-777, -7.5, 'unset') so that an item a slash or a null value
leaves alone shows as unchanged. The output of one case is one line per item read
("I 5", "R  1.5...E+000", "T [text]", "L [line]", "SKIP"), and "EOF" or "ERR" when a READ fails,
after which the case stops. In the fixture, input and output are written with the escapes \\n,
\\r, \\t, \\\\ and \\xNN.

Cases that gfortran reads differently from Korva on purpose (overflow to Infinity, NaN, the Q
exponent, semicolon separators, a repeated integer refused for a real item, and the few places
where gfortran does not treat a line end as a blank) are not in this table; the C++ tests state
those rules by hand.
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "free_format_gfortran.txt")
PROGRAM = os.path.join(HERE, "free_format_reads.f90")

CASES = [
    # Separators.
    ("blanks_separate", ["IIII"], "1 2 3 4\n"),
    ("commas_separate", ["IIII"], "1,2,3,4\n"),
    ("comma_with_blanks_is_one_separator", ["IIII"], "1 , 2 ,3,  4\n"),
    ("tabs_are_blanks", ["IIII"], "1\t2\t 3 ,\t4\t\n"),
    ("blank_lines_before_record", ["IIII"], "\n\n   \n1 2 3 4\n"),
    ("last_line_without_line_end", ["IIII"], "1 2 3 4"),
    # Record boundaries.
    ("extra_values_ignored", ["IIII", "II"], "1 2 3 4 5 6\n7 8\n"),
    ("record_over_several_lines", ["RRRR", "I"], "1.5\n\n  2.5 3.5\n4.5 99\n7\n"),
    ("value_ends_its_line", ["II", "I"], "1\n2\n3\n"),
    ("empty_read_passes_one_line", ["-", "I"], "skip 1 2 me\n5\n"),
    ("text_line_after_record", ["II", "L"], "1 2 3\nTitle of the job\n"),
    # Slash.
    ("slash_keeps_remaining_items", ["IIII", "I"], "1 2/ 3 4\n5\n"),
    ("slash_right_after_value", ["RRRR", "R"], "1 2 3/4\n5\n"),
    ("slash_at_record_start", ["III", "I"], "/ 1 2 3\n4\n"),
    ("slash_on_continuation_line", ["IIII", "I"], "1 2\n  /\n9\n"),
    ("slash_after_comma", ["III", "I"], "1,/\n4\n"),
    ("slash_ends_text", ["TTT", "I"], "ab/ c d\n4\n"),
    # Null values.
    ("two_commas_give_null", ["IIII"], "1,,3,4\n"),
    ("two_commas_with_blanks", ["IIII"], "1 ,, 3 4\n"),
    ("comma_at_record_start", ["IIII"], ",2 3 4\n"),
    ("comma_starting_continuation_line", ["IIII"], "1 2\n,3 4\n"),
    ("comma_ending_and_starting_lines", ["IIII"], "1 2,\n,3 4\n"),
    ("comma_ending_line", ["IIII"], "1 2,\n3 4\n"),
    ("commas_around_blank_lines", ["IIII"], "1,\n\n,3 4 5\n"),
    ("trailing_commas_then_next_line", ["RRRR"], "2*1.5,,\n7\n"),
    ("null_text_keeps_value", ["TTT"], ",,z\n"),
    # Repeats.
    ("repeat_value", ["IIII"], "2*5 7 8\n"),
    ("repeat_null", ["IIII"], "2* 7 8\n"),
    ("repeat_null_then_comma", ["IIII"], "2*,7,8,9\n"),
    ("repeat_null_then_comma_next_line", ["IIII"], "2*\n,7,8,9\n"),
    ("repeat_fills_following_items", ["IIII"], "3*5\n7 8\n"),
    ("repeat_overfills_record", ["IIII", "I"], "1 5*5\n6\n"),
    ("repeat_null_beyond_record", ["IIII", "I"], "1 2 3 4*\n5\n"),
    ("repeat_once", ["IIII"], "1*7 8 9 10\n"),
    ("repeat_reals_and_texts", ["RRTT"], "2*1.5 2*'a b'\n"),
    ("repeat_undelimited_text", ["TTT"], "2*ab cd\n"),
    ("star_inside_text_is_no_repeat", ["TTT"], "a*b c d\n"),
    # Quoted and undelimited text.
    ("quotes_and_doubled_quotes", ["TTT"], "'abc' \"d'e\" 'it''s'\n"),
    ("doubled_double_quotes", ["TTT"], "\"he said \"\"hi\"\"\" b c\n"),
    ("quoted_blanks_commas_slashes", ["TTT"], "'a b,c/d' 'x y' z\n"),
    ("quoted_text_over_line_end", ["TTT", "L"], "'a b\ncd' z q\nnext line\n"),
    ("quoted_text_over_crlf", ["TTT", "L"], "'a b\r\ncd' z q\r\nnext line\r\n"),
    ("quote_at_line_end_closes", ["TTT"], "'ab'\n'cd' e\n"),
    ("empty_quoted_text", ["TTT"], "'' \"\" z\n"),
    ("undelimited_text_ends_at_comma_or_slash", ["TTT"], "abc,def/ghi\n"),
    ("undelimited_text_ends_at_blank", ["TTT"], "abc def,ghi jkl\n"),
    ("quotes_inside_undelimited_text", ["TTT"], "abc'def x\"y z\n"),
    ("numbers_as_text", ["TTT"], "123 1.5 -x\n"),
    ("mixed_kinds", ["IRT"], "3 2.5 abc\n"),
    ("mixed_kinds_over_lines", ["IRT", "I"], "3 2.5\n'abc' 9\n4\n"),
    # Numbers.
    ("d_and_e_exponents", ["RRRRRR"], "1.5D+03 1.5d-3 1E2 2.5e-1 1.D2 .5E1\n"),
    ("exponent_without_letter", ["RRRR"], "1.0+5 1.0-5 1+5 -2.5-1\n"),
    ("real_forms", ["RRRRRR"], "5. .5 -.5 +5 007.250 -0\n"),
    ("real_digits_rounded", ["RRR"], "0.1 3.14159265358979323846 123456789012345678901234567890\n"),
    ("real_underflow_is_zero", ["RR"], "1e-400 2.5D-999\n"),
    ("signed_integers", ["IIII"], "+1 -2 007 -0\n"),
    ("integer_extremes", ["II"], "2147483647 -2147483648\n"),
    # CR LF line ends.
    ("crlf_records_and_text_lines", ["IIII", "L", "RR", "L"],
     "1 2\r\n3 4\r\ntitle line\r\n1.5\r\n2.5\r\n\r\n"),
    ("crlf_comma_at_line_end", ["IIII"], "1 2,\r\n,3 4\r\n"),
    # Text lines.
    ("text_lines_keep_tabs_and_pad", ["L", "L", "L"], "a\tb  \nshort\n\n"),
    ("text_line_cut_at_80", ["L"], "x" * 79 + "yz" + "\n"),
    # Malformed values.
    ("integer_given_real", ["IIII"], "1 2 3 2.5\n"),
    ("integer_given_exponent", ["I"], "1e5\n"),
    ("integer_with_letters", ["I"], "12x\n"),
    ("integer_given_quoted", ["I"], "'4'\n"),
    ("integer_sign_only", ["I"], "- 5\n"),
    ("integer_overflow", ["I"], "2147483648\n"),
    ("integer_overflow_negative", ["I"], "-2147483649\n"),
    ("real_two_points", ["R"], "1.2.3\n"),
    ("real_with_letters", ["R"], "12x\n"),
    ("real_exponent_only", ["R"], "E5\n"),
    ("real_exponent_letter_without_digits", ["R"], "1E\n"),
    ("real_exponent_sign_without_digits", ["R"], "1E+\n"),
    ("real_sign_without_exponent_digits", ["R"], "1.0+\n"),
    ("real_point_only", ["R"], ".\n"),
    ("real_point_after_exponent", ["R"], "1e5.\n"),
    ("real_hexadecimal", ["R"], "0x10\n"),
    ("real_given_quoted", ["R"], "\"4\"\n"),
    ("real_two_signs", ["R"], "--5\n"),
    ("real_decimal_comma_reads_two_values", ["RR"], "12,5 7\n"),
    ("zero_repeat_count", ["I"], "0*5 1\n"),
    ("star_without_count", ["I"], "*5\n"),
    ("blank_before_star", ["II"], "2 *5\n"),
    ("repeat_of_repeat", ["I"], "2*3*4\n"),
    ("repeat_count_overflow", ["I"], "99999999999*5\n"),
    ("text_right_after_quoted_text", ["T"], "'abc'def\n"),
    ("doubled_quote_before_line_end", ["TTT"], "'ab''\n'cd' e\n"),
    ("real_given_text", ["IRT"], "3 abc 2.5\n"),
    ("quote_for_number_never_closed", ["IR"], "5 'unclosed\n1\n2\n"),
    ("digits_glued_to_quote_are_text", ["TTI", "I"], "2'it' x'' 4 5\n6\n"),
    # End of file.
    ("empty_file", ["I"], ""),
    ("only_blank_lines", ["IIII"], "\n\n  \n"),
    ("record_cut_short", ["IIII"], "1 2 3\n"),
    ("record_cut_short_after_comma", ["IIII"], "1 2 3,\n"),
    ("record_cut_short_no_line_end", ["IIII"], "1 2 3"),
    ("repeat_null_then_end", ["IIII"], "1 2*\n"),
    ("unterminated_quote", ["TTT"], "'unterminated\nmore\n"),
    ("text_line_at_end", ["I", "L"], "5\n"),
    ("empty_read_at_end", ["I", "-"], "5\n"),
]

KIND_TYPES = {"I": "iv", "R": "rv", "T": "tv"}


def fortran_program():
    """One program with a subroutine per case, chosen by the first command argument."""
    out = [
        "! Generated by free_format_reference.py: list-directed READs of the free-format cases.",
        "module cases",
        "  implicit none",
        "contains",
        "  subroutine report(ios, stop_case)",
        "    integer, intent(in) :: ios",
        "    logical, intent(out) :: stop_case",
        "    stop_case = ios /= 0",
        "    if (ios < 0) print '(A)', 'EOF'",
        "    if (ios > 0) print '(A)', 'ERR'",
        "  end subroutine",
    ]
    for index, (name, reads, _) in enumerate(CASES, start=1):
        counts = {k: sum(r.count(k) for r in reads if r not in ("L", "-")) for k in "IRT"}
        out += [
            f"  subroutine case{index}(u)  ! {name}",
            "    integer, intent(in) :: u",
            f"    integer :: iv({max(counts['I'], 1)}), ios",
            f"    real(8) :: rv({max(counts['R'], 1)})",
            f"    character(len=40) :: tv({max(counts['T'], 1)})",
            "    character(len=80) :: line",
            "    logical :: stop_case",
            "    iv = -777; rv = -7.5d0; tv = 'unset'",
        ]
        used = {k: 0 for k in "IRT"}
        for read in reads:
            if read == "L":
                out += [
                    "    read(u, '(A)', iostat=ios) line",
                    "    call report(ios, stop_case); if (stop_case) return",
                    "    print '(A,A,A)', 'L [', trim(line), ']'",
                ]
                continue
            if read == "-":
                out += [
                    "    read(u, *, iostat=ios)",
                    "    call report(ios, stop_case); if (stop_case) return",
                    "    print '(A)', 'SKIP'",
                ]
                continue
            names = []
            for kind in read:
                used[kind] += 1
                names.append(f"{KIND_TYPES[kind]}({used[kind]})")
            out += [
                f"    read(u, *, iostat=ios) {', '.join(names)}",
                "    call report(ios, stop_case); if (stop_case) return",
            ]
            for kind, var in zip(read, names):
                if kind == "I":
                    out.append(f"    print '(A,I0)', 'I ', {var}")
                elif kind == "R":
                    out.append(f"    print '(A,ES26.17E3)', 'R ', {var}")
                else:
                    out.append(f"    print '(A,A,A)', 'T [', trim({var}), ']'")
        out.append("  end subroutine")
    out += [
        "end module",
        "",
        "program free_format_reads",
        "  use cases",
        "  implicit none",
        "  character(len=16) :: arg",
        "  character(len=4096) :: path",
        "  integer :: which",
        "  call get_command_argument(1, arg)",
        "  call get_command_argument(2, path)",
        "  read(arg, *) which",
        "  open(10, file=trim(path), status='old', action='read')",
        "  select case (which)",
    ]
    for index in range(1, len(CASES) + 1):
        out.append(f"  case ({index}); call case{index}(10)")
    out += ["  end select", "  close(10)", "end program", ""]
    return "\n".join(out)


def escape(text):
    out = []
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\r":
            out.append("\\r")
        elif ch == "\t":
            out.append("\\t")
        elif ord(ch) < 0x20 or ord(ch) >= 0x7F:
            out.append(f"\\x{ord(ch):02x}")
        else:
            out.append(ch)
    return "".join(out)


def main():
    names = [c[0] for c in CASES]
    if len(names) != len(set(names)):
        sys.exit("case names must be unique")
    with open(PROGRAM, "w") as f:
        f.write(fortran_program())
    version = subprocess.run(["gfortran", "--version"], capture_output=True, text=True,
                             check=True).stdout.splitlines()[0]
    with tempfile.TemporaryDirectory() as tmp:
        exe = os.path.join(tmp, "free_format_reads")
        subprocess.run(["gfortran", "-O0", "-o", exe, PROGRAM], check=True)
        lines = [
            "# Free-format reads by gfortran's list-directed READ; generated by",
            "# free_format_reference.py with " + version + ". Do not edit by hand.",
        ]
        for index, (name, reads, text) in enumerate(CASES, start=1):
            path = os.path.join(tmp, "case.dat")
            with open(path, "w", newline="") as f:
                f.write(text)
            result = subprocess.run([exe, str(index), path], capture_output=True, text=True,
                                    check=True)
            lines += [f"CASE {name}", "READS " + " ".join(reads), "INPUT " + escape(text)]
            lines += ["OUT " + escape(line.rstrip()) for line in result.stdout.splitlines()]
            lines.append("END")
    with open(FIXTURE, "w") as f:
        f.write("\n".join(lines) + "\n")
    print(f"wrote {FIXTURE} ({len(CASES)} cases)")


if __name__ == "__main__":
    main()
