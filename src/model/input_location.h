#pragma once
// Where a record of the project model stands in the input data file, in the form the messages
// about it begin with: "pier.dat, line 44".

#include <cstdint>
#include <string>

#include "model/project_model.h"

namespace korva::model {

// "<input file>, line <line>"; the file alone when `line` is 0 or below (a record not read from
// a file), and "the input data file" in place of a name the model does not hold.
std::string InputLocation(const ProjectModel& model, int32_t line);

// "line 44", or "" when `line` is 0 or below: for a second record named in the same message.
std::string LineText(int32_t line);

}  // namespace korva::model
