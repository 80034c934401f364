// Sections 3 to 5 of the input data file: load cases, load combinations and distributed load
// sets.

#include <string>

#include "input/input_reader_sections.h"
#include "run/status.h"
#include "text/number_text.h"

namespace korva::input {

// Reads the two control records shared by load cases and combinations and returns the line of the
// first. Each check runs straight after its own record, because ItemLine refers to the items of
// the record read last.
int SectionReader::ReadAnalysisControl(model::AnalysisControl& c, const std::string& owner) {
  const int line = Rec(owner)
                       .UnusedInt("control value 1 (not used)")
                       .UnusedInt("control value 2 (not used)")
                       .UnusedInt("control value 3 (not used)")
                       .Int(c.loading_kind, "the loading code (1 static, 0 cyclic)")
                       .IntAsReal(c.cycles, "the number of cycles")
                       .Int(c.max_iter_foundation, "the iteration limit of the foundation analysis")
                       .Int(c.max_iter_pile, "the iteration limit of the pile analysis")
                       .Read();
  // The cap solver needs at least one iteration of each kind: a limit below 1 would end every
  // analysis without a solution.
  if (c.max_iter_foundation < 1) {
    // Item 5 is the foundation limit. For example, a limit of 0 fails here, while a limit of 1
    // passes.
    in_.FailAt(in_.ItemLine(5), run::kStatusInputMalformed,
               "the iteration limit of the foundation analysis " + owner + " is " +
                   std::to_string(c.max_iter_foundation) + "; it must be at least 1");
  }
  if (c.max_iter_pile < 1) {
    in_.FailAt(in_.ItemLine(6), run::kStatusInputMalformed,
               "the iteration limit of the pile analysis " + owner + " is " +
                   std::to_string(c.max_iter_pile) + "; it must be at least 1");
  }
  // In the second record the load factor is item 2 and its minimum item 3; the two tolerances are
  // items 0 and 1.
  Rec(owner)
      .Real(c.tol_reaction, "the tolerance on the foundation reaction")
      .Real(c.tol_deflection, "the tolerance on the deflections")
      .Real(c.load_factor, "the factor of the load increments")
      .Real(c.min_load_factor, "the minimum factor of the load increments")
      .Read();
  // The load is applied in steps of this fraction up to the whole load: a first step above 1
  // would solve no step at all, and a step of 0 (or a smallest step of 0) would never advance.
  if (!(c.load_factor > 0.0 && c.load_factor <= 1.0)) {
    // The test is negated so that any value not shown to lie above 0 and at most 1 fails. For
    // example, 0.25 and 1 pass, while 0 and 1.5 fail.
    in_.FailAt(in_.ItemLine(2), run::kStatusInputMalformed,
               "the factor of the load increments " + owner + " is " + text::NumberText(c.load_factor) +
                   "; it must lie above 0 and at most 1 (1 applies the whole load at once)");
  }
  // Only a positive value is required; the minimum is not compared with the load factor here.
  if (!(c.min_load_factor > 0.0)) {
    in_.FailAt(in_.ItemLine(3), run::kStatusInputMalformed,
               "the minimum factor of the load increments " + owner + " is " +
                   text::NumberText(c.min_load_factor) + "; it must be greater than 0");
  }
  return line;
}

void SectionReader::ReadLoadCases() {
  int32_t nlc = 0;
  model::EnvelopeSettings& env = model_.case_envelopes;
  // The header record gives the count and the three case-envelope settings. The settings are
  // stored whatever the count.
  Rec("in the load case section")
      .Int(nlc, "the number of load cases")
      .Int(env.requested, "the load-case envelope switch")
      .Int(env.print_option, "the envelope print option")
      .Int(env.print_interval, "the envelope print interval")
      .Read();
  model_.load_cases.resize(Count(nlc, model::kMaxLoadCases, "load cases"));

  for (size_t i = 0; i < model_.load_cases.size(); ++i) {
    model::LoadCase& lc = model_.load_cases[i];
    const int number = static_cast<int>(i) + 1;
    const std::string owner = Of("load case", number);
    // The records of a load case come in a fixed order: two control records, the name line, the
    // type record and the print record. Then come three counted lists (concentrated loads,
    // distributed-load lines, stiffness load levels), each a count record followed by its entries.
    // Input_line keeps the line of the first control record.
    lc.input_line = ReadAnalysisControl(lc.control, owner);
    // The name is taken as a whole line through ReadTextLine, not as an item of a free-format
    // record.
    lc.name = in_.ReadTextLine("the name " + owner);
    Rec(owner)
        .Int(lc.load_type, "the load type")
        .Int(lc.estimate_cap_stiffness, "the stiffness estimation switch")
        .Int(lc.estimation_options[0], "estimation option 1")
        .Int(lc.estimation_options[1], "estimation option 2")
        .UnusedInt("value 5 (not used)")
        .UnusedInt("value 6 (not used)")
        .Int(lc.axial_as_head_load, "the axial-load-at-head switch")
        .Read();
    // Print option and interval go into lc.control, whose other fields ReadAnalysisControl has
    // already filled.
    Rec(owner)
        .Int(lc.control.print_option, "the print option")
        .Int(lc.control.print_interval, "the print interval")
        .Real(lc.scale, "the scale factor")
        .UnusedInt("value 4 (not used)")
        .Read();

    // Concentrated loads: the plane components first (vertical force, horizontal force, moment
    // in the plane), then the remaining space components, then the point of application.
    int32_t ncl = 0;
    Rec(owner).Int(ncl, "the number of concentrated loads").Read();
    lc.concentrated_loads.resize(
        Count(ncl, model::kMaxConcentratedLoads, "concentrated loads", owner));
    for (size_t k = 0; k < lc.concentrated_loads.size(); ++k) {
      model::ConcentratedLoad& p = lc.concentrated_loads[k];
      p.input_line = Rec(Of("concentrated load", static_cast<int>(k) + 1) + " " + owner)
                         .Real(p.force_x, "the force along X")
                         .Real(p.force_y, "the force along Y")
                         .Real(p.moment_z, "the moment about Z")
                         .Real(p.force_z, "the force along Z")
                         .Real(p.moment_y, "the moment about Y")
                         .Real(p.moment_x, "the moment about X")
                         .Real(p.coord_x, "COORD X")
                         .Real(p.coord_y, "COORD Y")
                         .Real(p.coord_z, "COORD Z")
                         .Read();
    }

    int32_t ndl = 0;
    Rec(owner).Int(ndl, "the number of distributed-load lines").Read();
    lc.distributed_load_lines.resize(
        Count(ndl, model::kMaxDistributedLoadLines, "distributed-load lines", owner));
    for (size_t k = 0; k < lc.distributed_load_lines.size(); ++k) {
      model::DistributedLoadLine& d = lc.distributed_load_lines[k];
      const std::string line_owner =
          Of("distributed-load line", static_cast<int>(k) + 1) + " " + owner;
      // AXIS follows one unused integer, so it is item 1, the position used in the message below.
      d.input_line = Rec(line_owner)
                         .UnusedInt("value 1 (not used)")
                         .Int(d.axis, "AXIS")
                         .Int(d.ini_pile, "INI_PILE")
                         .Int(d.end_pile, "END_PILE")
                         .Int(d.inc_pile, "INC_PILE")
                         .Int(d.set_y, "SET_Y")
                         .Real(d.factor_y, "FACTOR_Y")
                         .Int(d.set_z, "SET_Z")
                         .Real(d.factor_z, "FACTOR_Z")
                         .Read();
      // The echo prints any code but 1 as LOCAL while the load distribution would treat it as
      // global: refuse it rather than analyse loads in axes other than those shown.
      if (d.axis != 0 && d.axis != 1) {
        // For example, an AXIS of 2 or -1 fails.
        in_.FailAt(in_.ItemLine(1), run::kStatusInputMalformed,
                   "AXIS " + std::to_string(d.axis) + " " + line_owner +
                       ": expected 0 (LOCAL) or 1 (GLOBAL)");
      }
    }

    int32_t nlev = 0;
    Rec(owner).Int(nlev, "the number of stiffness load levels").Read();
    lc.stiffness_load_levels.resize(
        Count(nlev, model::kMaxStiffnessLoadLevels, "stiffness load levels", owner));
    for (size_t k = 0; k < lc.stiffness_load_levels.size(); ++k) {
      // Each stiffness level is a record of its own, so three levels take three records.
      Rec(owner)
          .Real(lc.stiffness_load_levels[k], "stiffness load level " + std::to_string(k + 1))
          .Read();
    }
  }
}

void SectionReader::ReadCombinations() {
  int32_t ncomb = 0;
  model::EnvelopeSettings& env = model_.combination_envelopes;
  // The header record gives the count and the combination-envelope settings, kept apart from those
  // of the load cases.
  Rec("in the load combination section")
      .Int(ncomb, "the number of load combinations")
      .Int(env.requested, "the combination envelope switch")
      .Int(env.print_option, "the envelope print option")
      .Int(env.print_interval, "the envelope print interval")
      .Read();
  model_.combinations.resize(Count(ncomb, model::kMaxCombinations, "load combinations"));

  for (size_t i = 0; i < model_.combinations.size(); ++i) {
    model::LoadCombination& lc = model_.combinations[i];
    const std::string owner = Of("load combination", static_cast<int>(i) + 1);
    // A combination repeats the layout of a load case up to its print record: two control records,
    // the name line, then a record of resistance factors in place of the type record.
    lc.input_line = ReadAnalysisControl(lc.control, owner);
    lc.name = in_.ReadTextLine("the name " + owner);
    Rec(owner)
        .Real(lc.bending_rf, "the bending resistance factor")
        .Real(lc.shear_rf, "the shear resistance factor")
        .UnusedInt("value 3 (not used)")
        .Read();
    Rec(owner)
        .Int(lc.control.print_option, "the print option")
        .Int(lc.control.print_interval, "the print interval")
        .UnusedInt("value 3 (not used)")
        .UnusedInt("value 4 (not used)")
        .Read();
    int32_t nterms = 0;
    Rec(owner).Int(nterms, "the number of terms").Read();
    lc.terms.resize(Count(nterms, model::kMaxCombinationTerms, "terms", owner));
    for (size_t k = 0; k < lc.terms.size(); ++k) {
      // Each term is one record of a load case number and its factor. The number is stored as
      // given, with no check in this function.
      lc.terms[k].input_line = Rec(Of("term", static_cast<int>(k) + 1) + " " + owner)
                                   .Int(lc.terms[k].load_case, "the load case number")
                                   .Real(lc.terms[k].factor, "the load factor")
                                   .Read();
    }
  }
}

void SectionReader::ReadDistributedLoadSets() {
  int32_t nset = 0;
  Rec("in the distributed load set section").Int(nset, "the number of sets").Read();
  model_.distributed_load_sets.resize(
      Count(nset, model::kMaxDistributedLoadSets, "distributed load sets"));
  for (size_t i = 0; i < model_.distributed_load_sets.size(); ++i) {
    model::DistributedLoadSet& set = model_.distributed_load_sets[i];
    std::vector<model::DistributedLoadPoint>& points = set.points;
    const std::string owner = Of("distributed load set", static_cast<int>(i) + 1);
    int32_t n = 0;
    // A set is a count record followed by one record per point, giving depth and load. The order
    // of the depths is not checked here.
    set.input_line = Rec(owner).Int(n, "the number of points").Read();
    points.resize(Count(n, model::kMaxDistributedLoadPoints, "points", owner));
    for (size_t k = 0; k < points.size(); ++k) {
      Rec(Of("point", static_cast<int>(k) + 1) + " " + owner)
          .Real(points[k].depth, "DEPTH")
          .Real(points[k].load, "LOAD")
          .Read();
    }
  }
}

}  // namespace korva::input
