#pragma once
// Small space models for the group analysis tests, written as input data files and run through
// the reader, preparation and the analysis on an in-memory run: piles of one property on
// straight-line (linear) p-y, load-settlement and torque-rotation curves given by the user, so
// that the group is a linear structure whose stiffness the tests can assemble on their own; or
// the same piles in a soft clay for nonlinear behaviour. Also the records of the results data file.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "group/pile_transform.h"
#include "input/input_reader.h"
#include "input/prepare.h"
#include "results/results_data_file.h"
#include "run/run.h"
#include "text/free_format.h"

namespace korva::group::testing {

struct PileDesc {
  double x = 0.0, y = 0.0, z = 0.0;  // head
  double alpha = 0.0, beta = 90.0;   // degrees
  double ground = 0.0;
  int connect_y = 2, connect_z = 2;
  double spring_y = 0.0, spring_z = 0.0;
  int ls_curve = 1;  // user load-settlement curve number
  int tr_curve = 1;
  double axial_multiplier = 1.0;
  double p_factor = 1.0;
};

struct CaseDesc {
  std::string name = "CASE";
  // Fx, Fy, Mz, Fz, My, Mx, X, Y, Z as the input orders them.
  std::vector<std::array<double, 9>> loads;
  double scale = 1.0;
  double load_factor = 1.0, min_load_factor = 0.001;
  double tol_reaction = 1.0e-5, tol_deflection = 1.0e-6;
  int max_iter_foundation = 100, max_iter_pile = 100;
  int loading_kind = 1, cycles = 0;
  int print_option = 2, print_interval = 10;
  int axial_head = 0;
  // Distributed-load lines: AXIS, INI, END, INC, SET_Y, FACTOR_Y, SET_Z, FACTOR_Z.
  struct Line {
    int axis = 0, ini = 1, end = 0, inc = 0, set_y = 0;
    double factor_y = 0.0;
    int set_z = 0;
    double factor_z = 0.0;
  };
  std::vector<Line> lines;
};

struct CombinationDesc {
  std::string name = "COMBINATION";
  std::vector<std::pair<int, double>> terms;
  double bending_rf = 1.0, shear_rf = 1.0;
  double load_factor = 1.0, min_load_factor = 0.001;
  int print_option = 2, print_interval = 10;
};

// A pipe pile 600 in long in 50 increments, EI = 29E6 x 300 (English units), on straight-line
// user curves: p = es y along the whole pile, Q = ka s, T = kt theta.
struct GroupDesc {
  int units = 1;
  std::vector<PileDesc> piles = {PileDesc{}};
  double length = 600.0, e = 29.0e6, width = 12.0, inertia = 300.0, area = 18.0;
  int increments = 50;
  bool soft_clay = false;  // the piles in a soft clay instead of on the user p-y curves
  double es = 1000.0;      // slope of the p-y lines (force per length per length)
  double ka = 2.0e6;       // axial stiffness of the load-settlement lines
  double kt = 5.0e9;       // torsional stiffness of the torque-rotation lines
  double axial_reach = 10.0, twist_reach = 1.0;  // the lines' ends, either side of 0
  std::vector<CaseDesc> cases = {CaseDesc{}};
  std::vector<CombinationDesc> combinations;
  std::vector<std::vector<std::pair<double, double>>> load_sets;  // depth, load
  int case_envelopes = 0, combination_envelopes = 0;
  int reduction_option = 0;
};

inline std::string Num(double v) {
  std::ostringstream s;
  s.precision(17);
  s << v;
  return s.str();
}

inline std::string GroupInput(const GroupDesc& g) {
  std::ostringstream in;
  in << "GROUP TEST MODEL\nVERSION\nCONTROL\n";
  in << g.units << " 3 0 0 " << (g.soft_clay ? 0 : 1) << " 1 1 " << g.reduction_option
     << " 0 0 0 0\n";
  in << "CAP\n0 0 0\nLOAD CASES\n";
  in << g.cases.size() << " " << g.case_envelopes << " 2 10\n";
  for (const CaseDesc& c : g.cases) {
    in << "0 0 0 " << c.loading_kind << " " << c.cycles << " " << c.max_iter_foundation << " "
       << c.max_iter_pile << "\n";
    in << Num(c.tol_reaction) << " " << Num(c.tol_deflection) << " " << Num(c.load_factor) << " "
       << Num(c.min_load_factor) << "\n";
    in << c.name << "\n";
    in << "0 0 0 0 0 0 " << c.axial_head << "\n";
    in << c.print_option << " " << c.print_interval << " " << Num(c.scale) << " 0\n";
    in << c.loads.size() << "\n";
    for (const auto& l : c.loads) {
      for (double v : l) in << Num(v) << " ";
      in << "\n";
    }
    in << c.lines.size() << "\n";
    for (const CaseDesc::Line& l : c.lines) {
      in << "0 " << l.axis << " " << l.ini << " " << l.end << " " << l.inc << " " << l.set_y << " "
         << Num(l.factor_y) << " " << l.set_z << " " << Num(l.factor_z) << "\n";
    }
    in << "0\n";
  }
  in << "COMBINATIONS\n" << g.combinations.size() << " " << g.combination_envelopes << " 2 10\n";
  for (const CombinationDesc& c : g.combinations) {
    in << "0 0 0 1 0 100 100\n";
    in << "1.0E-5 1.0E-6 " << Num(c.load_factor) << " " << Num(c.min_load_factor) << "\n";
    in << c.name << "\n";
    in << Num(c.bending_rf) << " " << Num(c.shear_rf) << " 0\n";
    in << c.print_option << " " << c.print_interval << " 0 0\n";
    in << c.terms.size() << "\n";
    for (const auto& t : c.terms) in << t.first << " " << Num(t.second) << "\n";
  }
  in << "DISTRIBUTED LOAD SETS\n" << g.load_sets.size() << "\n";
  for (const auto& set : g.load_sets) {
    in << set.size() << "\n";
    for (const auto& p : set) in << Num(p.first) << " " << Num(p.second) << "\n";
  }
  in << "PILE GROUPS\n" << g.piles.size() << "\n";
  for (const PileDesc& p : g.piles) {
    in << p.connect_y << " " << p.connect_z << " 1 " << (g.soft_clay ? -1 : 1) << " " << p.ls_curve
       << " " << p.tr_curve << "\n";
    in << Num(p.spring_y) << " " << Num(p.spring_z) << " " << Num(p.p_factor) << " 1 "
       << Num(p.p_factor) << " 1 " << Num(p.axial_multiplier) << "\n";
    in << Num(p.x) << " " << Num(p.y) << " " << Num(p.z) << " " << Num(p.alpha) << " "
       << Num(p.beta) << " " << Num(p.ground) << "\n";
  }
  in << "PROPERTIES\n1\n1 1\n"
     << g.increments << " " << Num(g.length) << " " << Num(g.e) << " 1\n"
     << "0.0 " << Num(g.length) << " 1 0 0\n";
  in << "CROSS SECTIONS\n1\n0 0 0\n'PIPE'\n"
     << Num(g.width) << " 0 0 0 0 0 0 0\n"
     << "1.0E7 " << Num(g.area) << " " << Num(g.inertia) << " " << Num(g.inertia)
     << " 0 1.0E9 1.0E7 1.0E6 0 0\n";
  in << "SOIL LAYERS\n";
  if (g.soft_clay) {
    in << "1\n1 1\n"
       << Num(-100.0) << " " << Num(10.0 * g.length) << "\n2 9\n"
       << "0.0208 3.0 0 0 0 0.02 0 0 0\n0.0208 8.0 0 0 0 0.02 0 0 0\n";
  } else {
    in << "0\n";
  }
  if (!g.soft_clay) {
    in << "USER P-Y CURVES\n1\n1 2\n";
    for (double x : {-1000.0, 10.0 * g.length}) {
      in << Num(x) << "\n2\n0 0\n" << Num(g.es * 1000.0) << " 1000\n";
    }
  }
  in << "USER LOAD-SETTLEMENT CURVES\n1\n1 3\n"
     << Num(-g.ka * g.axial_reach) << " " << Num(-g.axial_reach) << "\n0 0\n"
     << Num(g.ka * g.axial_reach) << " " << Num(g.axial_reach) << "\n";
  in << "USER TORQUE-ROTATION CURVES\n1\n1 3\n"
     << Num(-g.kt * g.twist_reach) << " " << Num(-g.twist_reach) << "\n0 0\n"
     << Num(g.kt * g.twist_reach) << " " << Num(g.twist_reach) << "\n";
  return in.str();
}

// A model read, prepared and analysed on an in-memory run.
struct GroupRun {
  std::unique_ptr<run::Run> run = std::make_unique<run::Run>();
  int32_t stop_status = 0;
  std::string report() const { return run->output_report.Text(); }
  std::string summary() const { return run->summary.Text(); }
  std::string runtime() const { return run->runtime.Text(); }
  std::string status() const { return run->analysis_status.Text(); }
  std::string results() const { return run->results_data.Text(); }
};

// `report_path` names the output report (the run still writes it in memory), for the parts of
// the analysis that name their own files after it (the plate files of a flexible cap).
inline GroupRun Analyse(const std::string& input, const std::string& report_path = {}) {
  GroupRun r;
  r.run->error_stream.UseStream(nullptr);
  r.run->files.output_report = report_path;
  text::FreeFormatReader in("group.dat", input);
  try {
    input::ReadInputFile(*r.run, in);
    input::PrepareAnalysis(*r.run);
  } catch (const run::StopRun& stop) {
    r.stop_status = stop.status;
  }
  return r;
}

inline GroupRun Analyse(const GroupDesc& desc) { return Analyse(GroupInput(desc)); }

// The numbers of a line of a report.
inline std::vector<double> Numbers(const std::string& line) {
  std::vector<double> out;
  std::istringstream s(line);
  for (std::string word; s >> word;) out.push_back(std::stod(word));
  return out;
}

inline std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

// One analysis as the results data file holds it: Table L and the pile-top values of each pile.
struct ResultsRecord {
  bool envelope = false;  // a minimum or maximum envelope, not one analysis
  std::array<double, 6> load{}, displacement{};
  struct Pile {
    int number = 0;
    std::vector<double> global, local;  // 6 displacements, 6 forces, stress
  };
  std::vector<Pile> piles;
};

// Every analysis and envelope of the results data file that has a Table L, in file order, read
// by the host's reader of the file.
inline std::vector<ResultsRecord> ReadResults(const std::string& text) {
  std::vector<ResultsRecord> out;
  const auto joined = [](const results::PileTop& top) {
    std::vector<double> v = top.displacements;
    v.insert(v.end(), top.forces.begin(), top.forces.end());
    v.push_back(top.stress);
    return v;
  };
  for (const results::AnalysisResults& a :
       results::ReadResultsDataFile(text, "group.res").analyses) {
    if (!a.cap) continue;
    ResultsRecord rec;
    rec.envelope = a.id.IsEnvelope();
    for (size_t k = 0; k < 6 && k < a.cap->load.size(); ++k) {
      rec.load[k] = a.cap->load[k];
      rec.displacement[k] = a.cap->displacement[k];
    }
    for (const results::PileResults& p : a.piles) {
      rec.piles.push_back({p.pile, joined(p.global), joined(p.local)});
    }
    out.push_back(std::move(rec));
  }
  return out;
}

// The load at the origin that the pile-head forces of a results record carry: the sum over the
// piles of their global head forces moved to the origin with the lever arms of their heads.
inline std::array<double, 6> PileForcesAtOrigin(const ResultsRecord& rec,
                                                const std::vector<PileDesc>& piles) {
  std::array<double, 6> sum{};
  for (const ResultsRecord::Pile& p : rec.piles) {
    const PileDesc& s = piles.at(p.number - 1);
    const double fx = p.global.at(6), fy = p.global.at(7), fz = p.global.at(8);
    sum[0] += fx;
    sum[1] += fy;
    sum[2] += fz;
    sum[3] += p.global.at(9) + s.y * fz - s.z * fy;
    sum[4] += p.global.at(10) + s.z * fx - s.x * fz;
    sum[5] += p.global.at(11) + s.x * fy - s.y * fx;
  }
  return sum;
}

}  // namespace korva::group::testing
