#pragma once
// The section readers of the input data file, shared by the files that implement them
// (loads: input_reader_loads.cpp; piles, sections and soils: input_reader_piles.cpp; print
// requests and user curves: input_reader_curves.cpp). Not part of the engine's interface.

#include <string>
#include <string_view>

#include "input/input_reader.h"
#include "input/input_reader_record.h"

namespace korva::input {

class SectionReader {
 public:
  SectionReader(run::Run& run, text::FreeFormatReader& in)
      : run_(run), in_(in), model_(run.model) {}

  void ReadTitleAndVersion();
  void ReadHeader(std::string_view section);  // one section header line, logged
  void ReadControl();
  void ReadPileCap();
  void ReadLoadCases();
  void ReadCombinations();
  void ReadDistributedLoadSets();
  void ReadPileGroups();
  void ReadProperties();
  void ReadCrossSections();
  void ReadSoilLayers();
  void ReadPyPrintRequests();
  void ReadUserPySets();
  void ReadUserCurves(std::vector<model::UserCurve>& curves, int limit, std::string_view kind,
                      std::string_view force, std::string_view displacement);
  void ReadMomentCurvatureSets();

 private:
  Record Rec(std::string owner = {}) { return Record(in_, std::move(owner)); }
  // A count just read as value `item` (0-based) of the last record: above `limit` it is an input
  // error naming the line of that value, `items` (plural) and `owner`; zero or below reads no
  // records, so it is returned as 0.
  int Count(int32_t n, int limit, std::string_view items, std::string_view owner = {},
            size_t item = 0);
  // Reads the points of a user curve: `count` records of two reals. `count_item` is the position
  // of the count in the record just read.
  void ReadPoints(std::vector<model::CurvePoint>& points, int32_t count, size_t count_item,
                  const std::string& owner, std::string_view force, std::string_view displacement);
  // A value of a list that must not decrease (the points of a curve, the curves of a set): below
  // `previous` it is an input error naming the line of value `item` of the last record.
  void RequireNotBelow(double value, double previous, size_t item, const std::string& what,
                       const std::string& previous_what, const std::string& rule);
  // Lines a and b of a load case or combination; returns the line of line a.
  int ReadAnalysisControl(model::AnalysisControl& c, const std::string& owner);

  run::Run& run_;
  text::FreeFormatReader& in_;
  model::ProjectModel& model_;
};

// "of load case 3", "of section 2 of pile property 1": the owner phrase of item names.
std::string Of(std::string_view item, int number);

}  // namespace korva::input
