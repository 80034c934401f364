/*
 * Implements the strain-and-width check of the clay criteria and their unit labels.
 * CheckClayStrain writes a warning to the report and the runtime file and flushes the runtime
 * file. It then names the layer's and the pile's input records on the standard error stream and
 * returns the clay status.
 */
#include "soil/clay_common.h"

#include <string>

#include "soil/criterion_common.h"
#include "soil/soil_layouts.h"
#include "text/format.h"

namespace korva::soil {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kStrainWarning =
    "(/,29X,'**** WARNING ****',/,5X,'SOIL LAYER',I3,': ',A,/,5X,'AT X =',1P,E12.4,"
    "' THE STRAIN AT 50% STRESS IS',E12.4,' AND THE ',A,' WIDTH IS',E12.4,/,5X,"
    "'BOTH MUST BE POSITIVE TO FORM THE P-Y CURVE.',"
    "' PLEASE ENTER THE CORRECT VALUES AND RUN IT AGAIN.')";
// E11.4 gives an 11-character field; the substr(0, 11) calls keep the text to that width.
constexpr std::string_view kQuotedNumber = "(1P,E11.4)";
constexpr std::string_view kNoCurveOnErrorStream =
    "(1X,A,': SOIL LAYER',I3,' (',A,'), MET BY ',A,' AT X =',1P,E12.4,': ',A,"
    "'; NO P-Y CURVE CAN BE FORMED')";

constexpr std::string_view kLayouts[] = {kStrainWarning, kQuotedNumber, kNoCurveOnErrorStream};

}  // namespace

text::LayoutSpan ClayCommonLayouts() { return kLayouts; }

int32_t CheckClayStrain(CriterionEnv& env, const NodeSite& site, double e50) {
  // Both values must be positive; a NaN in either also fails the check.
  if (e50 > 0.0 && site.b > 0.0) return 0;
  const char* type = SoilTypeText(env.profile.soil_type[site.layer]);
  // The cap-level curve is formed with the cap's width.
  const char* what = site.cap_level ? "CAP" : "PILE";
  env.out.Write(run::kToReport | run::kToRuntime, kStrainWarning, site.layer, type, site.x, e50,
                what, site.b);
  // Flushed at once, so the runtime file already shows the warning when the criterion returns its
  // status.
  env.out.FlushRuntime();
  // Name what failed: the strain at 50% stress of the layer (zero or negative), or the width.
  const std::string value = e50 > 0.0 ? std::string("THE ") + what + " WIDTH, FROM " +
                                            WidthRecord(env, site) + ", IS " +
                                            text::Format(kQuotedNumber, site.b).substr(0, 11)
                                      : std::string("THE STRAIN AT 50% STRESS IS ") +
                                            text::Format(kQuotedNumber, e50).substr(0, 11) +
                                            (e50 < 0.0 ? " (NEGATIVE)" : " (ZERO)");
  env.out.Write(run::kToErrorStream, kNoCurveOnErrorStream, SoilLayerRecord(env, site.layer),
                site.layer, type, PileGroupRecord(env), site.x, value);
  return run::kStatusClayCurveUndefined;
}

// The labels point into env.model.units, so they hold only while those strings live unchanged.
ClayLabels ClayLabelsOf(const CriterionEnv& env) {
  return {env.model.units.LengthUnit.c_str(), env.model.units.ForceUnit3.c_str()};
}

}  // namespace korva::soil
