#pragma once
// Running one p-y criterion on a small hand-built model: a pile of uniform width in a few soil
// layers, every node given the same deflection, and the resistance p = Es y read back at a node;
// or one printed curve.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "soil/py_dispatch.h"
#include "soil_test_model.h"

namespace korva::soil::testing {

// Units and loading of the run: units code 1 English, 2 SI; static or cyclic loading.
inline void SetLoading(testing::SoilRun& run, int32_t units_code, bool static_loading,
                       double cycles = 0.0) {
  run.model.control.units_code = units_code;
  run.model.units = model::UnitLabelsFor(units_code);
  run.model.control.current.loading_kind = static_loading ? 1 : 0;
  run.model.control.current.cycles = cycles;
}

// Pile 1 of `length` in `increments`, width `width`, head at X = head_x with the ground line at
// the head, in the given layers; nodes placed and the dispatch ready.
inline DispatchState& PileInLayers(testing::SoilRun& run, double length, int32_t increments,
                                   double width, const std::vector<model::SoilLayer>& layers,
                                   double head_x = 0.0, double ground = 0.0) {
  AddUniformProperty(run.model, length, increments, width);
  AddPile(run.model, 1, head_x, ground);
  run.model.soil_layers = layers;
  DispatchState& s = Prepare(run);
  AssignNodesToLayers(run);
  return s;
}

// Gives every node the deflection y, runs the dispatch and returns its status.
inline int32_t DispatchAt(testing::SoilRun& run, double y) {
  DispatchState& s = run.dispatch;
  for (int32_t j = 1; j <= s.nn; ++j) s.node_deflection[j] = y;
  return ComputeLayerSoilModuli(run);
}

// Soil resistance p = Es y at node j when every node deflects by y (multipliers 1).
inline double ResistanceAt(testing::SoilRun& run, int32_t j, double y) {
  EXPECT_EQ(DispatchAt(run, y), 0);
  return run.dispatch.node_secant_modulus[j] * y;
}

// The printed p-y curve of pile 1 at X = depth (the request's deflections, or the criterion's
// own when empty), with the p-y print code `kpyop`: what the output report and the plot output
// file receive.
struct PrintedCurve {
  int32_t status = 0;
  std::string report, plot;
};
// pm and ym are the p- and y-multipliers of the pile.
inline PrintedCurve PrintCurveAt(testing::SoilRun& run, double depth,
                                 const std::vector<double>& ys = {}, int32_t kpyop = 1,
                                 double pm = 1.0, double ym = 1.0) {
  run.model.control.KPYOP = kpyop;
  run.output_report.ClearText();
  run.plot.ClearText();
  PileSoilContext pile = PileSoilContextFor(run, 1);
  pile.p_multiplier = pm;
  pile.y_multiplier = ym;
  SetUpPrintNode(run, pile, depth, ys);
  PrintedCurve c;
  c.status = ComputeLayerSoilModuli(run);
  c.report = run.output_report.Text();
  c.plot = run.plot.Text();
  run.model.control.KPYOP = 0;
  return c;
}

// A reference file of tests/soil/reference (written by the gfortran programs there).
inline std::string ReadReference(const char* name) {
  std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/tests/soil/reference/" + name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The lines of a text.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (start < text.size()) {
    const std::string::size_type end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace korva::soil::testing
