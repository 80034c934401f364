/*
 * Writes and reads back the pile results work file: per pile, four pile-top records and four
 * along-pile extreme records, in the space or the plane layouts. The writers format values through
 * TextOut with the layout strings. FindAlongPileExtremes finds the minima, maxima and their depths
 * that WriteAlongPileExtremes and its plane variant write as records 5 to 8. The reader takes the
 * whole text from the run-wide PileResultsWork, splits it into lines and cuts each line at fixed
 * columns with RecordLine; the column tables in RecordShape must match the layout strings. The
 * shared WorkFile is opened, written in pile order and closed before any read.
 */
#include "report/pile_results_work.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "model/capacities.h"
#include "report/report_layouts.h"
#include "run/report_cells.h"
#include "run/status.h"
#include "text/free_format_number.h"

namespace korva::report {
namespace {

// The layouts of the records of the pile results work file (described in pile_results_work.h).
constexpr std::string_view kTopDisplacementRecord = "(5X,I6,6X,1P,6(G12.5,2X))";
// Three forces, three moments and then the stress, with no blanks after the stress; a reader sees
// seven values at the same 14-column step as record 1.
constexpr std::string_view kTopForceRecord = "(5X,I6,6X,1P,3(G12.5,2X),3(G12.5,2X),G12.5)";
// The 13 values of 11 columns each have no gap between them, so a reader must find each value by
// its column, not by blanks.
constexpr std::string_view kExtremeRecord = "(1X,I8,2X,13E11.3)";
// A depth record has no pile number: the five characters x(..) carry the length unit, then the
// depths follow.
constexpr std::string_view kDepthRecord = "(1X,4X,'x(',A2,')',3X,13(F9.2,2X))";
constexpr std::string_view kPlaneTopDisplacementRecord = "(5X,I6,6X,1P,3(G12.5,2X))";
constexpr std::string_view kPlaneTopForceRecord = "(5X,I6,6X,1P,3(G12.5,2X),G12.5)";
// The plane extremes use 12-column fields with four digits, so their step differs from the space
// form.
constexpr std::string_view kPlaneExtremeRecord = "(1X,I8,2X,13E12.4)";
constexpr std::string_view kPlaneDepthRecord = "(1X,4X,'x(',A2,')',3X,13(F10.4,2X))";

// PileResultsWorkLayouts returns this list.
constexpr std::string_view kLayouts[] = {
    kTopDisplacementRecord,      kTopForceRecord,      kExtremeRecord,      kDepthRecord,
    kPlaneTopDisplacementRecord, kPlaneTopForceRecord, kPlaneExtremeRecord, kPlaneDepthRecord};

// Where the fields of each record stand: the first column (0-based) of the pile number and of
// the first value, the field widths and the distance from one value to the next.
struct RecordColumns {
  // Columns are 0-based. For example, records 1 to 4 start with 5X, so their I6 pile number spans
  // columns 5 to 10.
  int pile_column, pile_width;
  int first_value, value_width, value_step;
};
// 1X and 4X come before the label, so the five characters x(..) start at column 5.
constexpr int kDepthLabelColumn = 5, kDepthLabelWidth = 5;  // records 6 and 8

// The records of one form: how many values each holds and where they stand.
struct RecordShape {
  int displacements;                         // records 1 and 3
  int forces;                                // records 2 and 4, the stress included
  RecordColumns top;                         // records 1 to 4
  int items;                                 // records 5 to 8
  RecordColumns extreme;                     // records 5 and 7
  int first_depth, depth_width, depth_step;  // records 6 and 8
};
// Traced from the space layouts. 5X and I6 give pile column 5 and width 6; 6X puts the first value
// at 5 + 6 + 6 = 17; G12.5 plus 2X gives width 12 and step 14. For the extremes, 1X and I8 give 1
// and 8, 2X gives 11, and the packed E11.3 gives width and step 11. Depths start at 1 + 4 + 5 + 3
// = 13, and F9.2 plus 2X gives 9 and 11.
constexpr RecordShape kSpaceRecords{6, 7, {5, 6, 17, 12, 14}, kNodeItems, {1, 8, 11, 11, 11}, 13,
                                    9, 11};
// The plane layouts keep the top columns. E12.4 gives extreme width and step 12, and F10.4 plus 2X
// gives depth width 10 and step 12.
constexpr RecordShape kPlaneRecords{
    3, 4, {5, 6, 17, 12, 14}, kPlaneNodeItems, {1, 8, 11, 12, 12}, 13, 10, 12};

// Indexed by the 0-based record number that ParsePileResultsRecords and RecordLine use in their
// stop messages.
const char* const kRecordNames[8] = {
    "record 1 (global pile-top displacements)", "record 2 (global pile-top forces and stress)",
    "record 3 (local pile-top displacements)",  "record 4 (local pile-top forces and stress)",
    "record 5 (minima along the pile)",         "record 6 (depths of the minima)",
    "record 7 (maxima along the pile)",         "record 8 (depths of the maxima)"};

// A null stress selects the displacement layout with six values; otherwise the force layout is
// used with the stress appended.
void WritePileTopRecord(text::TextOut& work, int32_t pile, const std::array<double, 6>& values,
                        const double* stress) {
  if (stress == nullptr) {
    work.Write(kTopDisplacementRecord, pile, values);
  } else {
    work.Write(kTopForceRecord, pile, values, *stress);
  }
}

// Reads the fields of one line of the work file; anything unreadable stops the run.
class RecordLine {
 public:
  // Holds a reference to the file name and a view into the text, so both must outlive the object;
  // the parser builds one per line inside its loop.
  RecordLine(run::Run& run, const std::string& file_name, std::string_view line, int line_number,
             int32_t pile, int record)
      : run_(run),
        file_name_(file_name),
        line_(line),
        line_number_(line_number),
        pile_(pile),
        record_(record) {}

  // A column past the end of the line yields an empty field. substr clips the width at the line
  // end, so a short final field is read as far as it goes.
  std::string_view Field(int column, int width) const {
    if (static_cast<size_t>(column) >= line_.size()) return {};
    return line_.substr(static_cast<size_t>(column), static_cast<size_t>(width));
  }

  // An empty field, or one the free-format reader rejects, stops the run through Fail.
  int32_t Int(int column, int width) const {
    std::string_view field = Trim(Field(column, width));
    int32_t value = 0;
    if (field.empty() || text::ParseFreeFormatInt(field, value) != text::NumberParse::kOk) {
      Fail("a pile number", column, width, field);
    }
    return value;
  }

  // The non-finite spellings are checked before the numeric parse, which is left only finite
  // forms.
  double Real(int column, int width) const {
    std::string_view field = Trim(Field(column, width));
    double value = 0.0;
    if (ReadSpecial(field, value)) return value;
    if (field.empty() || text::ParseFreeFormatReal(field, value) != text::NumberParse::kOk) {
      Fail("a real number", column, width, field);
    }
    return value;
  }

  // Columns are reported 1-based. For example, column 5 with width 6 is reported as columns 6 to
  // 11.
  [[noreturn]] void Fail(const std::string& expected, int column, int width,
                         std::string_view found) const {
    run_.Fatal(run::kStatusRunFileWriteFailed,
               Where() + ": expected " + expected + " in columns " + std::to_string(column + 1) +
                   " to " + std::to_string(column + width) + " of " + kRecordNames[record_] +
                   " of pile " + std::to_string(pile_) + ", found \"" + std::string(found) + "\"");
  }

  // Called when a record's pile number differs from its place in the file.
  [[noreturn]] void WrongPile(int32_t found) const {
    run_.Fatal(run::kStatusRunFileWriteFailed, Where() + ": expected " + kRecordNames[record_] +
                                                   " of pile " + std::to_string(pile_) +
                                                   ", found pile " + std::to_string(found));
  }

 private:
  std::string Where() const { return file_name_ + ", line " + std::to_string(line_number_); }

  // Strips carriage returns as well as blanks, so lines ending in CR LF still parse.
  static std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    return s;
  }

  // The forms a number that is not finite takes in the records.
  static bool ReadSpecial(std::string_view field, double& value) {
    // Only these exact, case-sensitive spellings match; anything else returns false and goes to
    // the numeric parse.
    if (field == "NaN") {
      value = std::numeric_limits<double>::quiet_NaN();
    } else if (field == "Infinity" || field == "+Infinity" || field == "Inf" || field == "+Inf") {
      value = std::numeric_limits<double>::infinity();
    } else if (field == "-Infinity" || field == "-Inf") {
      value = -std::numeric_limits<double>::infinity();
    } else {
      return false;
    }
    return true;
  }

  // Used only to stop the run in Fail and WrongPile.
  run::Run& run_;
  const std::string& file_name_;
  std::string_view line_;
  int line_number_;
  int32_t pile_;
  int record_;
};

// Reads min(count, n) values; value j stands at first_value + j * step. For example, the third
// displacement of record 1 starts at 17 + 2 * 14 = 45.
template <size_t n>
void ReadValues(const RecordLine& line, const RecordColumns& c, int count,
                std::array<double, n>& values) {
  for (size_t j = 0; j < static_cast<size_t>(count) && j < n; ++j) {
    values[j] = line.Real(c.first_value + static_cast<int>(j) * c.value_step, c.value_width);
  }
}

// The label is padded to five characters even when the line is shorter. shape.items depths follow
// it.
void ReadDepths(const RecordLine& line, const RecordShape& shape, NodeItems& depths,
                std::string& label) {
  label = std::string(line.Field(kDepthLabelColumn, kDepthLabelWidth));
  label.resize(kDepthLabelWidth, ' ');
  for (int j = 0; j < shape.items; ++j) {
    depths[static_cast<size_t>(j)] =
        line.Real(shape.first_depth + j * shape.depth_step, shape.depth_width);
  }
}

}  // namespace

// Returns the layouts of the eight record forms.
text::LayoutSpan PileResultsWorkLayouts() { return kLayouts; }

// Uses the same run-wide WorkFile as the close and the read, so all of them see one file.
text::TextOut& OpenPileResultsWork(run::Run& run) {
  return run.State<PileResultsWork>().file.OpenForWriting(run, run.files.pile_results_work);
}

void ClosePileResultsWork(run::Run& run) { run.State<PileResultsWork>().file.Close(run); }

// Writes in the order global displacement, global force with stress, then the same in local axes;
// this is the order of records 1 to 4 that the parser expects.
void WritePileTopRecords(text::TextOut& work, int32_t pile, const PileTopValues& global,
                         const PileTopValues& local) {
  WritePileTopRecord(work, pile, global.displacement, nullptr);
  WritePileTopRecord(work, pile, global.force, &global.stress);
  WritePileTopRecord(work, pile, local.displacement, nullptr);
  WritePileTopRecord(work, pile, local.force, &local.stress);
}

// Empty input returns all zeros. The head's depths stay 0 because only later nodes set them. For
// example, an item with values 3, 1, 1 and h = 0.5 gives minimum 1 at 0.5 and maximum 3 at 0. A
// NaN never wins a comparison, so a later NaN never replaces an extreme.
AlongPileExtremes FindAlongPileExtremes(std::span<const NodeItems> nodes, double h) {
  AlongPileExtremes e;
  if (nodes.empty()) return e;
  e.min = nodes[0];
  e.max = nodes[0];
  for (size_t k = 1; k < nodes.size(); ++k) {
    const double x = static_cast<double>(k) * h;
    for (size_t i = 0; i < static_cast<size_t>(kNodeItems); ++i) {
      if (nodes[k][i] < e.min[i]) {
        e.min[i] = nodes[k][i];
        e.min_depth[i] = x;
      }
      if (nodes[k][i] > e.max[i]) {
        e.max[i] = nodes[k][i];
        e.max_depth[i] = x;
      }
    }
  }
  return e;
}

void WriteAlongPileExtremes(run::Run& run, text::TextOut& work, int32_t pile,
                            std::span<const NodeItems> nodes, double h) {
  // Writes records 5 to 8 in the order the parser reads them: minima, their depths, maxima, their
  // depths.
  const AlongPileExtremes e = FindAlongPileExtremes(nodes, h);
  const std::string& length = run.model.units.LengthUnit;
  work.Write(kExtremeRecord, pile, e.min);
  work.Write(kDepthRecord, length, e.min_depth);
  work.Write(kExtremeRecord, pile, e.max);
  work.Write(kDepthRecord, length, e.max_depth);
}

// Writes global before local, and displacement before force within each, to match records 1 to 4.
void WritePlaneTopRecords(text::TextOut& work, int32_t row, const PlaneTopValues& global,
                          const PlaneTopValues& local) {
  for (const PlaneTopValues* v : {&global, &local}) {
    work.Write(kPlaneTopDisplacementRecord, row, v->displacement);
    work.Write(kPlaneTopForceRecord, row, v->force, v->stress);
  }
}

void WritePlaneAlongPileExtremes(run::Run& run, text::TextOut& work, int32_t row,
                                 std::span<const PlaneNodeItems> nodes, double h) {
  // The extremes of the eight items, found as those of the same items of the space tables.
  std::array<NodeItems, model::kMaxPileIncrements + 1> items;
  // At most kMaxPileIncrements + 1 nodes are converted; any further nodes do not enter the
  // extremes.
  const size_t count = std::min(nodes.size(), items.size());
  for (size_t k = 0; k < count; ++k) items[k] = ToNodeItems(nodes[k]);
  const AlongPileExtremes e =
      FindAlongPileExtremes(std::span<const NodeItems>(items.data(), count), h);
  const std::string& length = run.model.units.LengthUnit;
  work.Write(kPlaneExtremeRecord, row, FromNodeItems(e.min));
  work.Write(kPlaneDepthRecord, length, FromNodeItems(e.min_depth));
  work.Write(kPlaneExtremeRecord, row, FromNodeItems(e.max));
  work.Write(kPlaneDepthRecord, length, FromNodeItems(e.max_depth));
}

// Reads the whole file text back from the start; a blank path names the in-memory copy in
// messages.
std::vector<PileResultsRecords> ReadPileResultsWork(run::Run& run, int32_t number_of_piles,
                                                    ResultsRecordForm form) {
  PileResultsWork& work = run.State<PileResultsWork>();
  const std::string& path = run.files.pile_results_work;
  const std::string text = work.file.ReadBack(run, path);
  const std::string name = path.empty() ? std::string("pile results work file (kept in memory)")
                                        : "pile results work file \"" + path + "\"";
  return ParsePileResultsRecords(run, text, name, number_of_piles, form);
}

std::vector<PileResultsRecords> ParsePileResultsRecords(run::Run& run, const std::string& text,
                                                        const std::string& file_name,
                                                        int32_t number_of_piles,
                                                        ResultsRecordForm form) {
  // Picks the columns and value counts of the space or the plane layouts.
  const RecordShape& shape = form == ResultsRecordForm::kPlane ? kPlaneRecords : kSpaceRecords;
  std::vector<PileResultsRecords> piles;
  // A count of zero or less reserves nothing and skips the loop, which returns an empty vector.
  piles.reserve(static_cast<size_t>(number_of_piles > 0 ? number_of_piles : 0));
  size_t position = 0;
  int line_number = 0;
  // Pile g must occupy the g-th group of eight lines, with no separator lines between groups.
  for (int32_t g = 1; g <= number_of_piles; ++g) {
    PileResultsRecords r;
    for (int record = 0; record < 8; ++record) {
      // Also reached after a final newline, since the empty remainder counts as the end of the
      // file.
      if (position >= text.size()) {
        run.Fatal(run::kStatusRunFileWriteFailed,
                  file_name + ", line " + std::to_string(line_number + 1) + ": expected " +
                      kRecordNames[record] + " of pile " + std::to_string(g) +
                      ", found the end of the file");
      }
      // A last line without a newline ends at the text end; position then passes the size, and the
      // next check stops the run.
      size_t end = text.find('\n', position);
      if (end == std::string::npos) end = text.size();
      const std::string_view content(text.data() + position, end - position);
      position = end + 1;
      ++line_number;
      const RecordLine line(run, file_name, content, line_number, g, record);
      // The 0-based records 5 and 7 are depth records 6 and 8; they have no pile number to check.
      if (record % 2 == 1 && record >= 5) {
        if (record == 5) {
          ReadDepths(line, shape, r.minima_depth, r.minima_depth_label);
        } else {
          ReadDepths(line, shape, r.maxima_depth, r.maxima_depth_label);
        }
        continue;
      }
      // Records 0 to 3 use the top columns; records 4 and 6 use the extreme columns.
      const RecordColumns& c = record < 4 ? shape.top : shape.extreme;
      const int32_t pile = line.Int(c.pile_column, c.pile_width);
      // The check stops the run on any out-of-order pile.
      if (pile != g) line.WrongPile(pile);
      r.pile = pile;
      switch (record) {
        case 0:
          ReadValues(line, c, shape.displacements, r.global_displacement);
          break;
        case 1:
          ReadValues(line, c, shape.forces, r.global_force);
          break;
        case 2:
          ReadValues(line, c, shape.displacements, r.local_displacement);
          break;
        case 3:
          ReadValues(line, c, shape.forces, r.local_force);
          break;
        case 4:
          ReadValues(line, c, shape.items, r.minima);
          break;
        default:
          ReadValues(line, c, shape.items, r.maxima);
          break;
      }
    }
    // Lines after the last expected pile are never read.
    piles.push_back(r);
  }
  return piles;
}

}  // namespace korva::report
