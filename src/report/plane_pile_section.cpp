/*
 * Writes one row's section of a plane analysis to the output report, the results data file and the
 * pile results work file, and in the print pass also feeds the row to the extremes and the
 * envelopes. WritePlaneRowSection writes the head blocks (WriteTopBlock for the report,
 * WriteTopData for the data file), the work file head records and the node table.
 * WritePlanePrintPass copies the nodes into a local array and writes the section from a span over
 * that copy. Only afterwards does it floor small values at the printed nodes, so the extremes and
 * envelopes see floored values while the report and data file do not.
 */
#include "report/plane_pile_section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "model/capacities.h"
#include "report/pile_results_work.h"
#include "report/pile_section.h"
#include "report/report_layouts.h"
#include "report/unit_pieces.h"
#include "run/report_cells.h"

namespace korva::report {
namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kAlongPileHeading =
    "(/,9X,'X',2X,'DEFLECTION',4X,'MOMENT',5X,'SHEAR',5X,' SOIL   ',4X,'TOTAL',4X,'FLEXURAL',"
    "1X,/,46X,'REACTION',5X,'STRESS',3X,'RIGIDITY',/,8X,A2,6X,A2,8X,A3,A1,A2,6X,A3,6X,A3,A1,A2,"
    "4X,A3,A1,A2,A2,A1,2X,A3,A1,A2,A2,A1,/,6X,'*****',1X,'**********',1X,'**********',1X,"
    "'**********',1X,'**********',1X,'**********',1X,'**********')";
constexpr std::string_view kAlongPileHeadingWithRatios =
    "(/,9X,'  X   ',5X,'DEFLECTION',4X,'MOMENT',6X,'SHEAR',7X,' SOIL   ',4X,'TOTAL',5X,"
    "'FLEXURAL',1X,/,56X,'REACTION',6X,'STRESS',4X,'RIGIDITY',3X,'BEND. D/C     SHEAR D/C',/,"
    "10X,A2,12X,A2,8X,A3,A1,A2,7X,A3,8X,A3,A1,A2,4X,A3,A1,A2,A2,A1,3X,A3,A1,A2,A2,A1,/,8X,"
    "'******',5X,'***********',1X,'***********',1X,'***********',1X,'***********',1X,"
    "'***********',1X,'***********',1X,'***********',1X,'***********')";
constexpr std::string_view kLocalSystemHeading =
    "(/,/,7X,'THE PILE COORDINATE SYSTEM (LOCAL AXES)',/,7X,"
    "'---------------------------------------',/)";
constexpr std::string_view kGlobalSystemHeading =
    "(/,7X,'THE GLOBAL STRUCTURAL COORDINATE SYSTEM',/,7X,"
    "'---------------------------------------',/)";
constexpr std::string_view kTopColumns =
    "(8X,'XDISPL,',A2,3X,'YDISPL,',A2,5X,'SLOPE',5X,'AXIAL,',A3,4X,'LAT,',A3,4X,'BM,',A3,A1,"
    "A2,3X,'STRESS,',A3,A1,A2,A2,A1,/)";
constexpr std::string_view kRowTitle = "(/,/,7X,'* PILE GROUP *',I3)";
constexpr std::string_view kTopValuesTitle =
    "(/,/,7X,'* PILE TOP DISPLACEMENTS AND REACTIONS *',/)";
constexpr std::string_view kEnvelopeRowTitle = "(/,/,7X,'* PILE GROUP *',I6)";
constexpr std::string_view kEnvelopeTopValuesTitle =
    "(/,/,8X,'* PILE TOP DISPLACEMENTS AND REACTIONS *',/)";
constexpr std::string_view kRowInData = "('* PILE GROUP *',I6)";
constexpr std::string_view kGlobalTopInData = "(7X,'* PILE TOP DISP. AND REACT. GLOBAL')";
constexpr std::string_view kLocalTopInData = "(7X,'* PILE TOP DISP. AND REACT. LOCAL')";
constexpr std::string_view kLateralEffectsInData =
    "(7X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')";
constexpr std::string_view kEnvelopeLateralEffectsInData =
    "(8X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')";
constexpr std::string_view kLateralEffectsTitle =
    "(/,/,7X,'* EFFECTS FOR LATERALLY LOADED PILE *   ',/)";
constexpr std::string_view kEnvelopeLateralEffectsTitle =
    "(/,/,8X,'* EFFECTS FOR LATERALLY LOADED PILE *   ',/)";
constexpr std::string_view kIterationsInReport = "(/,5X,'NUMBER OF ITERATIONS IN LLP = ',I5)";
constexpr std::string_view kIterationsInRuntime =
    "(5X,'NUMBER OF ITERATIONS IN LLP = ',I4,' (PILE No ',I4,')')";

// Every layout of this file, handed out by PlanePileSectionLayouts and joined into ReportLayouts;
// a layout declared above but left out here is missing from that joined list.
constexpr std::string_view kLayouts[] = {kAlongPileHeading,
                                         kAlongPileHeadingWithRatios,
                                         kLocalSystemHeading,
                                         kGlobalSystemHeading,
                                         kTopColumns,
                                         kRowTitle,
                                         kTopValuesTitle,
                                         kEnvelopeRowTitle,
                                         kEnvelopeTopValuesTitle,
                                         kRowInData,
                                         kGlobalTopInData,
                                         kLocalTopInData,
                                         kLateralEffectsInData,
                                         kEnvelopeLateralEffectsInData,
                                         kLateralEffectsTitle,
                                         kEnvelopeLateralEffectsTitle,
                                         kIterationsInReport,
                                         kIterationsInRuntime};

// Values of a printed node smaller than this in magnitude enter the extremes and the envelopes
// as this value.
constexpr double kPrintedNodeFloor = 1.0E-14;
// The items the floor applies to: deflection, moment, shear and soil reaction.
constexpr int kFlooredItems = 4;

// The head block of one set of axes in the output report: its heading, the unit line and the
// values (six in 12 columns, then the stress after 4 blanks).
void WriteTopBlock(run::Run& run, const PlaneTopValues& v, bool local) {
  text::TextOut& out = run.output_report;
  const model::UnitLabels& u = run.model.units;
  if (local) {
    out.Write(kLocalSystemHeading);
  } else {
    out.Write(kGlobalSystemHeading);
  }
  // The unit labels follow the field order of kTopColumns: length for the X and Y displacements,
  // force for the axial and lateral forces, the moment pieces in A3,A1,A2 and the stress pieces in
  // A3,A1,A2,A2,A1.
  out.Write(kTopColumns, u.LengthUnit, u.LengthUnit, u.ForceUnit3, u.ForceUnit3, MomentPieces(u),
            StressPieces(u));
  // Six blanks, then the three displacements and three forces in 12-column cells, then the stress
  // after four more blanks.
  run::WriteBlanks(out, 6);
  for (double d : v.displacement) run::WriteRealCell(out, 12, 4, d);
  for (double f : v.force) run::WriteRealCell(out, 12, 4, f);
  run::WriteBlanks(out, 4);
  run::WriteRealCell(out, 12, 4, v.stress);
  run::EndLine(out);
}

// A head line of the results data file.
void WriteTopData(text::TextOut& data, const PlaneTopValues& v, TableForm form) {
  // The ordinary line is 3 blanks and seven 17-column cells (122 columns). The envelope line is 5
  // blanks and three 15-column cells each followed by 2 blanks, then 5 blanks and the forces the
  // same way, then the stress (127 columns).
  if (form == TableForm::kOrdinary) {
    run::WriteBlanks(data, 3);
    for (double d : v.displacement) run::WriteRealCell(data, 17, 8, d);
    for (double f : v.force) run::WriteRealCell(data, 17, 8, f);
    run::WriteRealCell(data, 17, 8, v.stress);
  } else {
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

text::LayoutSpan PlanePileSectionLayouts() { return kLayouts; }

void WritePlaneAlongPileHeading(run::Run& run, text::TextOut& out, bool combination) {
  const model::UnitLabels& u = run.model.units;
  out.Write(combination ? kAlongPileHeadingWithRatios : kAlongPileHeading, u.LengthUnit,
            u.LengthUnit, MomentPieces(u), u.ForceUnit3, PerLengthPieces(u), StressPieces(u),
            RigidityPieces(u));
}

void WritePlaneRowSection(run::Run& run, const PlaneRowSection& section, TableForm form,
                          const PrintControls& controls, text::TextOut& pile_results_work) {
  const bool ordinary = form == TableForm::kOrdinary;
  // With combinations the table carries all eight items, the last two being the bending and shear
  // demand/capacity ratios; otherwise only the first six.
  const int items = controls.combination ? kPlaneNodeItems : kPlaneItemsWithoutRatios;
  const size_t node_count = section.nodes.size();
  // Node count minus one, so 101 nodes give 100. With no nodes it is 0, and the report loop below
  // is guarded by node_count so nodes[0] is never read.
  const int32_t increments = node_count > 0 ? static_cast<int32_t>(node_count - 1) : 0;
  text::TextOut& out = run.output_report;
  text::TextOut& data = run.results_data;

  // The head blocks need print option 1 or more; the along-pile table further down needs 2 or
  // more.
  if (controls.print_option >= 1) {
    if (ordinary) {
      out.Write(kRowTitle, section.row);
      out.Write(kTopValuesTitle);
    } else {
      out.Write(kEnvelopeRowTitle, section.row);
      out.Write(kEnvelopeTopValuesTitle);
    }
    WriteTopBlock(run, section.global, false);
    WriteTopBlock(run, section.local, true);
  }
  // The results data file gets the head lines and every node whatever the print option.
  data.Write(kRowInData, section.row);
  data.Write(kGlobalTopInData);
  WriteTopData(data, section.global, form);
  data.Write(kLocalTopInData);
  WriteTopData(data, section.local, form);
  // Records 1 to 4 of the work file, written in both forms.
  WritePlaneTopRecords(pile_results_work, section.row, section.global, section.local);

  data.Write(ordinary ? kLateralEffectsInData : kEnvelopeLateralEffectsInData);
  for (size_t k = 0; k < node_count; ++k) {
    run::WriteBlanks(data, 5);
    // The depth of node k is k times the spacing, so k = 3 with h = 12.0 gives 36.0.
    run::WriteRealCell(data, 13, 8, static_cast<double>(k) * section.h);
    run::WriteBlanks(data, 4);
    for (int i = 0; i < items; ++i) run::WriteRealCell(data, 16, 8, section.nodes[k][i]);
    run::EndLine(data);
  }

  if (controls.print_option >= 2 && node_count > 0) {
    out.Write(ordinary ? kLateralEffectsTitle : kEnvelopeLateralEffectsTitle);
    WritePlaneAlongPileHeading(run, out, controls.combination);
    // The loop steps through node indices; with 100 increments and a step of 30 it prints nodes 0,
    // 30, 60 and 90. A step of 0 prints only the head node, because of the break below.
    const int32_t step = PrintedNodeStep(controls.print_interval, increments);
    for (int32_t k = 0; k <= increments; k += step) {
      run::WriteBlanks(out, 5);
      run::WriteRealCell(out, 9, 4, static_cast<double>(k) * section.h);
      run::WriteBlanks(out, 4);
      for (int i = 0; i < items; ++i) run::WriteRealCell(out, 12, 4, section.nodes[k][i]);
      run::EndLine(out);
      if (step == 0) break;
    }
  }
}

bool WritePlanePrintPass(run::Run& run, const PlaneRowPrintInput& row,
                         const PrintControls& controls, PileEnvelopes& envelopes,
                         bool first_envelope, text::TextOut& pile_results_work) {
  // The node values as the extremes and the envelopes receive them (at most 101 nodes).
  std::array<PlaneNodeItems, model::kMaxPileIncrements + 1> values;
  // The row must have a non-negative increment count, exactly increments + 1 node rows, and no
  // more nodes than the local array holds; otherwise it throws invalid_argument naming the row.
  const size_t count = row.nodes.size();
  if (row.increments < 0 || count != static_cast<size_t>(row.increments) + 1 ||
      count > values.size()) {
    throw std::invalid_argument("WritePlanePrintPass: row " + std::to_string(row.row) + " has " +
                                std::to_string(row.increments) + " increments and " +
                                std::to_string(count) + " node rows");
  }
  // The copy lets the flooring below change values without touching the caller's nodes.
  std::copy_n(row.nodes.begin(), count, values.begin());
  const std::span<const PlaneNodeItems> nodes(values.data(), count);

  PlaneRowSection section;
  section.row = row.row;
  section.h = row.h;
  section.global = row.global;
  section.local = row.local;
  section.nodes = nodes;
  // Written before the flooring, so the report and the results data file get the values as given.
  WritePlaneRowSection(run, section, TableForm::kOrdinary, controls, pile_results_work);

  // The same condition under which WritePlaneRowSection printed the along-pile table.
  const bool printed = controls.print_option >= 2 && count > 0;
  if (printed) {
    // After the check, last equals row.increments, so the step matches the one the table used and
    // the flooring reaches exactly the printed nodes.
    const int32_t last = static_cast<int32_t>(count - 1);
    const int32_t step = PrintedNodeStep(controls.print_interval, last);
    for (int32_t k = 0; k <= last; k += step) {
      for (int i = 0; i < kFlooredItems; ++i) {
        double& v = values[static_cast<size_t>(k)][static_cast<size_t>(i)];
        // The test is on magnitude, so the sign is lost: -3.0E-15 and 0.0 both become +1.0E-14.
        // Only the first four items (deflection, moment, shear, soil reaction) are floored.
        if (std::fabs(v) < kPrintedNodeFloor) v = kPrintedNodeFloor;
      }
      if (step == 0) break;
    }
    // The iteration lines are written only when the along-pile table was printed.
    run.output_report.Write(kIterationsInReport, row.iterations);
    run.runtime.Write(kIterationsInRuntime, row.iterations, row.row);
  }

  // The extremes read the span over the copy, so they see the floored values.
  WritePlaneAlongPileExtremes(run, pile_results_work, row.row, nodes, row.h);
  // The three head displacements and forces take the first three of the six places of the space
  // shapes.
  MergePileTopEnvelope(envelopes, row.row, ToPileTopValues(row.global), ToPileTopValues(row.local),
                       first_envelope);
  // Each plane node is placed among the 13 space items through ToNodeItems; places with no plane
  // item stay zero.
  std::array<NodeItems, model::kMaxPileIncrements + 1> items;
  for (size_t k = 0; k < count; ++k) items[k] = ToNodeItems(values[k]);
  MergeNodeEnvelope(envelopes, row.row, std::span<const NodeItems>(items.data(), count),
                    first_envelope);
  return printed;
}

}  // namespace korva::report
