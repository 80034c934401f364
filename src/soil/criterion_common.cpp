#include "soil/criterion_common.h"

namespace korva::soil {

int32_t StopCriterion(CriterionEnv& env, const NodeSite& site, const char* layout, const char* what,
                      int32_t status) {
  env.out.Write(run::kToReport | run::kToRuntime, layout);
  env.out.FlushRuntime();
  env.out.Write(run::kToErrorStream,
                "(1X,'PILE GROUP',I5,', SOIL LAYER',I3,' (',A,'), AT X =',1P,E12.4,': ',A)",
                env.state.pile.pile, site.layer, SoilTypeText(env.profile.soil_type[site.layer]),
                site.x, what);
  return status;
}

int32_t CheckWidth(CriterionEnv& env, const NodeSite& site) {
  if (site.b > 0.0) return 0;
  const char* layout =
      "(/,29X,'**** WARNING ****',/,5X,'SOIL LAYER',I3,': ',A,/,5X,'AT X =',1P,E12.4,"
      "' THE ',A,' WIDTH IS',E12.4,/,5X,'IT MUST BE POSITIVE TO FORM THE P-Y CURVE.',"
      "' PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.')";
  const char* type = SoilTypeText(env.profile.soil_type[site.layer]);
  const char* owner = site.cap_level ? "CAP" : "PILE";
  env.out.Write(run::kToReport | run::kToRuntime, layout, site.layer, type, site.x, owner, site.b);
  env.out.FlushRuntime();
  env.out.Write(run::kToErrorStream,
                "(1X,'PILE GROUP',I5,', SOIL LAYER',I3,' (',A,'), AT X =',1P,E12.4,': THE ',A,"
                "' WIDTH (',E11.4,') IS NOT POSITIVE; NO P-Y CURVE CAN BE FORMED')",
                env.state.pile.pile, site.layer, type, site.x, owner, site.b);
  return run::kStatusPyWidthUndefined;
}

double LayerTail(const CriterionEnv& env, const NodeSite& site) {
  if (!site.last_node) return 0.0;
  return env.profile.xb[site.layer] - site.x;
}

double ResistanceTrapezoid::Increment(const NodeSite& site, double pu) {
  // Nodes of the layer above the ground line have no resistance to pair with.
  if (site.first_evaluated) previous_ = 0.0;
  const double increment = site.first_node ? 0.0 : 0.5 * (pu + previous_) * site.h;
  previous_ = pu;
  return increment;
}

}  // namespace korva::soil
