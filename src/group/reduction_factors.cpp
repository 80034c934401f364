#include "group/reduction_factors.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "group/group_layouts.h"
#include "model/input_location.h"
#include "run/report_cells.h"
#include "text/number_text.h"

namespace korva::group {
namespace {

// Pair factor constants, held in single precision.
constexpr double kSideBySideTolerance = double(1.0E-5f);  // |dL| below: side by side
constexpr double kInLineTolerance = double(1.0E-6f);      // |dT| below: in line
constexpr double kSideBySideFactor = double(0.64f);
constexpr double kSideBySideExponent = double(0.34f);
constexpr double kLeadingFactor = double(0.7f);
constexpr double kLeadingExponent = double(0.26f);
constexpr double kTrailingFactor = double(0.48f);
constexpr double kTrailingExponent = double(0.38f);
constexpr double kSideBySideFreeSpacing = 5.0;  // diameters beyond which piles do not interact
constexpr double kFreeSpacing = 8.0;

// A plane row may stand for many piles; the pair computation grows with the square of their
// number, so an absurd count (a typing slip in NO OF PILE) is refused instead of running for
// hours.
constexpr int64_t kMaxReductionPiles = 20000;

// The report layouts of this file, as the report writes them.
constexpr std::string_view kCombinedFactorsHeading =
    "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE',1X,"
    "'GROUPS, COMBINED Y AND Z DIRECTIONS',"
    "/,7X,'ESTIMATED USING MOVEMENT IN',1X,'THE DIRECTION OF PILE CAP DISPLACEMENTS',"
    "/,7X,'                                 ',"
    "/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)";

constexpr std::string_view kLayouts[] = {kCombinedFactorsHeading};

int32_t PilesOfRow(const model::ProjectModel& model, const model::PileGroup& row) {
  if (!model.IsPlane()) return 1;
  // NO OF PILE is held as a real; a row that stands for no pile has no pile to reduce.
  const double n = std::trunc(row.npiles);
  return n < 1.0 ? 0 : static_cast<int32_t>(std::min(n, double(kMaxReductionPiles) + 1.0));
}

// Transverse offset of pile j (1-based) of a plane row of n piles at spacing s, centred on the
// row: n odd 0, +s, -s, +2s, -2s, ...; n even +0.5s, -0.5s, +1.5s, -1.5s, ...
double PlaneTransverseOffset(int32_t j, int32_t n, double s) {
  if (n % 2 == 1) {
    if (j == 1) return 0.0;
    return (j % 2 == 0) ? s * (j / 2) : -s * (j / 2);
  }
  if (j == 1) return 0.5 * s;
  if (j == 2) return -0.5 * s;
  return (j % 2 == 1) ? (j / 2.0) * s : -(j / 2.0 - 0.5) * s;
}

// Where the pile diameter of the reduction factors comes from, and the line that gives it (the
// dimensions of the cross section; the pile group when its chain of references breaks earlier).
std::string DiameterSource(const model::ProjectModel& model) {
  const model::PileGroup& g = model.pile_groups[0];
  std::string text = "the width of the first section of pile property " +
                     std::to_string(g.property) + " of pile group 1 (" +
                     model::LineText(g.input_line) + ")";
  if (g.property < 1 || g.property > static_cast<int32_t>(model.properties.size())) return text;
  const model::PileProperty& p = model.properties[g.property - 1];
  if (p.sections.empty()) return text;
  const int32_t c = p.sections[0].cross_section;
  text = "the diameter of cross section " + std::to_string(c) + ", the first section (" +
         model::LineText(p.sections[0].input_line) + ") of pile property " +
         std::to_string(g.property) + " of pile group 1 (" + model::LineText(g.input_line) + ")";
  return text;
}

std::string DiameterLocation(const model::ProjectModel& model) {
  const model::PileGroup& g = model.pile_groups[0];
  if (g.property >= 1 && g.property <= static_cast<int32_t>(model.properties.size())) {
    const model::PileProperty& p = model.properties[g.property - 1];
    if (!p.sections.empty()) {
      const int32_t c = p.sections[0].cross_section;
      if (c >= 1 && c <= static_cast<int32_t>(model.cross_sections.size())) {
        return model::InputLocation(model, model.cross_sections[c - 1].dimension_line);
      }
    }
  }
  return model::InputLocation(model, g.input_line);
}

// Builds the position list of every individual pile in pile diameters, with the longitudinal
// axis along the movement (`along_z`: Z, else Y).
void BuildPositions(run::Run& run, ReductionFactors& f, bool along_z) {
  const model::ProjectModel& model = run.model;
  const size_t rows = model.pile_groups.size();
  f.first_pile.assign(rows + 1, 0);
  if (rows == 0) {
    // No pile to reduce, and no pile group 1 to take a diameter from.
    f.longitudinal.clear();
    f.transverse.clear();
    f.product.clear();
    return;
  }
  const double diameter = ReductionPileDiameter(model);
  if (!(diameter > 0.0)) {
    run.Fatal(run::kStatusReductionNoPileDiameter,
              DiameterLocation(model) +
                  ": the group reduction factors cannot be computed: the pile diameter, " +
                  DiameterSource(model) + ", is " + text::NumberText(diameter) +
                  ". Give the cross section its diameter, or give the reduction factors per "
                  "pile group (option 2).");
  }
  int64_t total = 0;
  for (size_t i = 0; i < rows; ++i) {
    f.first_pile[i] = static_cast<int32_t>(total);
    total += PilesOfRow(model, model.pile_groups[i]);
    if (total > kMaxReductionPiles) {
      run.Fatal(run::kStatusInputCapacity,
                model::InputLocation(model, model.pile_groups[i].input_line) +
                    ": the group reduction factors cannot be computed: the pile groups stand for "
                    "more than " +
                    std::to_string(kMaxReductionPiles) + " piles (see NO OF PILE of pile group " +
                    std::to_string(i + 1) + ").");
    }
  }
  f.first_pile[rows] = static_cast<int32_t>(total);
  f.longitudinal.resize(total);
  f.transverse.resize(total);
  f.product.resize(total);

  const auto longitudinal_of = [&](const model::PileGroup& row) {
    return along_z ? row.cor_z : row.cor_y;
  };
  const double origin = longitudinal_of(model.pile_groups[0]);
  for (size_t i = 0; i < rows; ++i) {
    const model::PileGroup& row = model.pile_groups[i];
    const double lon = (longitudinal_of(row) - origin) / diameter;
    const int32_t first = f.first_pile[i];
    const int32_t n = f.first_pile[i + 1] - first;
    for (int32_t j = 1; j <= n; ++j) {
      f.longitudinal[first + j - 1] = lon;
      const double t = model.IsPlane() ? PlaneTransverseOffset(j, n, row.spacing)
                                       : (along_z ? row.cor_y : row.cor_z);
      f.transverse[first + j - 1] = t / diameter;
    }
  }
}

// "lines 47 and 53", or the one line given.
std::string TwoLines(int32_t a, int32_t b) {
  if (a > 0 && b > 0) return "lines " + std::to_string(a) + " and " + std::to_string(b);
  return model::LineText(a > 0 ? a : b);
}

// Row (0-based) of individual pile `pile`.
size_t RowOfPile(const ReductionFactors& f, size_t pile) {
  const auto after =
      std::upper_bound(f.first_pile.begin(), f.first_pile.end(), static_cast<int32_t>(pile));
  return static_cast<size_t>(after - f.first_pile.begin()) - 1;
}

// Two piles on one spot would get the side-by-side factor 0.64 * 0^0.34 = 0: the rules would
// take all lateral soil resistance from both piles, and their pile analyses would run on no soil
// at all. No spacing rule describes piles standing on one another; the positions are an input
// slip (two rows given the same head position, or a plane row of several piles at spacing 0).
[[noreturn]] void RefuseCoincidentPiles(run::Run& run, const ReductionFactors& f, size_t a,
                                        size_t b) {
  const model::ProjectModel& model = run.model;
  const size_t row_a = RowOfPile(f, a);
  const size_t row_b = RowOfPile(f, b);
  const model::PileGroup& ga = model.pile_groups[row_a];
  const model::PileGroup& gb = model.pile_groups[row_b];
  std::string where;
  if (row_a == row_b) {
    where = "two of the " + std::to_string(f.first_pile[row_a + 1] - f.first_pile[row_a]) +
            " piles of pile group " + std::to_string(row_a + 1) +
            " stand on one spot (NO OF PILE " + text::NumberText(std::trunc(ga.npiles)) +
            " at a spacing of " + text::NumberText(ga.spacing) + ", " +
            TwoLines(ga.input_line, ga.factor_line) + ")";
  } else if (model.IsPlane()) {
    where = "pile groups " + std::to_string(row_a + 1) + " and " + std::to_string(row_b + 1) +
            " have piles on one spot (the same horizontal position HOR " +
            text::NumberText(ga.cor_y) + ", " + TwoLines(ga.position_line, gb.position_line) +
            ", and positions across the plane)";
  } else {
    where = "pile groups " + std::to_string(row_a + 1) + " and " + std::to_string(row_b + 1) +
            " stand on one spot (the same CorY " + text::NumberText(ga.cor_y) + " and CorZ " +
            text::NumberText(ga.cor_z) + ", " + TwoLines(ga.position_line, gb.position_line) + ")";
  }
  run.Fatal(run::kStatusReductionPilesCoincide,
            model::InputLocation(model, row_a == row_b ? ga.factor_line : gb.position_line) +
                ": the group reduction factors cannot be computed: " + where +
                ", and the spacing rules would take all lateral soil resistance from those "
                "piles. Place the piles apart, or give the reduction factors per pile group "
                "(option 2).");
}

// Pair products per pile, then per row the mean over its piles as the P-factor and 1.0 as the
// Y-factor.
void ComputeRowFactors(run::Run& run, ReductionFactors& f, double sign, std::vector<double>& p_out,
                       std::vector<double>& y_out) {
  const size_t n = f.longitudinal.size();
  for (size_t a = 0; a < n; ++a) {
    double product = 1.0;
    for (size_t b = 0; b < n; ++b) {
      if (b == a) continue;
      const double dl = f.longitudinal[a] - f.longitudinal[b];
      const double dt = f.transverse[a] - f.transverse[b];
      if (std::abs(dl) < kSideBySideTolerance && std::abs(dt) < kInLineTolerance) {
        RefuseCoincidentPiles(run, f, std::min(a, b), std::max(a, b));
      }
      product *= PairReductionFactor(dl, dt, sign);
    }
    f.product[a] = product;
  }
  const size_t rows = f.first_pile.size() - 1;
  for (size_t i = 0; i < rows; ++i) {
    const int32_t first = f.first_pile[i];
    const int32_t last = f.first_pile[i + 1];
    double sum = 0.0;
    for (int32_t a = first; a < last; ++a) sum += f.product[a];
    p_out[i] = last > first ? sum / (last - first) : 1.0;
    y_out[i] = 1.0;
  }
}

void EnsureSized(ReductionFactors& f, size_t rows) {
  for (auto* v : {&f.p_along_y, &f.y_along_y, &f.p_along_z, &f.y_along_z, &f.p, &f.y}) {
    v->resize(rows, 1.0);
  }
}

}  // namespace

text::LayoutSpan ReductionFactorsLayouts() { return kLayouts; }

double PairReductionFactor(double dL, double dT, double sign) {
  const double adl = std::abs(dL);
  const double adt = std::abs(dT);
  // Beyond eight diameters in either direction no rule reduces the resistance.
  if (adl > kFreeSpacing || adt > kFreeSpacing) return 1.0;
  if (adl < kSideBySideTolerance) {
    if (adt > kSideBySideFreeSpacing) return 1.0;
    return std::min(1.0, kSideBySideFactor * std::pow(adt, kSideBySideExponent));
  }
  if (adt < kInLineTolerance) {
    if (dL * sign > 0.0) return std::min(1.0, kLeadingFactor * std::pow(adl, kLeadingExponent));
    return std::min(1.0, kTrailingFactor * std::pow(adl, kTrailingExponent));
  }
  const double r = std::sqrt(dL * dL + dT * dT);
  if (r > kFreeSpacing) return 1.0;
  const double theta = std::atan(adt / adl);
  const double beta_s = std::min(1.0, kSideBySideFactor * std::pow(r, kSideBySideExponent));
  const double beta_a = dL * sign < 0.0
                            ? std::min(1.0, kTrailingFactor * std::pow(r, kTrailingExponent))
                            : std::min(1.0, kLeadingFactor * std::pow(r, kLeadingExponent));
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  return std::min(1.0, std::sqrt(beta_a * beta_a * c * c + beta_s * beta_s * s * s));
}

double ReductionPileDiameter(const model::ProjectModel& model) {
  if (model.pile_groups.empty()) return 0.0;
  const int32_t property = model.pile_groups[0].property;
  if (property < 1 || property > static_cast<int32_t>(model.properties.size())) return 0.0;
  const model::PileProperty& prop = model.properties[property - 1];
  if (prop.sections.empty()) return 0.0;
  const int32_t section = prop.sections[0].cross_section;
  if (section < 1 || section > static_cast<int32_t>(model.cross_sections.size())) return 0.0;
  return model.cross_sections[section - 1].dimensions[model::kDiameter];
}

void InitReductionFactors(run::Run& run) {
  const model::ProjectModel& model = run.model;
  auto& f = run.State<ReductionFactors>();
  const size_t rows = model.pile_groups.size();
  for (auto* v : {&f.p_along_y, &f.y_along_y, &f.p_along_z, &f.y_along_z, &f.p, &f.y}) {
    v->assign(rows, 1.0);
  }
  const int32_t option = model.control.group_reduction_option;
  if (option == 0) return;
  for (size_t i = 0; i < rows; ++i) {
    const model::PileGroup& row = model.pile_groups[i];
    f.p[i] = f.p_along_y[i] = row.p_factor_y;
    f.y[i] = f.y_along_y[i] = row.y_factor_y;
    f.p_along_z[i] = row.p_factor_z;
    f.y_along_z[i] = row.y_factor_z;
  }
  if (option == 1) return;  // computed factors replace these
  // The user factors are used as they are: a y-multiplier of zero would divide the deflections
  // of every p-y curve of the row by zero, a negative p-multiplier would turn the soil
  // resistance around.
  for (size_t i = 0; i < rows; ++i) {
    const model::PileGroup& row = model.pile_groups[i];
    struct Factor {
      double value;
      const char* name;
      bool y_factor;
    };
    const Factor plane_factors[] = {{row.p_factor_y, "P-FACTOR", false},
                                    {row.y_factor_y, "Y-FACTOR", true}};
    const Factor space_factors[] = {{row.p_factor_y, "P-FACTOR along Y", false},
                                    {row.y_factor_y, "Y-FACTOR along Y", true},
                                    {row.p_factor_z, "P-FACTOR along Z", false},
                                    {row.y_factor_z, "Y-FACTOR along Z", true}};
    const std::span<const Factor> factors = model.IsPlane()
                                                ? std::span<const Factor>(plane_factors)
                                                : std::span<const Factor>(space_factors);
    for (const Factor& factor : factors) {
      const bool bad = factor.y_factor ? !(factor.value > 0.0) : !(factor.value >= 0.0);
      if (!bad) continue;
      run.Fatal(run::kStatusReductionFactorInvalid,
                model::InputLocation(model, row.factor_line) + ": pile group " +
                    std::to_string(i + 1) + " gives the group reduction factor " + factor.name +
                    " = " + text::NumberText(factor.value) +
                    (factor.y_factor ? "; a Y-FACTOR must be greater than 0."
                                     : "; a P-FACTOR must not be negative."));
    }
  }
}

void ComputeReductionAlongY(run::Run& run, double sign) {
  auto& f = run.State<ReductionFactors>();
  EnsureSized(f, run.model.pile_groups.size());
  BuildPositions(run, f, /*along_z=*/false);
  ComputeRowFactors(run, f, sign, f.p, f.y);
  if (!run.model.IsPlane()) {
    f.p_along_y = f.p;
    f.y_along_y = f.y;
  }
}

void ComputeReductionAlongZ(run::Run& run, double sign) {
  auto& f = run.State<ReductionFactors>();
  EnsureSized(f, run.model.pile_groups.size());
  BuildPositions(run, f, /*along_z=*/true);
  ComputeRowFactors(run, f, sign, f.p_along_z, f.y_along_z);
}

void CombineReductionFactors(run::Run& run, const std::array<double, 6>& u,
                             const std::array<double, 6>& load) {
  auto& f = run.State<ReductionFactors>();
  EnsureSized(f, run.model.pile_groups.size());
  double a = std::abs(u[1]);
  double b = std::abs(u[2]);
  if (a == 0.0 && b == 0.0) {
    a = std::abs(load[1]);
    b = std::abs(load[2]);
  }
  if (a == 0.0 && b == 0.0) {
    a = 1.0;
    b = 0.0;
  }
  const double n = std::sqrt(a * a + b * b);
  const double cy = a / n;
  const double cz = b / n;
  for (size_t i = 0; i < f.p.size(); ++i) {
    const double py = cy * f.p_along_y[i];
    const double pz = cz * f.p_along_z[i];
    const double yy = cy * f.y_along_y[i];
    const double yz = cz * f.y_along_z[i];
    f.p[i] = std::sqrt(py * py + pz * pz);
    f.y[i] = std::sqrt(yy * yy + yz * yz);
  }
}

void WriteCombinedReductionFactors(run::Run& run) {
  const auto& f = run.State<ReductionFactors>();
  for (text::TextOut* out : {&run.output_report, &run.summary}) {
    out->Write(kCombinedFactorsHeading);
    for (size_t i = 0; i < f.p.size(); ++i) {
      run::WriteBlanks(*out, 12);
      run::WriteIntCell(*out, 5, static_cast<int64_t>(i + 1));
      run::WriteBlanks(*out, 5);
      run::WriteRealCell(*out, 12, 4, f.p[i]);
      run::WriteBlanks(*out, 1);
      run::WriteRealCell(*out, 12, 4, f.y[i]);
      run::EndLine(*out);
    }
  }
}

}  // namespace korva::group
