/*
 * Writes one pile's section of Table M. The output report gets the pile-top displacements,
 * reactions and stress in global and local axes, and the along-pile node table when the print
 * option asks for it. The results data file gets every node, and the pile results work file gets
 * records 1 to 4. WritePileSection does these three in that order. Records 5 to 8 of the same pile
 * must follow on that work file, as WritePilePrintPass does with WriteAlongPileExtremes.
 */
#include "report/pile_section.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "report/pile_results_work.h"
#include "report/report_layouts.h"
#include "report/unit_pieces.h"
#include "run/report_cells.h"

namespace korva::report {
namespace {

// The column heading of the along-pile table with the demand/capacity columns, and without them
// (the title, the subtitle and the asterisk line each lose their last group).
constexpr std::string_view kAlongPileHeadingWithRatios =
    "(/,7X,'     X    ',2X,'      DEFLECTION      ',2X,'    BENDING MOMENT    ',2X,"
    "'      SHEAR FORCE     ',2X,'     SOIL REACTION    ',2X,'   TOTAL  ',2X,"
    "'  FLEXURAL RIGIDITY   ',2X,'    DEMAND/CAPACITY   ',/,7X,'          ',2X,"
    "'   y-DIR       z-DIR  ',2X,'   z-DIR       y-DIR  ',2X,'   y-DIR       z-DIR  ',2X,"
    "'   y-DIR       z-DIR  ',2X,'  STRESS  ',2X,'   z-DIR       y-DIR  ',2X,"
    "'  BENDING      SHEAR  ',/,7X,4X,A2,4X,2X,4X,A2,10X,A2,4X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,"
    "4X,A3,9X,A3,3X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,1X,A3,A1,A2,A2,A1,2X,1X,A3,A1,A2,A2,A1,3X,"
    "A3,A1,A2,A2,A1,/,7X,'**********',2X,'**********  **********',2X,'**********  **********',"
    "2X,'**********  **********',2X,'**********  **********',2X,'**********',2X,"
    "'**********  **********',2X,'**********  **********')";
// Used when no load combination is reported. Its unit line matches the heading with ratios, so
// WriteAlongPileHeading passes the same arguments to both.
constexpr std::string_view kAlongPileHeading =
    "(/,7X,'     X    ',2X,'      DEFLECTION      ',2X,'    BENDING MOMENT    ',2X,"
    "'      SHEAR FORCE     ',2X,'     SOIL REACTION    ',2X,'   TOTAL  ',2X,"
    "'  FLEXURAL RIGIDITY   ',/,7X,'          ',2X,"
    "'   y-DIR       z-DIR  ',2X,'   z-DIR       y-DIR  ',2X,'   y-DIR       z-DIR  ',2X,"
    "'   y-DIR       z-DIR  ',2X,'  STRESS  ',2X,'   z-DIR       y-DIR  ',"
    "/,7X,4X,A2,4X,2X,4X,A2,10X,A2,4X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,"
    "4X,A3,9X,A3,3X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,1X,A3,A1,A2,A2,A1,2X,1X,A3,A1,A2,A2,A1,3X,"
    "A3,A1,A2,A2,A1,/,7X,'**********',2X,'**********  **********',2X,'**********  **********',"
    "2X,'**********  **********',2X,'**********  **********',2X,'**********',2X,"
    "'**********  **********')";

// The other report layouts of this file, as the report writes them.
constexpr std::string_view kTableMTitle =
    "(/,/,/,5X,'* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')";
constexpr std::string_view kLocalSystemHeading =
    "(/,/,7X,'THE PILE COORDINATE SYSTEM (LOCAL AXES)',/,7X,"
    "'---------------------------------------',/)";
constexpr std::string_view kLocalDisplacementColumns =
    "(/,5X,' DISP. x,',A2,3X,'DISP. y,',A2,3X,'DISP. z,',A2,3X,'ROT. x,',A3,3X,"
    "'ROT. y,',A3,3X,'ROT. z,',A3,2X)";
constexpr std::string_view kLocalForceColumns =
    "(/,5X,'  AXIAL,',A3,3X,'LAT. y,',A3,3X,'LAT. z,',A3,2X,'MOM x,',A3,A1,A2,1X,"
    "'MOM y,',A3,A1,A2,1X,'MOM z,',A3,A1,A2)";
constexpr std::string_view kGlobalSystemHeading =
    "(/,7X,'THE GLOBAL STRUCTURAL COORDINATE SYSTEM',/,7X,"
    "'---------------------------------------',/)";
constexpr std::string_view kGlobalDisplacementColumns =
    "(/,5X,' DISP. X,',A2,3X,'DISP. Y,',A2,3X,'DISP. Z,',A2,3X,'ROT. X,',A3,3X,"
    "'ROT. Y,',A3,3X,'ROT. Z,',A3,2X)";
constexpr std::string_view kGlobalForceColumns =
    "(/,5X,' FOR. X,',A3,3X,'FOR. Y,',A3,3X,'FOR. Z,',A3,2X,'MOM X,',A3,A1,A2,1X,"
    "'MOM Y,',A3,A1,A2,1X,'MOM Z,',A3,A1,A2)";
// The stress unit is a five-piece label from StressPieces.
constexpr std::string_view kStressColumn = "(/,5X,'STR,',A3,A1,A2,A2,A1)";
constexpr std::string_view kTableMTitleInData = "('* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')";
constexpr std::string_view kPileGroupTitle = "(/,/,7X,'* PILE GROUP *',I6)";
constexpr std::string_view kTopValuesTitle =
    "(/,/,8X,'* PILE TOP DISPLACEMENTS AND REACTIONS *',/)";
constexpr std::string_view kLateralEffectsTitle =
    "(/,/,8X,'* EFFECTS FOR LATERALLY LOADED PILE *   ',/)";
constexpr std::string_view kPileGroupInData = "('* PILE GROUP *',I6)";
constexpr std::string_view kGlobalTopInData = "(7X,'* PILE TOP DISP. AND REACT. GLOBAL')";
constexpr std::string_view kLocalTopInData = "(7X,'* PILE TOP DISP. AND REACT. LOCAL')";
constexpr std::string_view kLateralEffectsInData =
    "(8X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')";

// PileSectionLayouts returns this list.
constexpr std::string_view kLayouts[] = {kAlongPileHeadingWithRatios,
                                         kAlongPileHeading,
                                         kTableMTitle,
                                         kLocalSystemHeading,
                                         kLocalDisplacementColumns,
                                         kLocalForceColumns,
                                         kGlobalSystemHeading,
                                         kGlobalDisplacementColumns,
                                         kGlobalForceColumns,
                                         kStressColumn,
                                         kTableMTitleInData,
                                         kPileGroupTitle,
                                         kTopValuesTitle,
                                         kLateralEffectsTitle,
                                         kPileGroupInData,
                                         kGlobalTopInData,
                                         kLocalTopInData,
                                         kLateralEffectsInData};

// Writes the same title to both the output report and the summary.
void WriteTableMTitle(text::TextOut& out) { out.Write(kTableMTitle); }

// A line of the pile-top blocks of the output report: 3 blanks, then the values.
void WriteTopValues(text::TextOut& out, std::span<const double> values) {
  // Three blanks, then one cell per value on a single line; the stress goes through as a
  // one-element array.
  run::WriteBlanks(out, 3);
  for (double v : values) run::WriteRealCell(out, 13, 4, v);
  run::EndLine(out);
}

// The pile-top blocks of one set of axes in the output report.
void WriteTopBlock(run::Run& run, const PileTopValues& values, bool local) {
  // The local flag chooses between the local and the global headings and column labels.
  // Displacement columns take the length unit three times and then the rotation unit; force
  // columns take the force unit three times and then the moment pieces.
  text::TextOut& out = run.output_report;
  const model::UnitLabels& u = run.model.units;
  const Label3 moment = MomentPieces(u);
  const std::string& l = u.LengthUnit;
  const std::string& r = u.RotUnit;
  const std::string& f = u.ForceUnit3;
  if (local) {
    out.Write(kLocalSystemHeading);
    out.Write(kLocalDisplacementColumns, l, l, l, r, r, r);
    WriteTopValues(out, values.displacement);
    out.Write(kLocalForceColumns, f, f, f, moment, moment, moment);
  } else {
    out.Write(kGlobalSystemHeading);
    out.Write(kGlobalDisplacementColumns, l, l, l, r, r, r);
    WriteTopValues(out, values.displacement);
    out.Write(kGlobalForceColumns, f, f, f, moment, moment, moment);
  }
  // In both branches the force line, the stress label and the stress line follow.
  WriteTopValues(out, values.force);
  out.Write(kStressColumn, StressPieces(u));
  const double stress[1] = {values.stress};
  WriteTopValues(out, stress);
}

// A pile-top line of the results data file.
void WriteTopData(text::TextOut& data, const PileTopValues& v, TableForm form) {
  // The ordinary form writes 3 blanks and then all 13 values, six displacements, six forces and
  // the stress, with no gaps.
  if (form == TableForm::kOrdinary) {
    run::WriteBlanks(data, 3);
    for (double d : v.displacement) run::WriteRealCell(data, 17, 8, d);
    for (double f : v.force) run::WriteRealCell(data, 17, 8, f);
    run::WriteRealCell(data, 17, 8, v.stress);
  } else {
    // Any other form uses 5 blanks, 2 blanks after each value and 5 more before the forces; the
    // stress comes last with no blanks after it.
    run::WriteBlanks(data, 5);
    for (double d : v.displacement) {
      run::WriteRealCell(data, 15, 8, d);
      run::WriteBlanks(data, 2);
    }
    run::WriteBlanks(data, 5);
    for (double f : v.force) {
      run::WriteRealCell(data, 15, 8, f);
      run::WriteBlanks(data, 2);
    }
    run::WriteRealCell(data, 15, 8, v.stress);
  }
  run::EndLine(data);
}

}  // namespace

text::LayoutSpan PileSectionLayouts() { return kLayouts; }

void WriteTableMHeading(run::Run& run, int32_t print_option) {
  // Print option 0 leaves the title out of the report and the summary, but the data file always
  // gets it.
  if (print_option != 0) {
    WriteTableMTitle(run.output_report);
    WriteTableMTitle(run.summary);
  }
  run.results_data.Write(kTableMTitleInData);
}

// Writes all three titles whatever the print option.
void WriteTableMHeadingEverywhere(run::Run& run) {
  WriteTableMTitle(run.output_report);
  WriteTableMTitle(run.summary);
  run.results_data.Write(kTableMTitleInData);
}

// A nonpositive interval gives 0, and callers then print only the head. Otherwise the step is the
// interval capped at the increment count. For example, interval 3 with 10 increments prints nodes
// 0, 3, 6 and 9; interval 20 gives step 10, nodes 0 and 10; 0 increments gives step 1.
int32_t PrintedNodeStep(int32_t print_interval, int32_t increments) {
  if (print_interval <= 0) return 0;
  return std::min(print_interval, std::max(increments, int32_t{1}));
}

void WriteAlongPileHeading(run::Run& run, text::TextOut& out, bool combination) {
  const model::UnitLabels& u = run.model.units;
  const std::string& l = u.LengthUnit;
  const std::string& f = u.ForceUnit3;
  const Label3 moment = MomentPieces(u);
  const Label3 per_length = PerLengthPieces(u);
  const Label5 stress = StressPieces(u);
  const Label5 rigidity = RigidityPieces(u);
  // The argument order fills the A fields of the unit line: three lengths, two moments, two
  // forces, two per-length labels, then stress and two rigidities of five pieces each.
  out.Write(combination ? kAlongPileHeadingWithRatios : kAlongPileHeading, l, l, l, moment, moment,
            f, f, per_length, per_length, stress, rigidity, rigidity);
}

void WritePileSection(run::Run& run, const PileSection& section, TableForm form,
                      const PrintControls& controls, text::TextOut& pile_results_work) {
  // The two ratio columns appear in the report only when combinations are reported.
  const int items = controls.combination ? kNodeItems : kItemsWithoutRatios;
  const size_t node_count = section.nodes.size();
  // The increment count comes from the node count, so an empty node list gives 0.
  const int32_t increments = node_count > 0 ? static_cast<int32_t>(node_count - 1) : 0;

  // Output report.
  text::TextOut& out = run.output_report;
  // Option 1 and up writes the pile-top blocks, global first; option 2 and up also writes the
  // along-pile table when there are nodes.
  if (controls.print_option > 0) {
    out.Write(kPileGroupTitle, section.pile);
    out.Write(kTopValuesTitle);
    WriteTopBlock(run, section.global, false);
    WriteTopBlock(run, section.local, true);
  }
  if (controls.print_option > 1 && node_count > 0) {
    out.Write(kLateralEffectsTitle);
    WriteAlongPileHeading(run, out, controls.combination);
    const int32_t step = PrintedNodeStep(controls.print_interval, increments);
    for (int32_t k = 0; k <= increments; k += step) {
      run::WriteBlanks(out, 5);
      run::WriteRealCell(out, 12, 4, static_cast<double>(k) * section.h);
      const NodeItems& node = section.nodes[static_cast<size_t>(k)];
      for (int i = 0; i < items; ++i) run::WriteRealCell(out, 12, 4, node[static_cast<size_t>(i)]);
      run::EndLine(out);
      // With step 0, k would never advance, so only the head line is written.
      if (step == 0) break;
    }
  }

  // Results data file.
  text::TextOut& data = run.results_data;
  data.Write(kPileGroupInData, section.pile);
  data.Write(kGlobalTopInData);
  WriteTopData(data, section.global, form);
  data.Write(kLocalTopInData);
  WriteTopData(data, section.local, form);
  data.Write(kLateralEffectsInData);
  // Only the envelope form writes resultants, and it needs one set per node; a mismatch throws
  // before any node line is written.
  const bool resultants = form == TableForm::kEnvelope;
  if (resultants && section.resultants.size() != node_count) {
    throw std::invalid_argument("WritePileSection: the envelope form needs the resultants of " +
                                std::to_string(node_count) + " nodes of pile " +
                                std::to_string(section.pile));
  }
  // Every node is written here, whatever the print option or interval. The columns are depth, the
  // items without ratios, the resultants and then the ratios.
  for (size_t k = 0; k < node_count; ++k) {
    const NodeItems& node = section.nodes[k];
    run::WriteBlanks(data, 6);
    run::WriteRealCell(data, 16, 8, static_cast<double>(k) * section.h);
    for (int i = 0; i < kItemsWithoutRatios; ++i) {
      run::WriteRealCell(data, 16, 8, node[static_cast<size_t>(i)]);
    }
    if (resultants) {
      for (double r : section.resultants[k]) run::WriteRealCell(data, 16, 8, r);
    }
    if (controls.combination) {
      run::WriteRealCell(data, 16, 8, node[kBendingRatio]);
      run::WriteRealCell(data, 16, 8, node[kShearRatio]);
    }
    run::EndLine(data);
  }

  // Written last, as records 1 to 4. Without records 5 to 8 after them, ParsePileResultsRecords
  // would not find eight lines for this pile.
  WritePileTopRecords(pile_results_work, section.pile, section.global, section.local);
}

}  // namespace korva::report
