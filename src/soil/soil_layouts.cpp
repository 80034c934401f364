/*
 * Gathers into one list the report layouts of the soil profile, the dispatch, the protocol, the
 * shared helpers and every criterion, joined by text::JoinLayouts in the order listed.
 */
#include "soil/soil_layouts.h"

namespace korva::soil {

std::vector<std::string_view> SoilLayouts() {
  return text::JoinLayouts({SoilProfileLayouts(), PyDispatchLayouts(), CriterionProtocolLayouts(),
                            CriterionCommonLayouts(), ClayCommonLayouts(), SoftClayLayouts(),
                            StiffClayBelowWaterLayouts(), StiffClayAboveWaterLayouts(),
                            SandLayouts(), UserPyCurvesLayouts(), VuggyLimestoneLayouts(),
                            SiltLayouts(), ApiSandLayouts(), WeakRockLayouts(),
                            LiquefiedSandLayouts(), PrintedCurvesLayouts()});
}

}  // namespace korva::soil
