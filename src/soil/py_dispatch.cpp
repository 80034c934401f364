#include "soil/py_dispatch.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "run/run.h"
#include "soil/criterion_protocol.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

// The criteria, one runner per soil type (each in its own file).
int32_t RunSoftClay(CriterionEnv& env, int32_t layer);
int32_t RunStiffClayBelowWater(CriterionEnv& env, int32_t layer);
int32_t RunStiffClayAboveWater(CriterionEnv& env, int32_t layer);
int32_t RunStiffClayInitialK(CriterionEnv& env, int32_t layer);
int32_t RunSand(CriterionEnv& env, int32_t layer);
int32_t RunUserCurves(CriterionEnv& env, int32_t layer);
int32_t RunVuggyLimestone(CriterionEnv& env, int32_t layer);
int32_t RunSilt(CriterionEnv& env, int32_t layer);
int32_t RunApiSand(CriterionEnv& env, int32_t layer);
int32_t RunWeakRock(CriterionEnv& env, int32_t layer);
int32_t RunLiquefiedSand(CriterionEnv& env, int32_t layer);

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kBelowDeepestLayer =
    "(/,/,/,5X,'**** FATAL ERROR ****',/,5X,'THE PILE LENGTH, ',E10.2,'(',A3,')',"
    "', EXTENDS BELOW THE',/,5X,'BOTTOM OF THE DEEPEST LAYER.')";
constexpr std::string_view kBelowDeepestLayerOnErrorStream =
    "(1X,'PILE GROUP',I5,': THE TIP AT X =',1P,G13.5,' LIES BELOW THE BOTTOM OF THE',"
    "' DEEPEST SOIL LAYER, X =',G13.5)";

constexpr std::string_view kLayouts[] = {kBelowDeepestLayer, kBelowDeepestLayerOnErrorStream};

// The dispatch table: entry t runs the layers of SoilType t (entry 0 unused). A null entry is a
// soil type whose criterion is not built.
constexpr LayerCriterion kCriteria[] = {
    nullptr,
    RunSoftClay,             // 1 soft clay
    RunStiffClayBelowWater,  // 2 stiff clay below the water table
    RunStiffClayAboveWater,  // 3 stiff clay above the water table
    RunSand,                 // 4 sand
    RunUserCurves,           // 5 curves specified by the user
    RunVuggyLimestone,       // 6 vuggy limestone
    RunSilt,                 // 7 silt
    RunApiSand,              // 8 sand, API criteria
    RunWeakRock,             // 9 weak rock
    RunStiffClayInitialK,    // 10 stiff clay above the water table, initial k
    RunLiquefiedSand,        // 11 liquefied sand
};
constexpr int32_t kLastSoilType = 11;

constexpr const char* kSoilTypeTexts[] = {
    "",
    "THE SOIL IS A SOFT CLAY",
    "THE SOIL IS A STIFF CLAY BELOW THE WATER TABLE",
    "THE SOIL IS A STIFF CLAY ABOVE THE WATER TABLE",
    "THE SOIL IS A SAND",
    "THE SOIL-RESISTANCE CURVES SPECIFIED BY THE USER",
    "THE LAYER IS A VUGGY LIMESTONE",
    "THE SOIL IS A SILT",
    "THE SOIL IS A SAND USING API CRITERIA",
    "THE LAYER IS A WEAK ROCK",
    "THE SOIL IS A STIFF CLAY ABOVE THE WATER TABLE",
    "THE SOIL IS A LIQUEFIED SAND",
};

// The pile's property, or null with the fatal message in `log` and its status in `status` when
// the input does not give it or the solver cannot hold its increments.
const model::PileProperty* PropertyOf(const model::ProjectModel& model, const PileSoilContext& pile,
                                      run::MessageLog& log, int32_t& status) {
  const auto& props = model.properties;
  if (pile.property < 1 || pile.property > static_cast<int32_t>(props.size())) {
    log.AddFatal("PILE GROUP " + std::to_string(pile.pile) + " REFERS TO PILE PROPERTY " +
                 std::to_string(pile.property) + ", WHICH THE INPUT DATA FILE DOES NOT GIVE");
    status = run::kStatusInputReference;
    return nullptr;
  }
  const model::PileProperty& p = props[pile.property - 1];
  if (p.increments < 1 || p.increments > model::kMaxPileIncrements) {
    log.AddFatal("PILE PROPERTY " + std::to_string(pile.property) + ": THE NUMBER OF INCREMENTS (" +
                 std::to_string(p.increments) + ") MUST LIE BETWEEN 1 AND " +
                 std::to_string(model::kMaxPileIncrements));
    status = run::kStatusInputCapacity;
    return nullptr;
  }
  return &p;
}

}  // namespace

text::LayoutSpan PyDispatchLayouts() { return kLayouts; }

LayerCriterion CriterionFor(int32_t soil_type) {
  if (soil_type < 1 || soil_type > kLastSoilType) soil_type = kSoftClay;
  LayerCriterion c = kCriteria[soil_type];
  if (c == nullptr) {
    throw std::logic_error("the p-y criterion of soil type " + std::to_string(soil_type) + " (" +
                           kSoilTypeTexts[soil_type] + ") is not built");
  }
  return c;
}

const char* SoilTypeText(int32_t soil_type) {
  if (soil_type < 1 || soil_type > kLastSoilType) return "";
  return kSoilTypeTexts[soil_type];
}

const char* SoilTypeSecondLine(int32_t soil_type) {
  return soil_type == kStiffClayInitialK ? " USING INITIAL K VALUE" : "";
}

SoilCarry SoilCarryState::For(int32_t pile) const {
  SoilCarry c;
  c.min_deflection = min_deflection;
  c.cycles = cycles;
  if (pile >= 1 && static_cast<std::size_t>(pile) <= equivalent_depths.size()) {
    c.equivalent_depth = equivalent_depths[pile - 1];
  }
  return c;
}

void SoilCarryState::Keep(int32_t pile, const SoilCarry& carry) {
  min_deflection = carry.min_deflection;
  cycles = carry.cycles;
  if (pile < 1) return;
  if (static_cast<std::size_t>(pile) > equivalent_depths.size()) {
    equivalent_depths.resize(pile, EquivalentDepths{});
  }
  equivalent_depths[pile - 1] = carry.equivalent_depth;
}

SoilInputs SoilInputsOf(run::Run& run) {
  return {run.model, run.State<SoilProfile>(), run.State<pile::SectionTable>(),
          run.model.control.KPYOP, run.model.control.current.loading_kind == 1};
}

PileSoilContext PileSoilContextFor(const model::ProjectModel& model, int32_t pile) {
  PileSoilContext c;
  c.pile = pile;
  const auto& groups = model.pile_groups;
  if (pile >= 1 && pile <= static_cast<int32_t>(groups.size())) {
    const model::PileGroup& g = groups[pile - 1];
    c.property = g.property;
    c.head_x = g.cor_x;
    c.ground = g.ground;
  }
  return c;
}

double NodeX(const SoilProfile& prof, double head_x, double length, int32_t increments, int32_t j) {
  const int32_t nl = prof.nl;
  const double h = length / increments;
  const double tol =
      1.0e-9 * std::max({std::abs(length), std::abs(head_x), nl > 0 ? std::abs(prof.xb[nl]) : 0.0});
  double x = head_x + (j - 1) * h;
  for (int32_t i = 1; i <= nl; ++i) {
    if (std::abs(x - prof.xt[i]) <= tol) x = prof.xt[i];
    if (std::abs(x - prof.xb[i]) <= tol) x = prof.xb[i];
  }
  return x;
}

bool NodesBelowProfile(const SoilProfile& prof, double head_x, double length, int32_t increments) {
  if (prof.nl < 1 || increments < 1) return false;
  for (int32_t j = 2; j <= increments + 1; ++j) {
    if (NodeX(prof, head_x, length, increments, j) > prof.xb[prof.nl]) return true;
  }
  return false;
}

int32_t AssignNodesToLayers(const SoilInputs& in, DispatchState& s, run::MessageLog& log,
                            int32_t fatal_status) {
  const SoilProfile& prof = in.profile;
  int32_t status = 0;
  const model::PileProperty* property = PropertyOf(in.model, s.pile, log, status);
  if (property == nullptr) return status;
  const model::PileProperty& prop = *property;
  const int32_t nl = prof.nl;

  s.print_mode = false;
  s.layout_pile = 0;
  s.nn = prop.increments + 1;
  s.h = prop.length / prop.increments;
  s.jf.fill(0);
  s.jl.fill(0);

  for (int32_t j = 1; j <= s.nn; ++j) {
    s.node_x[j] = NodeX(prof, s.pile.head_x, prop.length, prop.increments, j);
  }
  s.node_x[s.nn + 1] = s.node_x[s.nn] + s.h;

  const auto& groups = in.model.pile_groups;
  const bool input_curves = in.model.control.user_py_curves == 1 && s.pile.pile >= 1 &&
                            s.pile.pile <= static_cast<int32_t>(groups.size()) &&
                            groups[s.pile.pile - 1].py_curve >= 0;
  if (input_curves || nl == 0) {
    s.layout_pile = s.pile.pile;
    return 0;
  }

  for (int32_t j = 2; j <= s.nn; ++j) {
    if (s.node_x[j] > prof.xb[nl]) {
      const std::string& lu3 = in.model.units.LengthUnit3;
      log.Write(run::kToReport | run::kToRuntime, kBelowDeepestLayer, prop.length, lu3);
      log.FlushRuntime();
      log.Write(run::kToErrorStream, kBelowDeepestLayerOnErrorStream, s.pile.pile, s.node_x[s.nn],
                prof.xb[nl]);
      return fatal_status;
    }
  }

  // JF(i): the first node at or below the top of layer i. Every boundary a node passes is
  // recorded, so a layer thinner than the node spacing is not handed the next layer's node.
  int32_t i = 1;
  for (int32_t j = 1; j <= s.nn; ++j) {
    while (i <= nl && s.node_x[j] >= prof.xt[i]) s.jf[i++] = j;
  }
  for (int32_t l = 1; l <= nl; ++l) {
    if (s.jf[l] == 0) continue;  // below the tip
    if (s.node_x[s.nn] <= prof.xb[l]) {
      s.jl[l] = s.nn;
    } else {
      int32_t next = 0;
      for (int32_t m = l + 1; m <= nl && next == 0; ++m) next = s.jf[m];
      s.jl[l] = next == 0 ? s.nn : next - 1;
    }
    if (s.jl[l] < s.jf[l]) s.jf[l] = s.jl[l] = 0;  // no node lies inside this layer
  }
  if (s.jf[nl] != 0) s.jl[nl] = s.nn;
  s.layout_pile = s.pile.pile;
  return 0;
}

namespace {

// The key of the curves of the current layout in the analysis; false when the dispatch is not
// one whose curves are kept (printing, or no analysis layout placed).
bool CurveKeyOf(const SoilInputs& in, const DispatchState& s, CurveCacheKey& key) {
  if (s.print_mode || in.kpyop != 0 || s.layout_pile == 0) return false;
  const auto& groups = in.model.pile_groups;
  const int32_t g = s.pile.pile;
  key.model = &in.model;
  key.profile = &in.profile;
  key.sections = &in.sections;
  key.property = s.pile.property;
  key.py_curve = g >= 1 && g <= static_cast<int32_t>(groups.size()) ? groups[g - 1].py_curve : 0;
  key.nn = s.nn;
  key.h = s.h;
  key.head_x = s.pile.head_x;
  key.ground = s.pile.ground;
  key.static_loading = in.static_loading;
  key.cap_option = in.model.control.cap_embedded;
  key.cap_width = in.model.cap.width_zz;
  key.units_code = in.model.control.units_code;
  key.cycles = s.carry.cycles;
  return true;
}

}  // namespace

int32_t ComputeLayerSoilModuli(const SoilInputs& in, DispatchState& s, run::MessageLog& log) {
  CurveCacheKey key;
  const bool keeps_curves = s.curves.Keeping() && CurveKeyOf(in, s, key);
  if (keeps_curves) {
    if (s.curves.Serves(key, s.carry.equivalent_depth)) {
      s.curves.Replay(s);
      return 0;
    }
    s.curves.Start(key, s.carry.equivalent_depth);
  }
  const std::size_t messages_before = log.Messages().size();

  const SoilProfile& prof = in.profile;
  const int32_t kpyop = in.kpyop;
  CriterionEnv env{in.model, prof, s, in.sections, log};
  env.static_loading = in.static_loading;
  env.kpyop = kpyop;
  env.cap_option = in.model.control.cap_embedded;

  // GS is the ground line of the pile being treated, whatever the mode: a printed curve of pile g
  // must not depend on which pile the analysis treated last.
  s.gs = s.pile.ground;
  // Nodes that no criterion reaches (above the top of the profile) have no soil; the sums are
  // rebuilt from nothing so that no value of an earlier pile leaks into this one.
  std::fill(s.node_secant_modulus.begin(), s.node_secant_modulus.end(), 0.0);
  s.layer_resistance_sum.fill(0.0);
  s.stiff_clay_previous_pc = 0.0;
  s.cap_level_resistance = 0.0;
  s.effect = CarryEffect{};

  int32_t status = 0;
  for (int32_t i = 1; i <= prof.nl; ++i) {
    if (s.jf[i] == 0) continue;
    if (kpyop == 0 && s.jf[i] == s.nn && s.jl[i] == s.nn) continue;  // only the tip
    const int32_t layer_status = CriterionFor(prof.soil_type[i])(env, i);
    if (layer_status != 0 && status == 0) status = layer_status;
  }
  if (status == 0) {
    for (int32_t j = 1; j <= s.nn; ++j) {
      if (s.node_x[j] - s.pile.head_x - s.gs < kSurfaceDepth) s.node_secant_modulus[j] = 0.0;
    }
  }
  if (s.curves.Recording()) {
    // A dispatch that wrote a message must write it again next time: it is not replayed.
    if (status == 0 && log.Messages().size() == messages_before) {
      s.curves.Finish(s);
    } else {
      s.curves.Clear();
    }
  }
  return status;
}

int32_t SetUpPrintNode(const SoilInputs& in, DispatchState& s, const PileSoilContext& pile,
                       double depth, std::span<const double> deflections) {
  const SoilProfile& prof = in.profile;
  run::MessageLog ignored;
  int32_t status = 0;
  const model::PileProperty* property = PropertyOf(in.model, pile, ignored, status);
  if (property == nullptr) return 0;
  const model::PileProperty& prop = *property;
  s.pile = pile;
  s.print_mode = true;
  s.layout_pile = 0;
  s.nn = 1;
  s.h = prop.length / prop.increments;
  s.node_x[1] = depth;
  s.node_x[2] = depth + s.h;
  s.jf.fill(0);
  s.jl.fill(0);
  const std::size_t n = std::min(deflections.size(), s.print_deflections.size());
  s.print_count = static_cast<int32_t>(n);
  std::copy_n(deflections.begin(), n, s.print_deflections.begin());
  for (int32_t l = 1; l <= prof.nl; ++l) {
    if (depth < prof.xb[l]) {
      s.jf[l] = s.jl[l] = 1;
      return l;
    }
  }
  return 0;
}

}  // namespace korva::soil
