/*
 * Formats the place of a record in the input data file, for messages.
 */
#include "model/input_location.h"

namespace korva::model {

std::string InputLocation(const ProjectModel& model, int32_t line) {
  std::string where = model.input_file.empty() ? "the input data file" : model.input_file;
  // A line of 0 or below names the file alone.
  if (line > 0) where += ", line " + std::to_string(line);
  return where;
}

std::string LineText(int32_t line) { return line > 0 ? "line " + std::to_string(line) : ""; }

}  // namespace korva::model
