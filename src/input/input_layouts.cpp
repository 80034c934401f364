/*
 * Joins the layout lists of the input files into one list, in order from the runtime reader to the
 * preparation.
 */
#include "input/input_layouts.h"

namespace korva::input {

std::vector<std::string_view> InputLayouts() {
  return text::JoinLayouts({InputReaderLayouts(), EchoHeadingLayouts(), EchoLoadsLayouts(),
                            EchoPilesLayouts(), EchoSoilLayouts(), EchoCurvesLayouts(),
                            EchoReductionLayouts(), PrepareLayouts()});
}

}  // namespace korva::input
