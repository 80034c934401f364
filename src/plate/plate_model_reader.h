#pragma once
// Reading the numeric plate model file, in two parts so that the plate solver can check the
// control record before it reads the sections it sizes.

#include <string>

#include "plate/plate_model.h"
#include "text/free_format.h"

namespace korva::plate {

class PlateModelReader {
 public:
  // Reads the whole file (opened for reading only). Throws PlateStop (kStatusPlateFileError)
  // when it cannot be read.
  explicit PlateModelReader(const std::string& path);

  // The title line, the control record and the load stepping record.
  void ReadHeader(PlateModel& model);
  // The sections in their order: elements (by element number, which must lie in 1..NELEM);
  // nodes, until the record of node NPOIN (node numbers in 1..NPOIN); NVFIX restrained nodes;
  // NMATS materials (numbers 1..NMATS); then, each when its count is positive, nodal loads and
  // stiffnesses, distributed loads and stiffnesses, concentrated loads and stiffnesses and the
  // NCTSTI pile points. Items not given keep zeros. Requires a control record that passed the
  // control diagnosis and NNODE = 8. Throws PlateStop (kStatusPlateFileError) naming the file,
  // the line and what was expected for a malformed or missing value or a number out of range.
  void ReadSections(PlateModel& model);

  // The lines after the last one read, for the listing of post-disaster data cards.
  std::vector<std::string> RemainingLines() const;
  // The number of lines of the file (a count that exceeds it cannot be read from it).
  int LineCount() const { return line_count_; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::string content_;
  int line_count_ = 0;
  text::FreeFormatReader in_;
};

}  // namespace korva::plate
