#include "group/analysis_driver.h"

namespace korva::group {

void RunAnalyses(run::Run& /*run*/, int32_t /*saved_kpyop*/) {
  // The analyses of the load cases and combinations are run here.
}

}  // namespace korva::group
