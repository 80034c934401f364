/*
 * Writes into the summary file the plane tables of extreme values over all rows. There are four
 * pile-top tables (displacements and reactions in global, then local axes), followed by an
 * along-pile minima table and a maxima table. Each table reads the pile results work file again
 * and prints one line per row. It feeds the same values to a ColumnExtremes, which gives a closing
 * block with each column's smallest or largest value and the row holding it. The pile-top tables
 * close with both the minimum and the maximum, while each along-pile table closes with its own
 * side only.
 */
#include "report/plane_extreme_tables.h"

#include <span>
#include <string>
#include <vector>

#include "report/pile_results_work.h"
#include "report/plane_values.h"
#include "report/report_layouts.h"
#include "report/unit_pieces.h"
#include "run/report_cells.h"

namespace korva::report {
namespace {

// The report layouts of this file, as the report writes them: the tables of row extremes in
// the output summary file.
constexpr std::string_view kGlobalDisplacementHeading =
    "(/,6X,' PILE GROUP ',' DISP. X,',A2,3X,'DISP. Y,',A2,3X,'ROT. Z,',A3,2X,/,7X,'**********',"
    "2X,'***********',2X,'***********',2X,'***********')";
constexpr std::string_view kGlobalForceHeading =
    "(/,6X,' PILE GROUP ',' FOR. X,',A3,3X,'FOR. Y,',A3,3X,'MOM Z,',A3,A1,A2,2X,'STRESS,',A3,"
    "A1,A2,A2,A1,/,7X,'**********',2X,'***********',2X,'***********',2X,'************',2X,"
    "'****************')";
constexpr std::string_view kLocalDisplacementHeading =
    "(/,6X,' PILE GROUP ',' DISP. x,',A2,3X,'DISP. y,',A2,3X,'ROT. z,',A3,2X,/,7X,'**********',"
    "2X,'***********',2X,'***********',2X,'***********')";
constexpr std::string_view kLocalForceHeading =
    "(/,6X,' PILE GROUP ','  AXIAL,',A3,3X,'LAT. y,',A3,3X,'MOM z,',A3,A1,A2,2X,'STRESS,',A3,"
    "A1,A2,A2,A1,/,7X,'**********',2X,'***********',2X,'***********',2X,'************',2X,"
    "'****************')";
constexpr std::string_view kAlongPileHeadingWithRatios =
    "(/,7X,'PILE',3X,'DEFLECTION',4X,'MOMENT',6X,'SHEAR',7X,' SOIL   ',5X,'TOTAL',5X,"
    "'FLEXURAL',1X,/,51X,'REACTION',6X,'STRESS',4X,'RIGIDITY',3X,'BEND. D/C     SHEAR D/C',/,"
    "9X,2X,7X,A2,8X,A3,A1,A2,7X,A3,8X,A3,A1,A2,4X,A3,A1,A2,A2,A1,3X,A3,A1,A2,A2,A1,/,7X,"
    "'*****',1X,'***********',1X,'***********',1X,'***********',1X,'***********',1X,"
    "'***********',1X,'***********',1X,'***********',1X,'***********')";
constexpr std::string_view kAlongPileHeading =
    "(/,7X,'PILE',3X,'DEFLECTION',4X,'MOMENT',6X,'SHEAR',7X,' SOIL   ',4X,'TOTAL',5X,"
    "'FLEXURAL',1X,/,51X,'REACTION',5X,'STRESS',4X,'RIGIDITY',/,9X,2X,7X,A2,8X,A3,A1,A2,7X,A3,"
    "8X,A3,A1,A2,4X,A3,A1,A2,A2,A1,3X,A3,A1,A2,A2,A1,/,7X,'*****',1X,'***********',1X,"
    "'***********',1X,'***********',1X,'***********',1X,'***********',1X,'***********')";
constexpr std::string_view kTopDisplacementsTitle = "(7X,'* PILE TOP DISPLACEMENTS *')";
constexpr std::string_view kTopReactionsTitle = "(/,7X,'* PILE TOP REACTIONS *')";
constexpr std::string_view kMinimumLabel = "('  MINIMUM ')\\";
constexpr std::string_view kMaximumLabel = "('  MAXIMUM ')\\";
constexpr std::string_view kTopExtremeRows = "(7X,'  Pile G. ',2X,6(I6,7X),I8)";
constexpr std::string_view kMaximaTitle = "(/,7X,'* MAXIMUM VALUES AND LOCATIONS *')";
constexpr std::string_view kMinimaTitle = "(/,7X,'* MINIMUM VALUES AND LOCATIONS *')";
constexpr std::string_view kDepthLabel = "(A5)\\";
constexpr std::string_view kMaxLabel = "('Max.')\\";
constexpr std::string_view kMinLabel = "('Min.')\\";
constexpr std::string_view kAlongPileExtremeRows = "(7X,'Pile ',2X,13(I6,6X),I8)";
constexpr std::string_view kGlobalSystemHeading =
    "(/,/,7X,'THE GLOBAL STRUCTURAL COORDINATE SYSTEM',/,7X,"
    "'---------------------------------------',/)";
constexpr std::string_view kLocalSystemHeading =
    "(/,/,7X,'THE PILE COORDINATE SYSTEM (LOCAL AXES)',/,7X,"
    "'---------------------------------------',/)";
constexpr std::string_view kLateralEffectsHeading =
    "(/,7X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')";

// This array is every layout above, and PlaneExtremeTablesLayouts returns it, so a layout left out
// here is missing from that list.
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
                                         kTopExtremeRows,
                                         kMaximaTitle,
                                         kMinimaTitle,
                                         kDepthLabel,
                                         kMaxLabel,
                                         kMinLabel,
                                         kAlongPileExtremeRows,
                                         kGlobalSystemHeading,
                                         kLocalSystemHeading,
                                         kLateralEffectsHeading};

// The smallest and the largest value of each column over the rows, with the row holding it.
struct ColumnExtremes {
  // These are parallel vectors with one entry per column; the first Take call sizes them and later
  // calls index them by column.
  std::vector<double> min, max;
  std::vector<int32_t> min_row, max_row;

  // The first call copies the row's values and row number into both sides, so no sentinel start
  // value is needed. Later calls replace an entry only when the new value is strictly smaller or
  // larger, so ties keep the earlier row: values 2.0 in row 1 and again 2.0 in row 3 leave row 1
  // on both sides. Later calls are expected to pass the same number of values as the first.
  void Take(int32_t row, std::span<const double> values, bool first) {
    if (first) {
      min.assign(values.begin(), values.end());
      max.assign(values.begin(), values.end());
      min_row.assign(values.size(), row);
      max_row.assign(values.size(), row);
      return;
    }
    for (size_t i = 0; i < values.size(); ++i) {
      if (values[i] < min[i]) {
        min[i] = values[i];
        min_row[i] = row;
      }
      if (values[i] > max[i]) {
        max[i] = values[i];
        max_row[i] = row;
      }
    }
  }
};

// These are the four pile-top tables, each drawn from a different array of a row's record.
enum class TopRecord { kGlobalDisplacement, kGlobalForce, kLocalDisplacement, kLocalForce };

// The columns of a head table from a row's record: three displacements, or three forces and the
// stress.
std::span<const double> TopColumns(const PileResultsRecords& r, TopRecord which) {
  // Displacement tables take the first three entries of their array and force tables take four,
  // the fourth falling under the stress column of the heading.
  switch (which) {
    case TopRecord::kGlobalDisplacement:
      return std::span<const double>(r.global_displacement.data(), 3);
    case TopRecord::kGlobalForce:
      return std::span<const double>(r.global_force.data(), 4);
    case TopRecord::kLocalDisplacement:
      return std::span<const double>(r.local_displacement.data(), 3);
    case TopRecord::kLocalForce:
      // kLocalForce leaves the switch and is returned below, so every path returns a span.
      break;
  }
  return std::span<const double>(r.local_force.data(), 4);
}

// Values in 11 columns with 4 decimals, each followed by 2 blanks.
void WriteValues(text::TextOut& out, std::span<const double> values) {
  for (double v : values) {
    run::WriteRealCell(out, 11, 4, v);
    run::WriteBlanks(out, 2);
  }
}

// Writes the title and unit heading of the chosen table, then one line per row: 7 blanks, the row
// number in 6 columns, 6 blanks, and the values.
void WriteTopTable(run::Run& run, int32_t rows, TopRecord which) {
  text::TextOut& out = run.summary;
  const model::UnitLabels& u = run.model.units;
  const std::string& l = u.LengthUnit;
  const std::string& r = u.RotUnit;
  const std::string& f = u.ForceUnit3;
  switch (which) {
    case TopRecord::kGlobalDisplacement:
      out.Write(kTopDisplacementsTitle);
      out.Write(kGlobalDisplacementHeading, l, l, r);
      break;
    case TopRecord::kGlobalForce:
      out.Write(kTopReactionsTitle);
      out.Write(kGlobalForceHeading, f, f, MomentPieces(u), StressPieces(u));
      break;
    case TopRecord::kLocalDisplacement:
      out.Write(kTopDisplacementsTitle);
      out.Write(kLocalDisplacementHeading, l, l, r);
      break;
    case TopRecord::kLocalForce:
      out.Write(kTopReactionsTitle);
      out.Write(kLocalForceHeading, f, f, MomentPieces(u), StressPieces(u));
      break;
  }

  // The work file is read again for each table and yields the plane form of each row's records.
  const std::vector<PileResultsRecords> records =
      ReadPileResultsWork(run, rows, ResultsRecordForm::kPlane);
  ColumnExtremes extremes;
  for (const PileResultsRecords& rec : records) {
    const std::span<const double> values = TopColumns(rec, which);
    run::WriteBlanks(out, 7);
    run::WriteIntCell(out, 6, rec.pile);
    run::WriteBlanks(out, 6);
    WriteValues(out, values);
    run::EndLine(out);
    // The first record is recognised by its address, so the extremes start from it and are updated
    // by each later one.
    extremes.Take(rec.pile, values, &rec == &records.front());
  }
  // With no records, only the title and heading are written, since the extremes would be empty.
  if (records.empty()) return;
  run::WriteBlanks(out, 6);
  run::EndLine(out);
  // The minimum block comes first, then the maximum; each is a line of values followed by a line
  // of the rows holding them.
  const std::string_view labels[2] = {kMinimumLabel, kMaximumLabel};
  for (int side = 0; side < 2; ++side) {
    run::WriteBlanks(out, 7);
    out.Write(labels[side]);
    run::WriteBlanks(out, 2);
    WriteValues(out, side == 0 ? extremes.min : extremes.max);
    run::EndLine(out);
    out.Write(kTopExtremeRows, side == 0 ? extremes.min_row : extremes.max_row);
  }
}

// Writes one along-pile table, of minima or of maxima only. For each row it writes a line of
// values and then a line from the matching depth array, headed by the row's depth label.
void WriteAlongPileTable(run::Run& run, int32_t rows, bool combination, bool maxima) {
  text::TextOut& out = run.summary;
  const model::UnitLabels& u = run.model.units;
  out.Write(maxima ? kMaximaTitle : kMinimaTitle);
  out.Write(combination ? kAlongPileHeadingWithRatios : kAlongPileHeading, u.LengthUnit,
            MomentPieces(u), u.ForceUnit3, PerLengthPieces(u), StressPieces(u), RigidityPieces(u));

  // Without combinations only the first kPlaneItemsWithoutRatios columns are printed and compared,
  // so the two demand/capacity ratios are left out.
  const size_t items =
      static_cast<size_t>(combination ? kPlaneNodeItems : kPlaneItemsWithoutRatios);
  const std::vector<PileResultsRecords> records =
      ReadPileResultsWork(run, rows, ResultsRecordForm::kPlane);
  ColumnExtremes extremes;
  for (const PileResultsRecords& rec : records) {
    const std::span<const double> values(maxima ? rec.maxima.data() : rec.minima.data(), items);
    const std::span<const double> depths(maxima ? rec.maxima_depth.data() : rec.minima_depth.data(),
                                         items);
    run::WriteBlanks(out, 2);
    run::WriteIntCell(out, 8, rec.pile);
    run::WriteBlanks(out, 2);
    // The first value ends at column 24 (2 + 8 + 2 + 12), and so does the first depth (6 + 5 + 3 +
    // 10). The 12-column steps then keep each depth right under its value.
    for (double v : values) run::WriteRealCell(out, 12, 4, v);
    run::EndLine(out);
    run::WriteBlanks(out, 6);
    out.Write(kDepthLabel, maxima ? rec.maxima_depth_label : rec.minima_depth_label);
    run::WriteBlanks(out, 3);
    for (double x : depths) {
      run::WriteRealCell(out, 10, 4, x);
      run::WriteBlanks(out, 2);
    }
    run::EndLine(out);
    // Only the values go into the extremes; the depths are printed but not compared.
    extremes.Take(rec.pile, values, &rec == &records.front());
  }
  if (records.empty()) return;
  run::WriteBlanks(out, 6);
  run::EndLine(out);
  run::WriteBlanks(out, 7);
  // Only this table's side is summarised, as one line of extreme values and then a line of the
  // rows holding them.
  out.Write(maxima ? kMaxLabel : kMinLabel);
  run::WriteBlanks(out, 1);
  for (double v : maxima ? extremes.max : extremes.min) run::WriteRealCell(out, 12, 4, v);
  run::EndLine(out);
  out.Write(kAlongPileExtremeRows, maxima ? extremes.max_row : extremes.min_row);
}

}  // namespace

text::LayoutSpan PlaneExtremeTablesLayouts() { return kLayouts; }

// Seven tables are written in a fixed order, with the minima table before the maxima table.
// `combination` affects only the two along-pile tables; the four pile-top tables are the same for
// cases and combinations.
void WritePlaneExtremeTables(run::Run& run, int32_t number_of_rows, bool combination) {
  text::TextOut& out = run.summary;
  out.Write(kGlobalSystemHeading);
  WriteTopTable(run, number_of_rows, TopRecord::kGlobalDisplacement);
  WriteTopTable(run, number_of_rows, TopRecord::kGlobalForce);
  out.Write(kLocalSystemHeading);
  WriteTopTable(run, number_of_rows, TopRecord::kLocalDisplacement);
  WriteTopTable(run, number_of_rows, TopRecord::kLocalForce);
  out.Write(kLateralEffectsHeading);
  WriteAlongPileTable(run, number_of_rows, combination, false);
  WriteAlongPileTable(run, number_of_rows, combination, true);
}

}  // namespace korva::report
