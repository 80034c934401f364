// Table C of the input echo: load cases, combinations, their control values and envelope
// settings, and the distributed load sets.

#include <string>

#include "input/echo.h"
#include "input/echo_text.h"
#include "input/input_layouts.h"
#include "run/report_cells.h"

namespace korva::input {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kPrintAtCapOnly = "(9X,'PRINT RESULTS ONLY AT PILE CAP')";
constexpr std::string_view kPrintAtCapAndHeads = "(9X,'PRINT RESULTS AT PILE CAP AND PILE HEADS')";
constexpr std::string_view kPrintAlongPiles =
    "(9X,'PRINT RESULTS AT PILE CAP, PILE HEADS AND',' ALONG PILES')";
// Used for combinations and combination envelopes. kPrintInterval below is used for load cases and
// case envelopes, as chosen by the combination flag of WritePrintOptionLines.
constexpr std::string_view kPrintIntervalOfCombination = "(9X,'PRINT RESULTS EVERY ',I5,'NODE(S)')";
constexpr std::string_view kPrintInterval = "(9X,'PRINT RESULTS EVERY ',I5,' NODE(S)')";
constexpr std::string_view kCyclicLoading =
    "(/,/,5X,'* THE LOADING IS CYCLIC *',/,/,5X,'NO. OF CYCLES =,',F10.2)";
constexpr std::string_view kStaticLoading = "(/,/,5X,'* THE LOADING IS STATIC *')";
constexpr std::string_view kControlParameters =
    "(/,/,5X,1P,'* CONTROL PARAMETERS *',"
    "/,9X,'TOLERANCE ON CONVERGENCE OF FOUNDATION REACTION,',4X,' = ',G12.5,"
    "/,9X,'TOLERANCE ON DETERMINATION OF DEFLECTIONS',11X,' = ',G12.5,A3,"
    "/,9X,'MAX NO OF ITERATIONS ALLOWED FOR FOUNDATION ANALYSIS =',I9,"
    "/,9X,'MAXIMUM NO OF ITERATIONS ALLOWED FOR PILE ANALYSIS   =',I9,"
    "/,9X,'FACTOR TO APPLY THE LOAD IN INCREMENTS',14X,' = ',G12.5,"
    "/,9X,'MINIMUM FACTOR FOR LOAD INCREMENTS    ',14X,' = ',G12.5)";
constexpr std::string_view kTableCHeading = "(/,/,/,5X,'* TABLE C *  LOAD AND CONTROL PARAMETERS')";
constexpr std::string_view kLoadCasesHeading = "(/,/,5X,'** LOAD CASES **',/)";
constexpr std::string_view kNumberOfLoadCases = "(/,5X,'NUMBER OF LOAD CASES :',I5)";
constexpr std::string_view kSpaceLoadColumns =
    "(7X,' NL    VERT.LOAD    HR.LOAD Y    HR.LOAD Z','    MOMENT X     MOMENT Y     "
    "MOMENT Z ','     COORD X      COORD Y      COORD Z ')";
constexpr std::string_view kSpaceLoadUnits =
    "(7X,'         ',1X,A3,'         ',1X,A3,'         ',1X,A3,'        ',1X,A3,A1,A2,"
    "'      ',1X,A3,A1,A2,'      ',1X,A3,A1,A2,3('        ',1X,A2,'  '))";
constexpr std::string_view kEquivalentLoadHeading =
    "(/,/,5X,'* EQUIVALENT CONC. LOAD AT ORIGIN *')";
constexpr std::string_view kSpaceEquivalentForces =
    "(/,11X,' VER.LOAD X,',A3,5X,'HOR.LOAD Y,',A3,5X,'HOR.LOAD Z,',A3)";
constexpr std::string_view kSpaceEquivalentMoments =
    "(/,11X,' MOMENT X,',A3,A1,A2,3X,' MOMENT Y,',A3,A1,A2,3X,' MOMENT Z,',A3,A1,A2)";
constexpr std::string_view kPlaneLoadColumns =
    "(5X,'  NL     VERT.LOAD     HOR.LOAD      MOMENT','      COORD X      COORD Y')";
constexpr std::string_view kPlaneLoadUnits =
    "(6X,'          ',1X,A3,'       ',3X,A3,7X,2X,A3,A1,A2,'    ','    ',2X,A2,10X,A2)";
constexpr std::string_view kPlaneEquivalentLoad =
    "(/,13X,' VER.LOAD X,',A3,3X,' HOR.LOAD Y,',A3,3X,' MOMENT,',A3,A1,A2)";
constexpr std::string_view kDistributedLoadsHeading = "(/,5X,'* DISTRIBUTED LOADS *',/)";
constexpr std::string_view kPlaneDistributedColumns =
    "(5X,'  NL    AXIS    INI_PILE  END_PILE','  INC_PILE    SET_Y ','   FACTOR_Y')";
constexpr std::string_view kSpaceDistributedColumns =
    "(5X,'  NL    AXIS    INI_PILE  END_PILE','  INC_PILE    SET_Y ','   FACTOR_Y     "
    "SET_Z    FACTOR_Z')";
// Layouts with no outer parentheses and a trailing backslash, such as this one, begin a table row.
// The caller then adds cells with WriteBlanks, WriteIntCell or WriteRealCell and ends the row with
// EndLine.
constexpr std::string_view kDistributedLineRow = "5X,I4,3X,A6,3(I8,2X),4X\\";
constexpr std::string_view kGlobalAxialNote =
    "(/,5X,'NOTE: FOR GLOBAL LOADING, AXIAL ','COMPONENT IS CONSIDERED AS ',"
    "'CONCENTRATED LOAD AT PILE HEAD')";
constexpr std::string_view kStiffnessDataHeading =
    "(/,5X,'* DATA FOR FOUNDATION STIFFNESS *',"
    "/,5X,'COMPUTED FOR EQUIVALENT CONC. LOAD AT ORIGIN',/)";
constexpr std::string_view kLoadLevelsHeading = "(/,5X,'* FOUNDATION STIFFNESS LOAD LEVELS *',/)";
constexpr std::string_view kLoadLevelColumns = "(5X,'  NL       LOAD LEVEL')";
constexpr std::string_view kLoadLevelRow = "5X,I4,4X\\";
constexpr std::string_view kLoadCaseName =
    "(/,/,5X,'LOAD CASE    : ',I5,/,5X,'CASE NAME    : ',A80)";
constexpr std::string_view kLoadType = "(5X,'LOAD TYPE    : ',A32)";
constexpr std::string_view kScaleFactorLabel = "5X,'SCALE FACTOR : '\\";
constexpr std::string_view kConcentratedLoadsHeading = "(/,5X,'* CONCENTRATED LOADS *',/)";
constexpr std::string_view kCaseEnvelopesHeading = "(/,/,5X,'** LOAD CASES ENVELOPES **',/)";
constexpr std::string_view kCombinationsHeading = "(/,/,/,5X,'** LOAD COMBINATIONS **',/)";
constexpr std::string_view kNumberOfCombinations = "(/,5X,'NUMBER OF LOAD COMB. :',I5)";
constexpr std::string_view kCombinationName =
    "(/,5X,'LOAD COMB. : ',I5,/,5X,'COMB. NAME : ',A80,"
    "/,5X,'BENDING RF : ',1P,G12.5,/,5X,'SHEAR RF   : ',1P,G12.5,/)";
constexpr std::string_view kTermColumns =
    "(5X,'  NL     LOAD NUMBER         LOAD NAME','                  LOAD FACTOR')";
constexpr std::string_view kTermRow = "5X,I4,I10,10X,A26,5X\\";
constexpr std::string_view kCombinationEnvelopesHeading =
    "(/,/,5X,'** LOAD COMBINATION ENVELOPES **',/)";
constexpr std::string_view kLoadSetsHeading = "(/,/,/,5X,'** SETS OF DISTRIBUTED LOAD **',/)";
constexpr std::string_view kNumberOfLoadSets = "(/,5X,'NUMBER OF SETS :',I5)";
constexpr std::string_view kLoadSetNumber = "(/,5X,'DIST. LOAD SET : ',I5)";
constexpr std::string_view kLoadSetColumns = "(5X,'  NL           DEPTH         LOAD ')";
constexpr std::string_view kLoadSetUnits = "(5X,15X,'(',A2,')',10X,'(',A3,')')";

// All layouts of this file in one array, which EchoLoadsLayouts returns as a span; a new layout
// must be added here too to be part of it.
constexpr std::string_view kLayouts[] = {kPrintAtCapOnly,
                                         kPrintAtCapAndHeads,
                                         kPrintAlongPiles,
                                         kPrintIntervalOfCombination,
                                         kPrintInterval,
                                         kCyclicLoading,
                                         kStaticLoading,
                                         kControlParameters,
                                         kTableCHeading,
                                         kLoadCasesHeading,
                                         kNumberOfLoadCases,
                                         kSpaceLoadColumns,
                                         kSpaceLoadUnits,
                                         kEquivalentLoadHeading,
                                         kSpaceEquivalentForces,
                                         kSpaceEquivalentMoments,
                                         kPlaneLoadColumns,
                                         kPlaneLoadUnits,
                                         kPlaneEquivalentLoad,
                                         kDistributedLoadsHeading,
                                         kPlaneDistributedColumns,
                                         kSpaceDistributedColumns,
                                         kDistributedLineRow,
                                         kGlobalAxialNote,
                                         kStiffnessDataHeading,
                                         kLoadLevelsHeading,
                                         kLoadLevelColumns,
                                         kLoadLevelRow,
                                         kLoadCaseName,
                                         kLoadType,
                                         kScaleFactorLabel,
                                         kConcentratedLoadsHeading,
                                         kCaseEnvelopesHeading,
                                         kCombinationsHeading,
                                         kNumberOfCombinations,
                                         kCombinationName,
                                         kTermColumns,
                                         kTermRow,
                                         kCombinationEnvelopesHeading,
                                         kLoadSetsHeading,
                                         kNumberOfLoadSets,
                                         kLoadSetNumber,
                                         kLoadSetColumns,
                                         kLoadSetUnits};

}  // namespace

text::LayoutSpan EchoLoadsLayouts() { return kLayouts; }

using run::EndLine;
using run::WriteBlanks;
using run::WriteIntCell;
using run::WriteRealCell;

// The first line depends on print_option: 0 selects cap only, 1 selects cap and pile heads, and
// any other value, 2 included, selects the along-piles line. The interval line follows only for
// exactly 2, so an option of 3 prints the along-piles line with no interval, and an option of 0 or
// 1 ignores print_interval.
void WritePrintOptionLines(text::TextOut& out, int32_t print_option, int32_t print_interval,
                           bool combination) {
  if (print_option == 0) {
    out.Write(kPrintAtCapOnly);
  } else if (print_option == 1) {
    out.Write(kPrintAtCapAndHeads);
  } else {
    out.Write(kPrintAlongPiles);
  }
  if (print_option != 2) return;
  // combination only picks which of the two interval layouts is used; the printed value is
  // print_interval either way.
  if (combination) {
    out.Write(kPrintIntervalOfCombination, print_interval);
  } else {
    out.Write(kPrintInterval, print_interval);
  }
}

// Writes one control block: loading kind, then the control parameters, then the print options.
// loading_kind 0 writes the cyclic line with cycles and 1 writes the static line. Any other value
// writes neither, yet the parameters and print options still follow.
void WriteControlBlock(text::TextOut& out, const model::AnalysisControl& c,
                       const model::UnitLabels& units, bool combination) {
  if (c.loading_kind == 0) {
    out.Write(kCyclicLoading, c.cycles);
  } else if (c.loading_kind == 1) {
    out.Write(kStaticLoading);
  }
  // Arguments follow the order of the layout's fields; the LengthUnit3 label comes right after
  // tol_deflection, so the deflection tolerance is labelled with a length unit.
  out.Write(kControlParameters, c.tol_reaction, c.tol_deflection, units.LengthUnit3,
            c.max_iter_foundation, c.max_iter_pile, c.load_factor, c.min_load_factor);
  WritePrintOptionLines(out, c.print_option, c.print_interval, combination);
}

void WriteTableCHeading(run::Run& run) { run.output_report.Write(kTableCHeading); }

void WriteLoadCasesHeader(run::Run& run) {
  // The size is cast to int32_t for the layout's integer field; with no load cases both the
  // heading and the count line are left out.
  const auto count = static_cast<int32_t>(run.model.load_cases.size());
  if (count < 1) return;
  run.output_report.Write(kLoadCasesHeading);
  run.output_report.Write(kNumberOfLoadCases, count);
}

namespace {

// Writes the concentrated loads of one space-analysis case, then the equivalent load at the origin
// that the caller passes in as p. This function only prints p and does not derive it.
void WriteConcentratedLoadsSpace(text::TextOut& out, const model::LoadCase& c,
                                 const model::UnitLabels& u, const group::CapLoad& p) {
  const std::string& fu = u.ForceUnit3;
  const std::string& lu = u.LengthUnit;
  out.Write(kSpaceLoadColumns);
  // The labels fill the units row in column order: three force labels, then each moment as force,
  // dash, length, then three length labels for the coordinates.
  out.Write(kSpaceLoadUnits, fu, fu, fu, fu, model::kLabelDash, lu, fu, model::kLabelDash, lu, fu,
            model::kLabelDash, lu, lu, lu, lu);
  // Rows are numbered 1, 2, 3 in list order; the number is a position, not a stored id.
  int32_t number = 0;
  for (const model::ConcentratedLoad& l : c.concentrated_loads) {
    WriteBlanks(out, 5);
    WriteIntCell(out, 4, ++number);
    WriteBlanks(out, 1);
    for (double v : {l.force_x, l.force_y, l.force_z, l.moment_x, l.moment_y, l.moment_z, l.coord_x,
                     l.coord_y, l.coord_z}) {
      WriteRealCell(out, 13, 5, v);
    }
    EndLine(out);
  }
  out.Write(kEquivalentLoadHeading);
  out.Write(kSpaceEquivalentForces, fu, fu, fu);
  WriteBlanks(out, 8);
  // Entries 0 to 2 of p are printed under the force labels above, and entries 3 to 5 under the
  // moment labels written just below.
  for (int i = 0; i < 3; ++i) WriteRealCell(out, 18, 5, p[i]);
  EndLine(out);
  out.Write(kSpaceEquivalentMoments, fu, model::kLabelDash, lu, fu, model::kLabelDash, lu, fu,
            model::kLabelDash, lu);
  WriteBlanks(out, 8);
  for (int i = 3; i < 6; ++i) WriteRealCell(out, 18, 5, p[i]);
  EndLine(out);
}

// Plane counterpart of the space writer: each load row keeps only force_x, force_y, moment_z,
// coord_x and coord_y, and only entries 0 to 2 of p are printed.
void WriteConcentratedLoadsPlane(text::TextOut& out, const model::LoadCase& c,
                                 const model::UnitLabels& u, const group::CapLoad& p) {
  const std::string& fu = u.ForceUnit3;
  const std::string& lu = u.LengthUnit;
  out.Write(kPlaneLoadColumns);
  out.Write(kPlaneLoadUnits, fu, fu, fu, model::kLabelDash, lu, lu, lu);
  int32_t number = 0;
  for (const model::ConcentratedLoad& l : c.concentrated_loads) {
    WriteBlanks(out, 5);
    WriteIntCell(out, 4, ++number);
    WriteBlanks(out, 1);
    for (double v : {l.force_x, l.force_y, l.moment_z, l.coord_x, l.coord_y}) {
      WriteRealCell(out, 13, 5, v);
    }
    EndLine(out);
  }
  out.Write(kEquivalentLoadHeading);
  out.Write(kPlaneEquivalentLoad, fu, fu, fu, model::kLabelDash, lu);
  WriteBlanks(out, 8);
  // Here p[2] falls under the MOMENT label of kPlaneEquivalentLoad, whereas the space writer
  // prints p[2] under HOR.LOAD Z.
  for (int i = 0; i < 3; ++i) WriteRealCell(out, 18, 5, p[i]);
  EndLine(out);
}

// The column header has two more columns in space analysis, matching the set_z and factor_z cells
// each row adds when plane is false.
void WriteDistributedLoadLines(text::TextOut& out, const model::LoadCase& c, bool plane) {
  out.Write(kDistributedLoadsHeading);
  if (plane) {
    out.Write(kPlaneDistributedColumns);
  } else {
    out.Write(kSpaceDistributedColumns);
  }
  int32_t number = 0;
  bool any_global = false;
  for (const model::DistributedLoadLine& l : c.distributed_load_lines) {
    // An axis value of 1 marks a global line; once one is seen the flag stays true for the rest of
    // the loop.
    any_global = any_global || l.axis == 1;
    out.Write(kDistributedLineRow, ++number, AxisLabel(l.axis), l.ini_pile, l.end_pile, l.inc_pile);
    WriteBlanks(out, 2);
    WriteIntCell(out, 8, l.set_y);
    WriteRealCell(out, 14, 4, l.factor_y);
    if (!plane) {
      WriteIntCell(out, 8, l.set_z);
      WriteRealCell(out, 14, 4, l.factor_z);
    }
    EndLine(out);
  }
  // The axial note is printed once, after all rows, and only when at least one line is global and
  // axial_as_head_load is exactly 1.
  if (any_global && c.axial_as_head_load == 1) {
    out.Write(kGlobalAxialNote);
  }
}

void WriteStiffnessLoadLevels(text::TextOut& out, const model::LoadCase& c) {
  out.Write(kStiffnessDataHeading);
  out.Write(kLoadLevelsHeading);
  out.Write(kLoadLevelColumns);
  int32_t number = 0;
  // Levels are numbered from 1 in stored order; an empty list leaves only the three heading lines.
  for (double level : c.stiffness_load_levels) {
    out.Write(kLoadLevelRow, ++number);
    WriteRealCell(out, 13, 5, level);
    EndLine(out);
  }
}

}  // namespace

// case_number is 1-based and must lie between 1 and the number of load cases, since it indexes
// load_cases directly. Sections appear in a fixed order: name, type and scale, concentrated loads,
// distributed lines, stiffness levels, then the control block. Each optional section is skipped
// when its data is empty, and at_origin is only read when the case has concentrated loads.
void WriteLoadCase(run::Run& run, int32_t case_number, const group::CapLoad& at_origin) {
  text::TextOut& out = run.output_report;
  const model::ProjectModel& m = run.model;
  const model::LoadCase& c = m.load_cases[case_number - 1];
  out.Write(kLoadCaseName, case_number, FixedText(c.name, 80));
  out.Write(kLoadType, LoadTypeText(c.load_type));
  // The scale label starts the line, the value cell continues it, and EndLine closes it.
  out.Write(kScaleFactorLabel);
  WriteRealCell(out, 12, 4, c.scale);
  EndLine(out);
  if (!c.concentrated_loads.empty()) {
    out.Write(kConcentratedLoadsHeading);
    if (m.IsPlane()) {
      WriteConcentratedLoadsPlane(out, c, m.units, at_origin);
    } else {
      WriteConcentratedLoadsSpace(out, c, m.units, at_origin);
    }
  }
  if (!c.distributed_load_lines.empty()) WriteDistributedLoadLines(out, c, m.IsPlane());
  // Any value of 1 or more turns the levels on, so 2 does as well as 1; 0 or a negative value
  // leaves them out.
  if (c.estimate_cap_stiffness >= 1) WriteStiffnessLoadLevels(out, c);
  WriteControlBlock(out, c.control, m.units, /*combination=*/false);
}

void WriteCaseEnvelopes(run::Run& run) {
  const model::ProjectModel& m = run.model;
  // Case envelopes are written only when load cases exist and requested is at least 1.
  if (m.load_cases.empty() || m.case_envelopes.requested < 1) return;
  run.output_report.Write(kCaseEnvelopesHeading);
  WritePrintOptionLines(run.output_report, m.case_envelopes.print_option,
                        m.case_envelopes.print_interval, /*combination=*/false);
}

void WriteCombinations(run::Run& run) {
  text::TextOut& out = run.output_report;
  const model::ProjectModel& m = run.model;
  if (m.combinations.empty()) return;
  out.Write(kCombinationsHeading);
  out.Write(kNumberOfCombinations, static_cast<int32_t>(m.combinations.size()));
  int32_t number = 0;
  // Each combination gets its name block, its terms and its own control block. The control block
  // is written even for a combination with no terms, which only loses the column header.
  for (const model::LoadCombination& comb : m.combinations) {
    out.Write(kCombinationName, ++number, FixedText(comb.name, 80), comb.bending_rf, comb.shear_rf);
    if (!comb.terms.empty()) {
      out.Write(kTermColumns);
    }
    int32_t term_number = 0;
    for (const model::CombinationTerm& t : comb.terms) {
      // A term whose load_case is outside 1 to the number of cases still gets a row, with its
      // number as stored and a blank name, e.g. load_case 0 or 7 when there are 5 cases. The check
      // keeps the name lookup inside load_cases.
      const bool known =
          t.load_case >= 1 && t.load_case <= static_cast<int32_t>(m.load_cases.size());
      const std::string name = known ? m.load_cases[t.load_case - 1].name : std::string();
      out.Write(kTermRow, ++term_number, t.load_case, FixedText(name, 26));
      WriteRealCell(out, 12, 5, t.factor);
      EndLine(out);
    }
    WriteControlBlock(out, comb.control, m.units, /*combination=*/true);
  }
  // Combination envelopes come after the early return, so they are written only when at least one
  // combination exists.
  if (m.combination_envelopes.requested >= 1) {
    out.Write(kCombinationEnvelopesHeading);
    WritePrintOptionLines(out, m.combination_envelopes.print_option,
                          m.combination_envelopes.print_interval, /*combination=*/true);
  }
}

void WriteDistributedLoadSets(run::Run& run) {
  text::TextOut& out = run.output_report;
  const model::ProjectModel& m = run.model;
  // With no sets, neither the heading nor the count is written.
  if (m.distributed_load_sets.empty()) return;
  out.Write(kLoadSetsHeading);
  out.Write(kNumberOfLoadSets, static_cast<int32_t>(m.distributed_load_sets.size()));
  int32_t number = 0;
  for (const model::DistributedLoadSet& set : m.distributed_load_sets) {
    out.Write(kLoadSetNumber, ++number);
    // A set without points prints only its number line, but numbering still advances: sets with 3,
    // 0 and 2 points show as sets 1, 2 and 3, and the second has no table.
    if (set.points.empty()) continue;
    out.Write(kLoadSetColumns);
    // Depth takes the length label and load takes the ForceUnit3 label, in that order.
    out.Write(kLoadSetUnits, m.units.LengthUnit, m.units.ForceUnit3);
    // Point numbers restart at 1 for each set.
    int32_t point_number = 0;
    for (const model::DistributedLoadPoint& p : set.points) {
      WriteBlanks(out, 5);
      WriteIntCell(out, 4, ++point_number);
      WriteBlanks(out, 4);
      WriteRealCell(out, 12, 4, p.depth);
      WriteBlanks(out, 2);
      WriteRealCell(out, 12, 4, p.load);
      EndLine(out);
    }
  }
}

}  // namespace korva::input
