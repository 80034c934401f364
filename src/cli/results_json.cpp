/*
 * Builds the JSON document of a whole run from its parsed results. ResultsJson writes the run's
 * fields, status, units, file names and warnings, then one object per analysis from Analysis and
 * the printed curves. ordered_json keeps keys in insertion order, so the document lists them in
 * the order they are assigned. Non-finite numbers become null through Number, and a last pass
 * (MadeUtf8) converts every string to UTF-8.
 */
#include "cli/results_json.h"

#include <cmath>

#include "cli/host_run.h"
#include "cli/status_reasons.h"
#include "cli/utf8_text.h"
#include "results/node_columns.h"

namespace korva::cli {
namespace {

using Json = nlohmann::ordered_json;
using results::Dimension;

// A number of the text files; null for one that is not finite (asterisks, Infinity, NaN).
Json Number(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }

Json Numbers(const std::vector<double>& values) {
  Json a = Json::array();
  for (double v : values) a.push_back(Number(v));
  return a;
}

// Each point becomes a two-element [x, y] array, with either element null when it is not finite.
Json Pairs(const std::vector<std::array<double, 2>>& points) {
  Json a = Json::array();
  for (const auto& p : points) a.push_back(Json::array({Number(p[0]), Number(p[1])}));
  return a;
}

// Code 1 gives "English", 2 gives "SI", and any other value, including the 0 passed when the model
// is missing, gives "user-defined".
std::string UnitsSystem(int32_t code) {
  switch (code) {
    case 1:
      return "English";
    case 2:
      return "SI";
    default:
      return "user-defined";
  }
}

Json Units(const results::RunResults& run) {
  // The whole units object is null when the run's units are unknown, not an object of empty
  // labels.
  if (!run.units_known) return nullptr;
  const auto label = [&](Dimension d) { return results::UnitLabel(run.units, d); };
  Json u;
  u["system"] = UnitsSystem(run.model ? run.model->control.units_code : 0);
  u["length"] = label(Dimension::kLength);
  u["force"] = label(Dimension::kForce);
  u["moment"] = label(Dimension::kMoment);
  u["force_per_length"] = label(Dimension::kForcePerLength);
  u["stress"] = label(Dimension::kStress);
  u["flexural_rigidity"] = label(Dimension::kFlexuralRigidity);
  u["rotation"] = label(Dimension::kRotation);
  return u;
}

Json ResultLine(const std::optional<results::ResultLine>& r) {
  if (!r) return nullptr;
  Json j;
  j["code"] = r->code;
  j["text"] = r->text;
  // The percentage is null when the outcome line carries none.
  j["percent_of_total_load"] = r->percent ? Json(*r->percent) : Json(nullptr);
  return j;
}

Json Estimation(const results::RunAnalysis& a) {
  // The estimation is null only when there are neither estimation results nor outcomes. Otherwise
  // "outcomes", "dofs" and "stiffness" are all present, the last two empty arrays when there are
  // only outcomes.
  if (!a.results.estimation && a.estimation_outcomes.empty()) return nullptr;
  Json e;
  Json outcomes = Json::array();
  for (const results::EstimationOutcome& o : a.estimation_outcomes) {
    outcomes.push_back(
        {{"dof", o.dof}, {"point", o.point}, {"code", o.result.code}, {"text", o.result.text}});
  }
  e["outcomes"] = outcomes;
  Json dofs = Json::array();
  Json levels = Json::array();
  if (a.results.estimation) {
    for (const results::EstimationDof& d : a.results.estimation->dofs) {
      Json points = Json::array();
      for (const results::EstimationPoint& p : d.points) {
        Json point;
        point["point"] = p.point;
        point["solved"] = p.solved;
        point["force"] = Number(p.force);
        // For a DOF that was not considered, both displacement fields are null (Json() is null),
        // while force and solved are still written.
        point["displacement_in_dof"] = d.considered ? Number(p.displacement_in_dof) : Json();
        point["displacements"] = d.considered ? Numbers(p.displacements) : Json();
        points.push_back(point);
      }
      dofs.push_back(
          {{"dof", d.dof}, {"label", d.label}, {"considered", d.considered}, {"points", points}});
    }
    for (const results::StiffnessLevel& l : a.results.estimation->levels) {
      Json rows = Json::array();
      for (const std::vector<double>& r : l.rows) rows.push_back(Numbers(r));
      Json level;
      level["point"] = l.point;
      level["factor"] = Number(l.factor);
      level["formed"] = l.formed;
      level["diagonal_only"] = l.diagonal_only;
      level["rows"] = rows;
      levels.push_back(level);
    }
  }
  e["dofs"] = dofs;
  e["stiffness"] = levels;
  return e;
}

Json PileTop(const results::PileTop& top) {
  Json t;
  t["displacements"] = Numbers(top.displacements);
  t["forces"] = Numbers(top.forces);
  t["stress"] = Number(top.stress);
  return t;
}

Json Analysis(const results::RunResults& run, const results::RunAnalysis& a) {
  Json j;
  j["key"] = results::AnalysisKey(a.id);
  j["kind"] = results::KindName(a.id.kind);
  j["number"] = a.id.number;
  j["name"] = a.name;
  j["outcome"] = ResultLine(a.outcome);
  j["estimation"] = Estimation(a);
  if (a.results.cap) {
    j["cap"] = {{"load", Numbers(a.results.cap->load)},
                {"displacement", Numbers(a.results.cap->displacement)}};
  } else {
    j["cap"] = nullptr;
  }
  Json columns = Json::array();
  // Columns are listed only when there are piles, matching AlongPileCsv, which gives no table
  // then.
  if (!a.results.piles.empty()) {
    for (const results::NodeColumn& c :
         results::NodeColumns(run.space, a.id.IsEnvelope(), a.id.IsCombination())) {
      columns.push_back({{"name", c.name}, {"unit", results::UnitLabel(run.units, c.dimension)}});
    }
  }
  j["node_columns"] = columns;
  Json piles = Json::array();
  for (const results::PileResults& p : a.results.piles) {
    Json nodes = Json::array();
    for (const std::vector<double>& n : p.nodes) nodes.push_back(Numbers(n));
    Json pile;
    pile["pile"] = p.pile;
    // Each pile top is written in both the global and the local frame, each with displacements,
    // forces and stress.
    pile["top"] = {{"global", PileTop(p.global)}, {"local", PileTop(p.local)}};
    pile["nodes"] = nodes;
    piles.push_back(pile);
  }
  j["piles"] = piles;
  j["cut_short"] = a.results.cut_short;
  return j;
}

Json HeadCurves(const std::vector<results::HeadCurve>& curves) {
  Json a = Json::array();
  for (const results::HeadCurve& c : curves) {
    a.push_back({{"number", c.number}, {"property", c.property}, {"points", Pairs(c.points)}});
  }
  return a;
}

// Every text of the document as UTF-8 (titles and names come from the input as bytes).
void MadeUtf8(Json& j) {
  if (j.is_string()) {
    j = Utf8Text(j.get_ref<const std::string&>());
  } else if (j.is_structured()) {
    for (Json& child : j) MadeUtf8(child);
  }
}

}  // namespace

Json ResultsJson(const results::RunResults& run) {
  Json j;
  j["format"] = "korva-results";
  j["format_version"] = kResultsJsonFormatVersion;
  j["korva_version"] = KorvaVersion();
  j["title"] = run.title;
  // The analysis type is read from run.space: true gives "space", false gives "plane".
  j["analysis_type"] = run.space ? "space" : "plane";
  if (run.engine_status) {
    // The status pairs the engine's code with its reason text; it is null when the run has no
    // engine status.
    j["status"] = {{"code", *run.engine_status}, {"reason", StatusReason(*run.engine_status)}};
  } else {
    j["status"] = nullptr;
  }
  j["units"] = Units(run);
  const run::RunFiles& f = run.folder.files;
  j["files"] = {{"input", f.input},
                {"output_report", f.output_report},
                {"results_data", f.results_data},
                {"analysis_status", f.analysis_status},
                {"plot_output", f.plot}};
  j["warnings"] = run.warnings;
  Json analyses = Json::array();
  for (const results::RunAnalysis& a : run.analyses) analyses.push_back(Analysis(run, a));
  j["analyses"] = analyses;
  Json py = Json::array();
  for (const results::PrintedPyCurve& c : run.plot.py_curves) {
    py.push_back({{"curve", c.curve},
                  {"pile_group", c.pile_group},
                  {"depth_record", Numbers(c.depth_record)},
                  {"points", Pairs(c.points)}});
  }
  j["curves"] = {{"load_settlement", HeadCurves(run.plot.load_settlement)},
                 {"torque_rotation", HeadCurves(run.plot.torque_rotation)},
                 {"py", py}};
  // The conversion runs last so that it reaches every string added above, titles, names and
  // outcome texts included.
  MadeUtf8(j);
  return j;
}

}  // namespace korva::cli
