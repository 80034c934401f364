/*
 * Gathers the record layouts of every plate source file into one list, file by file in a fixed
 * order.
 */
#include "plate/plate_layouts.h"

namespace korva::plate {

std::vector<std::string_view> PlateLayouts() {
  return text::JoinLayouts({FlexibleCapLayouts(), PlateFilesLayouts(), PlateModelFilesLayouts(),
                            PlateSolverLayouts(), PlateSystemLayouts(), PlateResultsLayouts()});
}

}  // namespace korva::plate
