/*
 * Builds the text of the numeric and keyword plate model files from a PlateModel and writes them
 * to disk. Each record is produced by passing a Fortran-style layout string to text::Format.
 * NumericModelText and KeywordModelText assemble a whole file in memory. WritePlateModel then
 * writes the numeric file before the keyword file, so when the first write throws, the second is
 * not written. The same layouts are exposed through PlateModelFilesLayouts for the module's
 * collected list.
 */
#include "plate/plate_model_files.h"

#include <array>
#include <vector>

#include "plate/plate_layouts.h"
#include "plate/plate_stop.h"
#include "run/status.h"
#include "text/format.h"
#include "text/text_out.h"

namespace korva::plate {

namespace {

// The layouts of the records of the numeric and the keyword plate model file.
constexpr std::string_view kSteppingRecord = "(4F10.4,I10,E13.5)";
constexpr std::string_view kItemRecord = "(I8,6E24.16)";
constexpr std::string_view kTitleRecord = "(1X,A)";
constexpr std::string_view kControlRecord = "(20I8)";
constexpr std::string_view kElementRecord = "(20I8)";
constexpr std::string_view kNodeRecord = "(2I8,3F12.4)";
constexpr std::string_view kRestraintRecord = "(2I8,6E24.16)";
constexpr std::string_view kMaterialRecord = "(I8,3E13.5)";
constexpr std::string_view kPointRecord = "(10E13.5)";
constexpr std::string_view kKeywordRecord = "(1X,A)";
constexpr std::string_view kKeywordElementRecord = "('*',20I8)";
constexpr std::string_view kKeywordNodeRecord = "('*',I8,3F12.4)";
constexpr std::string_view kKeywordMaterialRecord = "('*','    ALL',3E13.5)";
constexpr std::string_view kKeywordPointRecord = "('*',10E13.5)";

// Every layout used in this file is listed here; one left out is not returned by
// PlateModelFilesLayouts.
constexpr std::string_view kLayouts[] = {
    kSteppingRecord,        kItemRecord,        kTitleRecord,          kControlRecord,
    kElementRecord,         kNodeRecord,        kRestraintRecord,      kMaterialRecord,
    kPointRecord,           kKeywordRecord,     kKeywordElementRecord, kKeywordNodeRecord,
    kKeywordMaterialRecord, kKeywordPointRecord};

// The order must match the order in which PlateModelReader::ReadHeader reads the control fields,
// since neither side names them in the file.
std::array<int32_t, 16> ControlValues(const PlateControl& c) {
  return {c.npoin,  c.nelem,       c.nmats, c.nnode, c.ngaus, c.nvfix,       c.nnlod,
          c.nnsti,  c.ndlod,       c.ndsti, c.nclod, c.ncsti, c.nedge_loads, c.nedge_stiffnesses,
          c.nctsti, c.pile_springs};
}

// Shared by both files, so the stepping record reads the same in the numeric file and in the
// keyword file's TIME_STEPPING_DATA block.
std::string SteppingRecord(const LoadStepping& s) {
  return text::Format(kSteppingRecord, s.dt, s.tini, s.tend, s.dtmin, s.maxiter, s.tolerance);
}

void AppendItems(std::string& out, const std::vector<ItemValues>& items) {
  const text::Layout layout(kItemRecord);
  for (const ItemValues& v : items) out += text::Format(layout, v.item, v.values);
}

// The layout is a parameter because the numeric file uses the plain point record and the keyword
// file uses the one that starts with '*'.
void AppendPoints(std::string& out, const std::vector<PointValues>& points,
                  std::string_view layout) {
  for (const PointValues& p : points) out += text::Format(layout, p.point, p.values);
}

// The six marks are written as they stand, though the plate solver does not use them.
void AppendPiles(std::string& out, const std::vector<PilePoint>& piles, std::string_view layout) {
  for (const PilePoint& p : piles) out += text::Format(layout, p.head, p.marks);
}

// Close's result is checked as well as Open's, so a file that opened but was not written
// completely is also reported. The message names the kind of file, e.g. "cannot write the numeric
// plate model file job/model.plate.dat".
void WriteFile(const std::string& path, const std::string& content, const char* what) {
  text::TextOut file;
  bool ok = file.Open(path);
  if (ok) {
    file.Put(content);
    ok = file.Close();
  }
  if (!ok) {
    throw PlateStop(run::kStatusPlateFileError,
                    std::string("cannot write the ") + what + " " + path);
  }
}

}  // namespace

text::LayoutSpan PlateModelFilesLayouts() { return kLayouts; }

// Sections are written in the order PlateModelReader::ReadSections reads them. An empty vector
// writes nothing. The control record is written as given and is not recounted from the vectors,
// and the reader reads each section by those counts, so the counts and the vector sizes have to
// agree.
std::string NumericModelText(const PlateModel& model) {
  std::string out = text::Format(kTitleRecord, model.title);
  out += text::Format(kControlRecord, ControlValues(model.control));
  out += SteppingRecord(model.stepping);
  const text::Layout element_layout(kElementRecord);
  for (const PlateElement& e : model.elements) {
    // Eleven integers per element: number, attribute, material and the eight node numbers.
    out += text::Format(element_layout, e.number, e.attribute, e.material, e.nodes);
  }
  const text::Layout node_layout(kNodeRecord);
  for (const PlateNode& n : model.nodes) {
    // The reader stops at the record whose number equals NPOIN, so that node's record is the last
    // node record it takes.
    out += text::Format(node_layout, n.number, n.attribute, n.x, n.y, n.z);
  }
  for (const PlateRestraint& r : model.restraints) {
    out += text::Format(kRestraintRecord, r.node, r.code, r.values);
  }
  for (const PlateMaterial& m : model.materials) {
    out += text::Format(kMaterialRecord, m.number, m.modulus, m.poisson, m.thickness);
  }
  AppendItems(out, model.nodal_loads);
  AppendItems(out, model.nodal_stiffnesses);
  AppendItems(out, model.distributed_loads);
  AppendItems(out, model.distributed_stiffnesses);
  AppendPoints(out, model.concentrated_loads, kPointRecord);
  AppendPoints(out, model.concentrated_stiffnesses, kPointRecord);
  // Piles share the point layout of the concentrated loads: the head X, Y, Z, then six values.
  AppendPiles(out, model.piles, kPointRecord);
  return out;
}

// Only the element, node, material, concentrated load, pile and stepping data go into this file.
// Restraints, nodal and distributed items and concentrated stiffnesses are not written.
std::string KeywordModelText(const PlateModel& model) {
  // Writes one keyword line through the (1X,A) layout: a leading blank, then the word.
  auto key = [](const char* word) { return text::Format(kKeywordRecord, word); };
  std::string out = key("KORVA5_FC") + key("TITLE") + text::Format(kTitleRecord, model.title);
  // The element type line is fixed text; it does not depend on NNODE or NGAUS in the model.
  out += key("ELEMENT_DATA") + key("QUAD8  REDUCED_INTEGRATION");
  const text::Layout element_layout(kKeywordElementRecord);
  for (const PlateElement& e : model.elements) {
    // Unlike the numeric record, the attribute is dropped: '*', number, material and eight nodes.
    out += text::Format(element_layout, e.number, e.material, e.nodes);
  }
  out += key("END_ELEMENT_DATA") + key("NODE_DATA");
  const text::Layout node_layout(kKeywordNodeRecord);
  for (const PlateNode& n : model.nodes) out += text::Format(node_layout, n.number, n.x, n.y, n.z);
  out += key("END_NODE_DATA") + key("MATERIAL_DATA");
  for (const PlateMaterial& m : model.materials) {
    // Materials carry no number here, only the fixed label ALL before E, nu and thickness.
    out += text::Format(kKeywordMaterialRecord, m.modulus, m.poisson, m.thickness);
  }
  out += key("END_MATERIAL_DATA") + key("CONCENTRATED_LOAD_DATA");
  AppendPoints(out, model.concentrated_loads, kKeywordPointRecord);
  out += key("END_CONCENTRATED_LOAD_DATA") + key("TOTAL_CONCENTRATED_STIFFNESS_DATA");
  AppendPiles(out, model.piles, kKeywordPointRecord);
  out += key("END_TOTAL_CONCENTRATED_STIFFNESS_DATA") + key("TIME_STEPPING_DATA");
  // The stepping record has no leading '*', unlike the other data lines of this file.
  out += SteppingRecord(model.stepping);
  out += key("END_TIME_STEPPING_DATA") + key("END_DATA");
  return out;
}

void WritePlateModel(const PlateModel& model, const std::string& numeric_path,
                     const std::string& keyword_path) {
  WriteFile(numeric_path, NumericModelText(model), "numeric plate model file");
  WriteFile(keyword_path, KeywordModelText(model), "keyword plate model file");
}

}  // namespace korva::plate
