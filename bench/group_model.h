#pragma once
// A generated pile group for the benchmarks: rows x columns vertical 24 in steel pipe piles,
// 80 ft long in 100 increments, at three diameters in both directions, fixed to the cap, in
// 20 ft of soft clay over sand (English units), with generated load-settlement and
// torque-rotation curves. One load case: a vertical load, a lateral load along Y and a moment
// about Z, in proportion to the number of piles.

#include <cstdio>
#include <sstream>
#include <string>

namespace korva::bench {

inline std::string GroupModel(int rows, int columns) {
  const int piles = rows * columns;
  const double spacing = 72.0;
  std::ostringstream in;
  in << "GENERATED GROUP OF " << piles << " PILES IN SOFT CLAY OVER SAND\n"
     << "KORVA INPUT DATA, VERSION 1\n"
     << "SECTION 1: CONTROL SWITCHES\n1 3 0 0 0 0 0 0 0 0 0 0\n"
     << "SECTION 2: PILE CAP\n0.0 0.0 0.0\n"
     << "SECTION 3: LOAD CASES\n1 0 0 0\n"
     << "0 0 0 1 0 100 100\n1.0E-5 1.0E-5 1.0 0.001\n"
     << "LATERAL LOAD AND MOMENT\n0 0 0 0 0 0 0\n1 1 1.0 0\n1\n";
  in << 1.0e5 * piles << " " << 1.0e4 * piles << " " << 5.0e5 * piles
     << " 0.0 0.0 0.0 0.0 0.0 0.0\n0\n0\n";
  in << "SECTION 4: LOAD COMBINATIONS\n0 0 0 0\nSECTION 5: DISTRIBUTED LOAD SETS\n0\n";
  in << "SECTION 6: PILE GROUPS\n" << piles << "\n";
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const double y = (r - 0.5 * (rows - 1)) * spacing;
      const double z = (c - 0.5 * (columns - 1)) * spacing;
      in << "2 2 1 -1 0 0\n0.0 0.0 1.0 1.0 1.0 1.0 1.0\n0.0 " << y << " " << z
         << " 0.0 90.0 0.0\n";
    }
  }
  in << "SECTION 7: PILE PROPERTIES\n1\n1 1\n100 960.0 29000000.0 1\n0.0 960.0 1 0 0\n"
     << "SECTION 8: CROSS SECTIONS\n1\n0 0 1\n'PIPE 24 X 0.5'\n"
     << "24.0 23.0 0.0 0.0 0.0 0.0 0.0 0.0\n"
     << "1.1E7 36.9 2549.0 2549.0 0.0 5.1E10 1.2E7 6.0E5 0.0 0.0\n"
     << "SECTION 9: SOIL LAYERS\n2\n1 1\n0.0 240.0\n2 9\n"
     << "0.0208 3.0 0.0 0.0 0.0 0.02 0.0 0.0 0.0\n"
     << "0.0208 3.0 0.0 0.0 0.0 0.02 0.0 0.0 0.0\n"
     << "2 4\n240.0 1500.0\n2 9\n"
     << "0.0365 0.0 35.0 90.0 0.0 0.0 0.0 0.0 0.0\n"
     << "0.0365 0.0 35.0 90.0 0.0 0.0 0.0 0.0 0.0\n";
  return in.str();
}

// Names.dat for a run of `stem`.dat in the current folder.
inline std::string NamesFile(const std::string& folder, const std::string& stem) {
  std::ostringstream n;
  n << "0.1.0\nbench\nreserved\n0\n" << folder << "/" << stem << ".dat\n";
  for (const char* ext : {".out", ".sum", ".plt", ".run", ".status", ".res", ".progress", ".tz",
                          ".cap1", ".cap2", ".piles", ".warn"}) {
    n << folder << "/" << stem << ext << "\n";
  }
  return n.str();
}

inline bool WriteText(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace korva::bench
