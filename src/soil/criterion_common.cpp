/*
 * Implements the record texts, stop messages and layer-sum helpers of the sand, silt and rock
 * criteria. SoilLayerRecord, PileGroupRecord and WidthRecord turn a layer, a pile group or a
 * width's origin into input-file locations. They fall back to plainer text when an index is out of
 * range. StopCriterion and CheckWidth each write a warning to the report and the runtime file,
 * flush the runtime file, and add one line built from those records to the standard error stream.
 * They then return the status for the criterion to end with. LayerTail and ResistanceTrapezoid
 * give the lengths and trapezoids that the layer resistance sums add.
 */
#include "soil/criterion_common.h"

#include "model/input_location.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kStoppedOnErrorStream =
    "(1X,A,': SOIL LAYER',I3,' (',A,'), MET BY ',A,' AT X =',1P,E12.4,': ',A)";
constexpr std::string_view kWidthWarning =
    "(/,29X,'**** WARNING ****',/,5X,'SOIL LAYER',I3,': ',A,/,5X,'AT X =',1P,E12.4,"
    "' THE ',A,' WIDTH IS',E12.4,/,5X,'IT MUST BE POSITIVE TO FORM THE P-Y CURVE.',"
    "' PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.')";
constexpr std::string_view kWidthOnErrorStream =
    "(1X,A,': ',A,', SOIL LAYER',I3,' (',A,'), AT X =',1P,E12.4,': THE ',A,"
    "' WIDTH IS',E11.4,', FROM ',A,'; IT MUST BE POSITIVE TO FORM A P-Y CURVE')";

constexpr std::string_view kLayouts[] = {kStoppedOnErrorStream, kWidthWarning, kWidthOnErrorStream};

}  // namespace

text::LayoutSpan CriterionCommonLayouts() { return kLayouts; }

std::string SoilLayerRecord(const CriterionEnv& env, int32_t layer) {
  const auto& layers = env.model.soil_layers;
  if (layer < 1 || layer > static_cast<int32_t>(layers.size())) {
    return model::InputLocation(env.model, 0);
  }
  const model::SoilLayer& l = layers[layer - 1];
  const int32_t top = l.row_lines[0], bottom = l.row_lines[1];
  // Uses the top row's line when there is one, else the layer's own input line.
  std::string where = model::InputLocation(env.model, top > 0 ? top : l.input_line);
  if (top > 0 && bottom > 0 && bottom != top) where += " and line " + std::to_string(bottom);
  return where;
}

std::string PileGroupRecord(const CriterionEnv& env) {
  const int32_t g = env.state.pile.pile;
  std::string text = "PILE GROUP " + std::to_string(g);
  const auto& groups = env.model.pile_groups;
  // The line is added only for an existing group with a known line; an unknown group still gives
  // "PILE GROUP g".
  if (g >= 1 && g <= static_cast<int32_t>(groups.size()) && groups[g - 1].input_line > 0) {
    text += " (line " + std::to_string(groups[g - 1].input_line) + ")";
  }
  return text;
}

std::string WidthRecord(const CriterionEnv& env, const NodeSite& site) {
  if (site.cap_level) {
    return "the pile cap (" + model::InputLocation(env.model, env.model.cap.input_line) + ")";
  }
  const int32_t property = env.state.pile.property;
  const auto& table = env.sections.properties;
  if (property < 1 || property > static_cast<int32_t>(table.size())) return "its property";
  const pile::PropertySections& p = table[property - 1];
  if (p.sections.empty()) return "pile property " + std::to_string(property);
  // Sections are looked up by the distance from the pile head; an index past the end is held to
  // the last section.
  std::size_t i = pile::SectionIndexAt(p, site.x - env.state.pile.head_x);
  if (i >= p.sections.size()) i = p.sections.size() - 1;
  const int32_t cs = p.sections[i].cross_section;
  const auto& sections = env.model.cross_sections;
  std::string text = "cross section " + std::to_string(cs);
  if (cs >= 1 && cs <= static_cast<int32_t>(sections.size())) {
    text += " (" + model::InputLocation(env.model, sections[cs - 1].dimension_line) + ")";
  }
  return text;
}

int32_t StopCriterion(CriterionEnv& env, const NodeSite& site, std::string_view layout,
                      const char* what, int32_t status) {
  // The layout is written with no values, so it must carry its whole text itself.
  env.out.Write(run::kToReport | run::kToRuntime, layout);
  env.out.FlushRuntime();
  env.out.Write(run::kToErrorStream, kStoppedOnErrorStream, SoilLayerRecord(env, site.layer),
                site.layer, SoilTypeText(env.profile.soil_type[site.layer]), PileGroupRecord(env),
                site.x, what);
  return status;
}

int32_t CheckWidth(CriterionEnv& env, const NodeSite& site) {
  if (site.b > 0.0) return 0;
  const char* type = SoilTypeText(env.profile.soil_type[site.layer]);
  const char* owner = site.cap_level ? "CAP" : "PILE";
  env.out.Write(run::kToReport | run::kToRuntime, kWidthWarning, site.layer, type, site.x, owner,
                site.b);
  env.out.FlushRuntime();
  env.out.Write(run::kToErrorStream, kWidthOnErrorStream, SoilLayerRecord(env, site.layer),
                PileGroupRecord(env), site.layer, type, site.x, owner, site.b,
                WidthRecord(env, site));
  return run::kStatusPyWidthUndefined;
}

double LayerTail(const CriterionEnv& env, const NodeSite& site) {
  // E.g. xb = 10 with the last node at x = 9.5 gives 0.5, the length that the last node's pu also
  // covers.
  if (!site.last_node) return 0.0;
  return env.profile.xb[site.layer] - site.x;
}

double ResistanceTrapezoid::Increment(const NodeSite& site, double pu) {
  // Nodes of the layer above the ground line have no resistance to pair with.
  if (site.first_evaluated) previous_ = 0.0;
  // E.g. pu = 4, a previous 2 and h = 0.5 give 1.5; the first node adds nothing but still sets
  // previous_ for the next node.
  const double increment = site.first_node ? 0.0 : 0.5 * (pu + previous_) * site.h;
  previous_ = pu;
  return increment;
}

}  // namespace korva::soil
