#pragma once
// The report number writers. A table line is a layout that leaves the line open, then cells
// written by these, then EndLine. None of them ends the line except EndLine.
//
//   report.Write("5X,I4,4X\\", level_number);
//   WriteRealCell(report, 13, 5, load_level);
//   EndLine(report);

#include <cstdint>
#include <string>

#include "text/text_out.h"

namespace korva::run {

// n blanks; nothing when n is below 1.
void WriteBlanks(text::TextOut& file, int n);

// The integer right-justified in w columns (field Iw); w asterisks when it does not fit.
void WriteIntCell(text::TextOut& file, int w, int64_t i);

// The real in w columns, its form chosen by its magnitude so that d decimals are shown for
// values near 1:
// - 0 and magnitudes below 1.0E-50: 0 in fixed point with d decimals (Fw.d);
// - magnitudes up to 10^(3-d) and from 10^d up (both bounds single-precision values):
//   exponent form with one digit before the point (1P,Ew.d);
// - otherwise fixed point with d - k decimals, k the integer part of log10|v| (less one when
//   negative), or the exponent form when that would give more than d + 2 decimals.
// With d = 4: 0.5 is written with 4 decimals, 12.5 with 3, 1234.5 with 1, 12345 in exponent
// form. Infinities and NaNs take the exponent form ("Infinity", "NaN"). A value too wide for
// its field is written as w asterisks.
void WriteRealCell(text::TextOut& file, int w, int d, double v);

// One blank, then the end of the line.
void EndLine(text::TextOut& file);

// The text WriteRealCell writes, for callers that assemble a line themselves.
void AppendRealCell(std::string& out, int w, int d, double v);

}  // namespace korva::run
