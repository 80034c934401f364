#pragma once
// Small plane models for the plane analysis tests, written as input data files and run through
// the reader, preparation and the analysis on an in-memory run (group_model.h does the same for
// space models, and the two share their piles, curves and soil): rows of piles of one property on
// straight-line user p-y and load-settlement curves, so that a bent is a linear structure whose
// stiffness the tests can assemble on their own; or the same piles in a soft clay. Also a reader
// of the plane records of the results data file.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "../group/group_model.h"
#include "pile/pile_workspace.h"
#include "plane/row_response.h"

namespace korva::plane::testing {

using group::testing::Analyse;
using group::testing::CaseDesc;
using group::testing::CombinationDesc;
using group::testing::GroupRun;
using group::testing::LinesOf;
using group::testing::Num;
using group::testing::Numbers;

struct RowDesc {
  double vert = 0.0, hor = 0.0;  // head
  double slope = 0.0;            // batter from the vertical, degrees
  double ground = 0.0;
  int connect = 2;  // 1 PIN, 2 FIX, 3 RES
  double spring = 0.0;
  int npiles = 1;
  double spacing = 36.0;
  int ls_curve = 1;  // user load-settlement curve (0: generated from the soil)
  double axial_multiplier = 1.0;
  double p_factor = 1.0;
};

struct PlaneCase : CaseDesc {
  // Cap stiffness and flexibility estimation: EstimateCapStiffness, the two options, the levels.
  int estimate = 0;
  std::array<int, 2> estimation_options{};
  std::vector<double> levels;
};

// Piles as in group_model.h: a pipe 600 in long in 50 increments, EI = 29E6 x 300 (English
// units), on p = es y and Q = ka s, or in a soft clay.
struct PlaneDesc {
  int units = 1;
  std::vector<RowDesc> rows = {RowDesc{}};
  double length = 600.0, e = 29.0e6, width = 12.0, inertia = 300.0, area = 18.0;
  int increments = 50;
  bool soft_clay = false;
  double es = 1000.0;
  double ka = 2.0e6;
  double axial_reach = 10.0;
  // A load-settlement curve of its own (force, settlement) in place of the straight line, and
  // further curves (numbers 2 and up).
  std::vector<std::pair<double, double>> ls_points;
  std::vector<std::vector<std::pair<double, double>>> more_ls_curves;
  std::vector<PlaneCase> cases = {PlaneCase{}};
  std::vector<CombinationDesc> combinations;
  std::vector<std::vector<std::pair<double, double>>> load_sets;
  int case_envelopes = 0, combination_envelopes = 0;
  int envelope_print_option = 2, envelope_print_interval = 10;
  int reduction_option = 0;
  int cap_embedded = 0;
  std::array<double, 3> cap = {0.0, 0.0, 0.0};  // LENGTH,YY, WIDTH,ZZ, THICKNESS,XX
  // X of the top and of the bottom of the soft clay.
  double clay_top = -100.0, clay_bottom = 6000.0;
};

inline std::string PlaneInput(const PlaneDesc& p) {
  std::ostringstream in;
  in << "PLANE TEST MODEL\nVERSION\nCONTROL\n";
  in << p.units << " 2 " << p.cap_embedded << " 0 " << (p.soft_clay ? 0 : 1) << " 1 0 "
     << p.reduction_option << " 0 0 0 0\n";
  in << "CAP\n" << Num(p.cap[0]) << " " << Num(p.cap[1]) << " " << Num(p.cap[2]) << "\n";
  in << "LOAD CASES\n"
     << p.cases.size() << " " << p.case_envelopes << " " << p.envelope_print_option << " "
     << p.envelope_print_interval << "\n";
  for (const PlaneCase& c : p.cases) {
    in << "0 0 0 " << c.loading_kind << " " << c.cycles << " " << c.max_iter_foundation << " "
       << c.max_iter_pile << "\n";
    in << Num(c.tol_reaction) << " " << Num(c.tol_deflection) << " " << Num(c.load_factor) << " "
       << Num(c.min_load_factor) << "\n";
    in << c.name << "\n";
    in << "0 " << c.estimate << " " << c.estimation_options[0] << " " << c.estimation_options[1]
       << " 0 0 " << c.axial_head << "\n";
    in << c.print_option << " " << c.print_interval << " " << Num(c.scale) << " 0\n";
    in << c.loads.size() << "\n";
    for (const auto& l : c.loads) {
      for (double v : l) in << Num(v) << " ";
      in << "\n";
    }
    in << c.lines.size() << "\n";
    for (const CaseDesc::Line& l : c.lines) {
      in << "0 " << l.axis << " " << l.ini << " " << l.end << " " << l.inc << " " << l.set_y << " "
         << Num(l.factor_y) << " 0 0\n";
    }
    in << c.levels.size() << "\n";
    for (double v : c.levels) in << Num(v) << "\n";
  }
  in << "COMBINATIONS\n"
     << p.combinations.size() << " " << p.combination_envelopes << " " << p.envelope_print_option
     << " " << p.envelope_print_interval << "\n";
  for (const CombinationDesc& c : p.combinations) {
    in << "0 0 0 1 0 100 100\n";
    in << "1.0E-5 1.0E-6 " << Num(c.load_factor) << " " << Num(c.min_load_factor) << "\n";
    in << c.name << "\n";
    in << Num(c.bending_rf) << " " << Num(c.shear_rf) << " 0\n";
    in << c.print_option << " " << c.print_interval << " 0 0\n";
    in << c.terms.size() << "\n";
    for (const auto& t : c.terms) in << t.first << " " << Num(t.second) << "\n";
  }
  in << "DISTRIBUTED LOAD SETS\n" << p.load_sets.size() << "\n";
  for (const auto& set : p.load_sets) {
    in << set.size() << "\n";
    for (const auto& pt : set) in << Num(pt.first) << " " << Num(pt.second) << "\n";
  }
  in << "PILE GROUPS\n" << p.rows.size() << "\n";
  for (const RowDesc& r : p.rows) {
    in << r.connect << " " << r.npiles << " 1 " << (p.soft_clay ? -1 : 1) << " " << r.ls_curve
       << "\n";
    in << Num(r.spring) << " " << Num(r.spacing) << " " << Num(r.p_factor) << " 1 "
       << Num(r.axial_multiplier) << "\n";
    in << Num(r.vert) << " " << Num(r.hor) << " " << Num(r.slope) << " " << Num(r.ground) << "\n";
  }
  in << "PROPERTIES\n1\n1 1\n"
     << p.increments << " " << Num(p.length) << " " << Num(p.e) << " 1\n"
     << "0.0 " << Num(p.length) << " 1 0 0\n";
  in << "CROSS SECTIONS\n1\n0 0 0\n'PIPE'\n"
     << Num(p.width) << " 0 0 0 0 0 0 0\n"
     << "1.0E7 " << Num(p.area) << " " << Num(p.inertia) << " " << Num(p.inertia)
     << " 0 1.0E9 1.0E7 1.0E6 0 0\n";
  in << "SOIL LAYERS\n";
  if (p.soft_clay) {
    in << "1\n1 1\n"
       << Num(p.clay_top) << " " << Num(p.clay_bottom) << "\n2 9\n"
       << "0.0208 3.0 0 0 0 0.02 0 0 0\n0.0208 8.0 0 0 0 0.02 0 0 0\n";
  } else {
    in << "0\n";
    in << "USER P-Y CURVES\n1\n1 2\n";
    for (double x : {-1000.0, 10.0 * p.length}) {
      in << Num(x) << "\n2\n0 0\n" << Num(p.es * 1000.0) << " 1000\n";
    }
  }
  in << "USER LOAD-SETTLEMENT CURVES\n" << 1 + p.more_ls_curves.size() << "\n";
  if (p.ls_points.empty()) {
    in << "1 3\n"
       << Num(-p.ka * p.axial_reach) << " " << Num(-p.axial_reach) << "\n0 0\n"
       << Num(p.ka * p.axial_reach) << " " << Num(p.axial_reach) << "\n";
  } else {
    in << "1 " << p.ls_points.size() << "\n";
    for (const auto& pt : p.ls_points) in << Num(pt.first) << " " << Num(pt.second) << "\n";
  }
  for (std::size_t c = 0; c < p.more_ls_curves.size(); ++c) {
    in << c + 2 << " " << p.more_ls_curves[c].size() << "\n";
    for (const auto& pt : p.more_ls_curves[c]) in << Num(pt.first) << " " << Num(pt.second) << "\n";
  }
  return in.str();
}

inline GroupRun AnalysePlane(const PlaneDesc& desc) { return Analyse(PlaneInput(desc)); }

// The same on a run whose file names `set_files` sets first (work files or a progress file on
// disk).
template <class SetFiles>
GroupRun AnalysePlaneWith(const PlaneDesc& desc, SetFiles&& set_files) {
  GroupRun r;
  r.run->error_stream.UseStream(nullptr);
  set_files(r.run->files);
  text::FreeFormatReader in("bent.dat", PlaneInput(desc));
  try {
    input::ReadInputFile(*r.run, in);
    input::PrepareAnalysis(*r.run);
  } catch (const run::StopRun& stop) {
    r.stop_status = stop.status;
  }
  return r;
}

// One analysis as the results data file of a plane run holds it: Table L and the head values of
// each row.
struct PlaneRecord {
  bool envelope = false;
  std::array<double, 3> load{}, displacement{};
  struct Row {
    int number = 0;
    std::vector<double> global, local;  // 3 displacements, 3 forces, the stress
  };
  std::vector<Row> rows;
};

inline std::vector<PlaneRecord> ReadPlaneResults(const std::string& text) {
  std::vector<PlaneRecord> out;
  const std::vector<std::string> lines = LinesOf(text);
  bool envelope = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.rfind("LOAD CASE", 0) == 0 || l.rfind("LOAD COMB", 0) == 0) {
      envelope = l.find("ENV") != std::string::npos;
    } else if (l.find("* EQUIVALENT CONC. LOAD AT ORIGIN *") != std::string::npos) {
      out.emplace_back();
      out.back().envelope = envelope;
      const std::vector<double> v = Numbers(lines.at(i + 1));
      for (int k = 0; k < 3; ++k) out.back().load[k] = v.at(k);
    } else if (l.find("* DISPLACEMENT OF PILE CAP AT ORIGIN *") != std::string::npos) {
      const std::vector<double> v = Numbers(lines.at(i + 1));
      for (int k = 0; k < 3; ++k) out.back().displacement[k] = v.at(k);
    } else if (l.rfind("* PILE GROUP *", 0) == 0 && !out.empty()) {
      PlaneRecord::Row r;
      r.number = static_cast<int>(Numbers(l.substr(14)).at(0));
      out.back().rows.push_back(r);
    } else if (l.find("* PILE TOP DISP. AND REACT. GLOBAL") != std::string::npos) {
      out.back().rows.back().global = Numbers(lines.at(i + 1));
    } else if (l.find("* PILE TOP DISP. AND REACT. LOCAL") != std::string::npos) {
      out.back().rows.back().local = Numbers(lines.at(i + 1));
    }
  }
  return out;
}

// The load at the origin that the head forces of a record carry: over the rows, NPILES times
// their global head forces moved to the origin with the lever arms of their heads.
inline std::array<double, 3> RowForcesAtOrigin(const PlaneRecord& rec,
                                               const std::vector<model::PileGroup>& rows) {
  std::array<double, 3> sum{};
  for (const PlaneRecord::Row& r : rec.rows) {
    const model::PileGroup& g = rows.at(r.number - 1);
    const double n = g.npiles;
    const double fx = r.global.at(3), fy = r.global.at(4), m = r.global.at(5);
    sum[0] += n * fx;
    sum[1] += n * fy;
    sum[2] += n * (m + g.cor_x * fy - g.cor_y * fx);
  }
  return sum;
}

// Three rows on straight-line curves: battered either way, the middle one vertical with a
// rotational spring at its head.
inline PlaneDesc LinearBent() {
  PlaneDesc desc;
  desc.rows = {RowDesc{.hor = -48.0, .slope = -15.0, .npiles = 2},
               RowDesc{.connect = 3, .spring = 5.0e8},
               RowDesc{.vert = 12.0, .hor = 48.0, .slope = 10.0, .npiles = 3}};
  return desc;
}

// K = sum over the rows of NPILES T k T^T, with each row's stiffness in its own axes (axial ka;
// lateral and rotation from the plane pile at unit head motions, with no axial force) and its
// transform written out here.
inline std::array<std::array<double, 3>, 3> BentStiffness(run::Run& run, double ka) {
  std::array<std::array<double, 3>, 3> k{};
  const double pi = 2.0 * std::asin(1.0);
  pile::PileWorkspace ws;
  for (int32_t g = 1; g <= static_cast<int32_t>(run.model.pile_groups.size()); ++g) {
    const model::PileGroup& row = run.model.pile_groups[g - 1];
    const pile::PileContext ctx = pile::PileContextFor(run, g);
    const double dy = 1.0e-3, dphi = 1.0e-5;
    const pile::LateralResult a = PlanePileAnalysis(ctx, dy, 0.0, 0.0, ws);
    const pile::LateralResult b = PlanePileAnalysis(ctx, 0.0, dphi, 0.0, ws);
    const double local[3][3] = {{ka * row.axial_multiplier, 0.0, 0.0},
                                {0.0, a.vy / dy, b.vy / dphi},
                                {0.0, a.my / dy, b.my / dphi}};
    const double c = std::cos(row.alpha * pi / 180.0), s = std::sin(row.alpha * pi / 180.0);
    const double x = row.cor_x, y = row.cor_y;
    // Columns: the cap load of a unit axial force, lateral force and moment at the head.
    const double t[3][3] = {{c, -s, 0.0}, {s, c, 0.0}, {x * s - y * c, x * c + y * s, 1.0}};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        for (int p = 0; p < 3; ++p) {
          for (int q = 0; q < 3; ++q) k[i][j] += row.npiles * t[i][p] * local[p][q] * t[j][q];
        }
      }
    }
  }
  return k;
}

}  // namespace korva::plane::testing
