#pragma once
// Reads the results data file back into numbers: the cap tables (Table L) and the records of
// every pile (pile-top values in global and local axes, the values at every node). The fields
// are taken by column, as the layouts place them, so a value that filled its field with
// asterisks reads as NaN rather than running into its neighbour.

#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "report/pile_values.h"

namespace korva::report::testing {

struct CapResultsData {
  std::array<double, 6> load{}, displacement{};
};

struct PileResultsData {
  int pile = 0;
  std::array<double, 13> global{}, local{};  // six displacements, six forces, the stress
  std::vector<std::vector<double>> nodes;    // per node: x, then the values of its line
};

struct ResultsData {
  std::vector<CapResultsData> cap_tables;
  std::vector<PileResultsData> piles;
};

// The number in columns [column, column + width) of `line` (0-based); NaN when it is not one.
inline double Cell(std::string_view line, size_t column, size_t width) {
  if (column >= line.size()) return std::numeric_limits<double>::quiet_NaN();
  std::string field(line.substr(column, width));
  size_t used = 0;
  try {
    const double v = std::stod(field, &used);
    if (field.find_first_not_of(' ', used) != std::string::npos) throw std::invalid_argument("");
    return v;
  } catch (const std::exception&) {
    return std::numeric_limits<double>::quiet_NaN();
  }
}

// The results data file of ordinary analyses (`form` kOrdinary) or of an envelope report.
inline ResultsData ParseResultsData(const std::string& text, TableForm form) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ResultsData data;
  auto six_of_cap_line = [&](const std::string& line) {
    std::array<double, 6> v{};
    for (size_t j = 0; j < 6; ++j) v[j] = Cell(line, 23 * j, 18);  // 18 columns, 5 blanks
    return v;
  };
  auto pile_top_line = [&](const std::string& line) {
    std::array<double, 13> v{};
    for (size_t j = 0; j < 13; ++j) {
      if (form == TableForm::kOrdinary) {
        v[j] = Cell(line, 3 + 17 * j, 17);
      } else {
        // 5 blanks, six values of 15 columns and 2 blanks, 5 blanks, six more, the stress.
        const size_t column = j < 6 ? 5 + 17 * j : 5 + 17 * 6 + 5 + 17 * (j - 6);
        v[j] = Cell(line, column, 15);
      }
    }
    return v;
  };
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (line == "* EQUIVALENT CONC. LOAD AT ORIGIN *" && n + 3 < lines.size()) {
      CapResultsData cap;
      cap.load = six_of_cap_line(lines[n + 1]);
      cap.displacement = six_of_cap_line(lines[n + 3]);
      data.cap_tables.push_back(cap);
    } else if (line.rfind("* PILE GROUP *", 0) == 0) {
      PileResultsData pile;
      pile.pile = static_cast<int>(Cell(line, 14, 6));
      data.piles.push_back(pile);
    } else if (line == "       * PILE TOP DISP. AND REACT. GLOBAL" && n + 1 < lines.size()) {
      data.piles.back().global = pile_top_line(lines[n + 1]);
    } else if (line == "       * PILE TOP DISP. AND REACT. LOCAL" && n + 1 < lines.size()) {
      data.piles.back().local = pile_top_line(lines[n + 1]);
    } else if (line == "        * EFFECTS FOR LATERALLY LOADED PILE *   ") {
      // Node lines: 6 blanks, then cells of 16 columns, then the blank of the line end.
      for (++n; n < lines.size() && lines[n].rfind("      ", 0) == 0 &&
                lines[n].find('*') == std::string::npos;
           ++n) {
        std::vector<double> values;
        for (size_t column = 6; column + 16 <= lines[n].size(); column += 16) {
          values.push_back(Cell(lines[n], column, 16));
        }
        data.piles.back().nodes.push_back(values);
      }
      --n;
    }
  }
  return data;
}

}  // namespace korva::report::testing
