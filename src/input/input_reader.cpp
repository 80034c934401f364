/*
 * Reads the runtime input file into run.model section by section, in the fixed order in which the
 * file holds them. ReadInputFile resets the model and drives one SectionReader through the title,
 * then through a header line and the records of each section, and echoes the title and headers to
 * the runtime output. The control record, read first, sets the units and which optional sections
 * follow. Input errors thrown while reading reach run.Fatal with their own status, and model
 * cross-references are validated after reading.
 */
#include "input/input_reader.h"

#include <algorithm>

#include "input/input_layouts.h"
#include "input/input_reader_sections.h"
#include "model/units.h"
#include "text/input_error.h"

namespace korva::input {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kRuntimeTitle = "(12X,20A4,/,/)";
constexpr std::string_view kReadingTitleLine = "(5X,'READING * TITLE AND VERSION')";
constexpr std::string_view kReadingSectionLine = "(5X,'READING ',A80)";

constexpr std::string_view kLayouts[] = {kRuntimeTitle, kReadingTitleLine, kReadingSectionLine};

}  // namespace

text::LayoutSpan InputReaderLayouts() { return kLayouts; }
namespace {

// Reference faults listed in one fatal message; the rest are counted.
constexpr size_t kMaxListedReferenceFaults = 20;

// The 80-character title as the twenty 4-character words that a 20A4 layout takes.
std::vector<std::string> TitleWords(const std::string& title) {
  // resize both cuts a longer title and blank-pads a shorter one, so all twenty substr calls find
  // four characters.
  std::string padded = title;
  padded.resize(80, ' ');
  std::vector<std::string> words;
  for (size_t i = 0; i < 80; i += 4) words.push_back(padded.substr(i, 4));
  return words;
}

// faults must not be empty, since front() is read first. With 25 faults the message lists the
// first 20, each later one on its own line after five blanks, then "... and 5 more references to
// items that are not given".
std::string JoinFaults(const std::vector<std::string>& faults) {
  std::string message = faults.front();
  const size_t listed = std::min(faults.size(), kMaxListedReferenceFaults);
  for (size_t i = 1; i < listed; ++i) message += "\n     " + faults[i];
  if (faults.size() > listed) {
    message += "\n     ... and " + std::to_string(faults.size() - listed) +
               " more references to items that are not given";
  }
  return message;
}

}  // namespace

// ("pile group", 3) gives "of pile group 3"; Count strips the leading "of " when such a text is
// its owner.
std::string Of(std::string_view item, int number) {
  return "of " + std::string(item) + " " + std::to_string(number);
}

// The count returned is never negative: -1 comes back as 0. A count above limit goes to FailAt
// with status kStatusInputCapacity, and an owner built by Of loses its leading "of " so the
// message reads as a sentence.
int SectionReader::Count(int32_t n, int limit, std::string_view items, std::string_view owner,
                         size_t item) {
  if (n > limit) {
    // "120 load cases given, ..." or "load case 3 has 120 concentrated loads, ...".
    std::string message;
    if (owner.empty()) {
      message = std::to_string(n) + " " + std::string(items) + " given";
    } else {
      if (owner.starts_with("of ")) owner.remove_prefix(3);
      message = std::string(owner) + " has " + std::to_string(n) + " " + std::string(items);
    }
    message += ", at most " + std::to_string(limit) + " are allowed";
    // The line of the count itself: a record split over lines may hold it on an earlier one.
    in_.FailAt(in_.ItemLine(item), run::kStatusInputCapacity, message);
  }
  return std::max(n, 0);
}

// The title is echoed to the runtime output as twenty 4-character words before the version line is
// read; the version line is stored but not echoed.
void SectionReader::ReadTitleAndVersion() {
  model_.title = in_.ReadTextLine("the title line");
  run_.runtime.Write(kRuntimeTitle, TitleWords(model_.title));
  run_.runtime.Write(kReadingTitleLine);
  model_.version_line = in_.ReadTextLine("the version line");
}

// Headers are kept in model_.section_headers in reading order, and each is echoed as a READING
// line.
void SectionReader::ReadHeader(std::string_view section) {
  const std::string header = in_.ReadTextLine("the header line of the " + std::string(section));
  model_.section_headers.push_back(header);
  run_.runtime.Write(kReadingSectionLine, header);
}

void SectionReader::ReadControl() {
  model::ControlParameters& c = model_.control;
  model_.control_line = Rec("in the control record")
                            .Int(c.units_code, "the units code")
                            .Int(c.analysis_type, "the analysis type")
                            .Int(c.cap_embedded, "the embedded-cap switch")
                            .Int(c.flexible_cap, "the flexible-cap switch")
                            .Int(c.user_py_curves, "the user p-y curve switch")
                            .Int(c.user_load_settlement, "the user load-settlement switch")
                            .Int(c.user_torque_rotation, "the user torque-rotation switch")
                            .Int(c.group_reduction_option, "the group reduction option")
                            .Int(c.user_moment_curvature, "the moment-curvature switch")
                            .Int(c.unused_10, "value 10 (not used)")
                            .Int(c.KPYOP, "the p-y curve code KPYOP")
                            .Int(c.unused_12, "value 12 (not used)")
                            .Read();
  // Both switches decide which records follow: a wrong one would make every later record read
  // as another, and the error would point at some later, unrelated line.
  if (c.units_code < 1 || c.units_code > 3) {
    // ItemLine(0) is the line of the units code, the first value of the record; the analysis type
    // below is value 1.
    in_.FailAt(in_.ItemLine(0), run::kStatusInputMalformed,
               "the units code in the control record is " + std::to_string(c.units_code) +
                   "; expected 1 (English units), 2 (SI units) or 3 (user units)");
  }
  if (c.analysis_type != 2 && c.analysis_type != 3) {
    in_.FailAt(in_.ItemLine(1), run::kStatusInputMalformed,
               "the analysis type in the control record is " + std::to_string(c.analysis_type) +
                   "; expected 2 (plane analysis) or 3 (space analysis)");
  }
  // The unit labels come from the units code, so every later echo prints the units that this code
  // picks.
  model_.units = model::UnitLabelsFor(c.units_code);
  // The load-settlement flag needs a switch of exactly 1, while the p-y flag takes any positive
  // switch.
  model_.plane_user_load_settlement = c.user_load_settlement == 1;
  model_.plane_user_py_curves = c.user_py_curves > 0;
}

void SectionReader::ReadPileCap() {
  model::PileCap& cap = model_.cap;
  cap.input_line = Rec("of the pile cap")
                       .Real(cap.length_yy, "LENGTH,YY")
                       .Real(cap.width_zz, "WIDTH,ZZ")
                       .Real(cap.thickness_xx, "THICKNESS,XX")
                       .Read();
  // The plate record is present only for a flexible-cap switch of 1 or more; otherwise the next
  // header follows the cap record directly.
  if (model_.control.flexible_cap >= 1) {
    cap.plate_line = Rec("of the flexible cap plate")
                         .Real(cap.plate_y, "the Y coordinate of the plate mesh")
                         .Real(cap.plate_z, "the Z coordinate of the plate mesh")
                         .Int(cap.plate_elements_y, "the number of plate elements along Y")
                         .Int(cap.plate_elements_z, "the number of plate elements along Z")
                         .Real(cap.plate_modulus, "the modulus of elasticity")
                         .Real(cap.plate_poisson, "Poisson's ratio")
                         .Read();
  }
}

// The calls below follow the order of sections in the file; each reader consumes records in
// sequence, so moving one call would make every later record read as the wrong kind.
void ReadInputFile(run::Run& run, text::FreeFormatReader& in) {
  run.model = model::ProjectModel{};
  run.model.input_file = in.FileName();
  // Tells the reader which status to use for malformed input and which to use for a file that ends
  // early.
  in.SetErrorStatus(run::kStatusInputMalformed, run::kStatusInputEndOfFile);
  try {
    SectionReader r(run, in);
    r.ReadTitleAndVersion();
    r.ReadHeader("control section");
    r.ReadControl();
    r.ReadHeader("pile cap section");
    r.ReadPileCap();
    r.ReadHeader("load case section");
    r.ReadLoadCases();
    r.ReadHeader("load combination section");
    r.ReadCombinations();
    r.ReadHeader("distributed load set section");
    r.ReadDistributedLoadSets();
    r.ReadHeader("pile group section");
    r.ReadPileGroups();
    r.ReadHeader("pile property section");
    r.ReadProperties();
    r.ReadHeader("cross section section");
    r.ReadCrossSections();
    r.ReadHeader("soil layer section");
    r.ReadSoilLayers();

    // The conditional sections, each present only when its switch asks for it.
    const model::ControlParameters& c = run.model.control;
    if (c.KPYOP == 1) {
      r.ReadHeader("p-y print request section");
      r.ReadPyPrintRequests();
    }
    if (c.user_py_curves == 1) {
      r.ReadHeader("user p-y curve section");
      r.ReadUserPySets();
    }
    if (c.user_load_settlement == 1) {
      r.ReadHeader("user load-settlement curve section");
      r.ReadUserCurves(run.model.user_load_settlement, model::kMaxLoadSettlementCurves,
                       "load-settlement curve", "the axial load", "the settlement");
    }
    if (c.user_torque_rotation == 1) {
      r.ReadHeader("user torque-rotation curve section");
      r.ReadUserCurves(run.model.user_torque_rotation, model::kMaxTorqueRotationCurves,
                       "torque-rotation curve", "the torsional moment", "the rotation angle");
    }
    if (c.user_moment_curvature == 1) {
      r.ReadHeader("moment-curvature section");
      r.ReadMomentCurvatureSets();
    }
  } catch (const text::InputError& e) {
    run.Fatal(e.Status(), e.what());
  }

  // ValidateReferences sees the whole model and returns one text per fault; all of them go into a
  // single fatal message through JoinFaults.
  const std::vector<std::string> faults = ValidateReferences(run.model);
  if (!faults.empty()) run.Fatal(run::kStatusInputReference, JoinFaults(faults));
}

}  // namespace korva::input
