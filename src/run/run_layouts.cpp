/*
 * Joins the run module's header layouts and fatal-message layouts into one list.
 */
#include "run/run_layouts.h"

namespace korva::run {

std::vector<std::string_view> RunLayouts() {
  return text::JoinLayouts({RunHeaderLayouts(), RunFatalLayouts()});
}

}  // namespace korva::run
