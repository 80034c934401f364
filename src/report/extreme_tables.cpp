/*
 * Writes the summary file's tables of extremes over all piles after an envelope report. There are
 * four pile-top tables (global displacements and forces, then local ones) and the along-pile
 * minima and maxima tables. Each table reads every pile's records again from the pile results work
 * file through ReadPileResultsWork, so that file must already be written and closed. Each table
 * prints one row per pile and feeds the row to ColumnExtremes. Pile-top tables then print both the
 * column minimum and maximum lines; along-pile tables print one side. Each extremes line is
 * followed by a line with the pile numbers holding them.
 */
#include "report/extreme_tables.h"

#include <span>
#include <string>
#include <vector>

#include "report/pile_results_work.h"
#include "report/pile_values.h"
#include "report/report_layouts.h"
#include "report/unit_pieces.h"
#include "run/report_cells.h"

namespace korva::report {
namespace {

// The report layouts of this file, as the report writes them: the tables of pile extremes in
// the output summary file.
constexpr std::string_view kGlobalDisplacementHeading =
    "(/,5X,' PILE GROUP  ',' DISP. X,',A2,3X,'DISP. Y,',A2,3X,'DISP. Z,',A2,3X,'ROT. X,',A3,3X,"
    "'ROT. Y,',A3,3X,'ROT. Z,',A3,2X,/,6X,'**********',2X,'***********',2X,'***********',2X,"
    "'***********',2X,'***********',2X,'***********',2X,'***********')";
constexpr std::string_view kGlobalForceHeading =
    "(/,5X,' PILE GROUP  ',' FOR. X,',A3,3X,'FOR. Y,',A3,3X,'FOR. Z,',A3,1X,'MOM X,',A3,A1,A2,"
    "1X,'MOM Y,',A3,A1,A2,1X,'MOM Z,',A3,A1,A2,2X,'STRESS,',A3,A1,A2,A2,A1,/,6X,'**********',2X,"
    "'***********',2X,'***********',2X,'***********',2X,'***********',2X,'***********',2X,"
    "'***********',2X,'****************')";
constexpr std::string_view kLocalDisplacementHeading =
    "(/,5X,' PILE GROUP  ',' DISP. x,',A2,3X,'DISP. y,',A2,3X,'DISP. z,',A2,3X,'ROT. x,',A3,3X,"
    "'ROT. y,',A3,3X,'ROT. z,',A3,2X,/,6X,'**********',2X,'***********',2X,'***********',2X,"
    "'***********',2X,'***********',2X,'***********',2X,'***********')";
constexpr std::string_view kLocalForceHeading =
    "(/,5X,' PILE GROUP ','  AXIAL,',A3,4X,'LAT. y,',A3,3X,'LAT. z,',A3,1X,'MOM x,',A3,A1,A2,1X,"
    "'MOM y,',A3,A1,A2,1X,'MOM z,',A3,A1,A2,2X,'STRESS,',A3,A1,A2,A2,A1,/,6X,'**********',2X,"
    "'***********',2X,'***********',2X,'***********',2X,'***********',2X,'***********',2X,"
    "'***********',2X,'****************')";

// The heading of the along-pile tables, with the demand/capacity columns and without them.
constexpr std::string_view kAlongPileHeadingWithRatios =
    "(/,2X,'   PILE ',2X,'      DEFLECTION      ',2X,'    BENDING MOMENT    ',2X,"
    "'      SHEAR FORCE     ',2X,'     SOIL REACTION    ',2X,'   TOTAL  ',2X,"
    "'  FLEXURAL RIGIDITY   ',2X,'    DEMAND/CAPACITY   ',/,2X,'        ',2X,"
    "'   y-DIR       z-DIR  ',2X,'   z-DIR       y-DIR  ',2X,'   y-DIR       z-DIR  ',2X,"
    "'   y-DIR       z-DIR  ',2X,'  STRESS  ',2X,'   z-DIR       y-DIR  ',2X,"
    "'  BENDING      SHEAR  ',/,2X,'        ',2X,4X,A2,10X,A2,4X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,"
    "2X,4X,A3,9X,A3,3X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,1X,A3,A1,A2,A2,A1,2X,1X,A3,A1,A2,A2,A1,"
    "3X,A3,A1,A2,A2,A1,/,2X,'   *****',2X,'**********  **********',2X,'**********  **********',"
    "2X,'**********  **********',2X,'**********  **********',2X,'**********',2X,"
    "'**********  **********',2X,'**********  **********')";
constexpr std::string_view kAlongPileHeading =
    "(/,2X,'   PILE ',2X,'      DEFLECTION      ',2X,'    BENDING MOMENT    ',2X,"
    "'      SHEAR FORCE     ',2X,'     SOIL REACTION    ',2X,'   TOTAL  ',2X,"
    "'  FLEXURAL RIGIDITY   ',/,2X,'        ',2X,"
    "'   y-DIR       z-DIR  ',2X,'   z-DIR       y-DIR  ',2X,'   y-DIR       z-DIR  ',2X,"
    "'   y-DIR       z-DIR  ',2X,'  STRESS  ',2X,'   z-DIR       y-DIR  ',"
    "/,2X,'        ',2X,4X,A2,10X,A2,4X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,"
    "2X,4X,A3,9X,A3,3X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,1X,A3,A1,A2,A2,A1,2X,1X,A3,A1,A2,A2,A1,"
    "3X,A3,A1,A2,A2,A1,/,2X,'   *****',2X,'**********  **********',2X,'**********  **********',"
    "2X,'**********  **********',2X,'**********  **********',2X,'**********',2X,"
    "'**********  **********')";
constexpr std::string_view kTopDisplacementsTitle = "(7X,'* PILE TOP DISPLACEMENTS *')";
constexpr std::string_view kTopReactionsTitle = "(/,7X,'* PILE TOP REACTIONS *')";
constexpr std::string_view kMinimumLabel = "('  MINIMUM  ')\\";
constexpr std::string_view kMaximumLabel = "('  MAXIMUM  ')\\";
constexpr std::string_view kTopExtremePiles = "(5X,'  Pile N. ',4X,6(I6,7X),I7)";
constexpr std::string_view kMaximaTitle = "(/,7X,'* MAXIMUM VALUES AND LOCATIONS *')";
constexpr std::string_view kMinimaTitle = "(/,7X,'* MINIMUM VALUES AND LOCATIONS *')";
constexpr std::string_view kDepthLabel = "(A5)\\";
constexpr std::string_view kMaxLabel = "('Max.')\\";
constexpr std::string_view kMinLabel = "('Min.')\\";
constexpr std::string_view kAlongPileExtremePiles = "(3X,'Pile N. ',1X,13(I6,6X),I8)";
constexpr std::string_view kGlobalSystemHeading =
    "(/,/,7X,'THE GLOBAL STRUCTURAL COORDINATE SYSTEM',/,7X,"
    "'---------------------------------------',/)";
constexpr std::string_view kLocalSystemHeading =
    "(/,/,7X,'THE PILE COORDINATE SYSTEM (LOCAL AXES)',/,7X,"
    "'---------------------------------------',/)";
constexpr std::string_view kLateralEffectsHeading =
    "(/,7X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')";

// Every layout string written by this file, returned by ExtremeTablesLayouts.
constexpr std::string_view kLayouts[] = {kGlobalDisplacementHeading,
                                         kGlobalForceHeading,
                                         kLocalDisplacementHeading,
                                         kLocalForceHeading,
                                         kAlongPileHeadingWithRatios,
                                         kAlongPileHeading,
                                         kTopDisplacementsTitle,
                                         kTopReactionsTitle,
                                         kMinimumLabel,
                                         kMaximumLabel,
                                         kTopExtremePiles,
                                         kMaximaTitle,
                                         kMinimaTitle,
                                         kDepthLabel,
                                         kMaxLabel,
                                         kMinLabel,
                                         kAlongPileExtremePiles,
                                         kGlobalSystemHeading,
                                         kLocalSystemHeading,
                                         kLateralEffectsHeading};

// The smallest and the largest value of each column over the piles, with the pile holding it.
struct ColumnExtremes {
  // Per column, the smallest and largest value seen so far.
  std::vector<double> min, max;
  // Per column, the pile number of the row holding that minimum or maximum.
  std::vector<int32_t> min_pile, max_pile;

  // The first row sets every column and its pile. Later rows replace only on strictly smaller or
  // larger values, so ties keep the earlier pile: with 2.0 at pile 1 and again at pile 3, max_pile
  // stays 1. Later rows must be no longer than the first, since the loop indexes the stored
  // vectors by row position.
  void Take(int32_t pile, std::span<const double> row, bool first) {
    if (first) {
      min.assign(row.begin(), row.end());
      max.assign(row.begin(), row.end());
      min_pile.assign(row.size(), pile);
      max_pile.assign(row.size(), pile);
      return;
    }
    for (size_t i = 0; i < row.size(); ++i) {
      if (row[i] < min[i]) {
        min[i] = row[i];
        min_pile[i] = pile;
      }
      if (row[i] > max[i]) {
        max[i] = row[i];
        max_pile[i] = pile;
      }
    }
  }
};

// The row of a pile-top table from its record: six displacements, or six forces and the stress.
enum class TopRecord { kGlobalDisplacement, kGlobalForce, kLocalDisplacement, kLocalForce };

// kLocalForce leaves the switch and reaches the final return, as does any value not listed.
std::span<const double> TopRow(const PileResultsRecords& r, TopRecord which) {
  switch (which) {
    case TopRecord::kGlobalDisplacement:
      return r.global_displacement;
    case TopRecord::kGlobalForce:
      return r.global_force;
    case TopRecord::kLocalDisplacement:
      return r.local_displacement;
    case TopRecord::kLocalForce:
      break;
  }
  return r.local_force;
}

// Both displacement tables share one title, and both force tables share another. The headings
// differ only in global or local axis names and column captions, and use the same unit labels.
void WritePileTopTable(run::Run& run, int32_t number_of_piles, TopRecord which) {
  text::TextOut& out = run.summary;
  const model::UnitLabels& u = run.model.units;
  const std::string& l = u.LengthUnit;
  const std::string& r = u.RotUnit;
  const std::string& f = u.ForceUnit3;
  const Label3 moment = MomentPieces(u);
  const Label5 stress = StressPieces(u);
  switch (which) {
    case TopRecord::kGlobalDisplacement:
      out.Write(kTopDisplacementsTitle);
      out.Write(kGlobalDisplacementHeading, l, l, l, r, r, r);
      break;
    case TopRecord::kGlobalForce:
      out.Write(kTopReactionsTitle);
      out.Write(kGlobalForceHeading, f, f, f, moment, moment, moment, stress);
      break;
    case TopRecord::kLocalDisplacement:
      out.Write(kTopDisplacementsTitle);
      out.Write(kLocalDisplacementHeading, l, l, l, r, r, r);
      break;
    case TopRecord::kLocalForce:
      out.Write(kTopReactionsTitle);
      out.Write(kLocalForceHeading, f, f, f, moment, moment, moment, stress);
      break;
  }

  // Reads the records anew for this table; each of the six tables rereads them.
  const std::vector<PileResultsRecords> records = ReadPileResultsWork(run, number_of_piles);
  ColumnExtremes extremes;
  for (const PileResultsRecords& rec : records) {
    const std::span<const double> row = TopRow(rec, which);
    run::WriteBlanks(out, 5);
    run::WriteIntCell(out, 6, rec.pile);
    run::WriteBlanks(out, 5);
    // Six displacement cells, or six force cells plus the stress, each 13 wide with 4 decimals.
    for (double v : row) run::WriteRealCell(out, 13, 4, v);
    run::EndLine(out);
    // The first record of the vector starts the extremes; it is recognised by address.
    extremes.Take(rec.pile, row, &rec == &records.front());
  }
  // With no records only the headings are written: no blank line, no extremes.
  if (records.empty()) return;
  run::WriteBlanks(out, 5);
  run::EndLine(out);
  const std::string_view labels[2] = {kMinimumLabel, kMaximumLabel};
  // Side 0 writes the minima and side 1 the maxima. The label and the cells share one line, closed
  // by EndLine, and then the line of pile numbers follows.
  for (int side = 0; side < 2; ++side) {
    const std::vector<double>& values = side == 0 ? extremes.min : extremes.max;
    run::WriteBlanks(out, 5);
    out.Write(labels[side]);
    for (double v : values) run::WriteRealCell(out, 13, 4, v);
    run::EndLine(out);
    out.Write(kTopExtremePiles, side == 0 ? extremes.min_pile : extremes.max_pile);
  }
}

// Writes one side, minima or maxima, of the node extremes each pile recorded, with the depth of
// each value on a second line under it.
void WriteAlongPileTable(run::Run& run, int32_t number_of_piles, bool combination, bool maxima) {
  text::TextOut& out = run.summary;
  const model::UnitLabels& u = run.model.units;
  const std::string& l = u.LengthUnit;
  const std::string& f = u.ForceUnit3;
  const Label3 moment = MomentPieces(u);
  const Label3 per_length = PerLengthPieces(u);
  const Label5 stress = StressPieces(u);
  const Label5 rigidity = RigidityPieces(u);
  out.Write(maxima ? kMaximaTitle : kMinimaTitle);
  out.Write(combination ? kAlongPileHeadingWithRatios : kAlongPileHeading, l, l, moment, moment, f,
            f, per_length, per_length, stress, rigidity, rigidity);

  // Combinations include the two demand/capacity ratio columns. Otherwise the first eleven items
  // are used, matching the heading without ratio columns.
  const size_t items = static_cast<size_t>(combination ? kNodeItems : kItemsWithoutRatios);
  const std::vector<PileResultsRecords> records = ReadPileResultsWork(run, number_of_piles);
  ColumnExtremes extremes;
  for (const PileResultsRecords& rec : records) {
    // The row is the first `items` values of this pile's maxima or minima record. `depths` holds
    // the depth of each value at the same positions.
    const std::span<const double> row(maxima ? rec.maxima.data() : rec.minima.data(), items);
    const std::span<const double> depths(maxima ? rec.maxima_depth.data() : rec.minima_depth.data(),
                                         items);
    run::WriteBlanks(out, 1);
    run::WriteIntCell(out, 8, rec.pile);
    run::WriteBlanks(out, 1);
    for (double v : row) run::WriteRealCell(out, 12, 4, v);
    run::EndLine(out);
    run::WriteBlanks(out, 5);
    // The depth line starts with this record's own label string for the chosen side.
    out.Write(kDepthLabel, maxima ? rec.maxima_depth_label : rec.minima_depth_label);
    for (double x : depths) run::WriteRealCell(out, 12, 4, x);
    run::EndLine(out);
    extremes.Take(rec.pile, row, &rec == &records.front());
  }
  if (records.empty()) return;
  run::WriteBlanks(out, 5);
  run::EndLine(out);
  run::WriteBlanks(out, 6);
  out.Write(maxima ? kMaxLabel : kMinLabel);
  // Only the side being reported is summed up here, unlike the pile-top tables, which print both.
  for (double v : maxima ? extremes.max : extremes.min) run::WriteRealCell(out, 12, 4, v);
  run::EndLine(out);
  out.Write(kAlongPileExtremePiles, maxima ? extremes.max_pile : extremes.min_pile);
}

}  // namespace

text::LayoutSpan ExtremeTablesLayouts() { return kLayouts; }

// Order in the summary: the global system heading and its two tables, the local system heading and
// its two, then the lateral effects heading with minima before maxima.
void WriteExtremeTables(run::Run& run, int32_t number_of_piles, bool combination) {
  text::TextOut& out = run.summary;
  out.Write(kGlobalSystemHeading);
  WritePileTopTable(run, number_of_piles, TopRecord::kGlobalDisplacement);
  WritePileTopTable(run, number_of_piles, TopRecord::kGlobalForce);
  out.Write(kLocalSystemHeading);
  WritePileTopTable(run, number_of_piles, TopRecord::kLocalDisplacement);
  WritePileTopTable(run, number_of_piles, TopRecord::kLocalForce);
  out.Write(kLateralEffectsHeading);
  WriteAlongPileTable(run, number_of_piles, combination, false);
  WriteAlongPileTable(run, number_of_piles, combination, true);
}

}  // namespace korva::report
