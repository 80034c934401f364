/*
 * Builds the text pieces with which the axial curve generators stop the run: where the pile
 * property stands in the input, which soil layer holds a depth, and the layer's input values, with
 * notes on values the input left out. A property or layer number outside the model gives text
 * without a line, or an empty string, instead of indexing past the end. StopGeneration joins the
 * property lead and the message and hands them to the run's fatal error.
 */
#include "axial/axial_messages.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "model/input_location.h"
#include "run/run.h"
#include "text/number_text.h"

namespace korva::axial {
namespace {

std::string LineOf(int32_t line) { return line > 0 ? " (LINE " + std::to_string(line) + ")" : ""; }

const model::SoilLayer* InputLayer(const AxialContext& ctx, int layer) {
  const auto& layers = ctx.run.model.soil_layers;
  // Layer numbers are 1-based; 0 or a number past the end gives null, and callers then leave out
  // the line or return empty text.
  if (layer < 1 || layer > static_cast<int>(layers.size())) return nullptr;
  return &layers[layer - 1];
}

}  // namespace

std::string Upper(double value) {
  std::string s = text::NumberText(value);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

std::string Computed(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6G", value);
  return buf;
}

std::string PropertyLead(const AxialContext& ctx) {
  const model::ProjectModel& m = ctx.run.model;
  const std::string name = "PILE PROPERTY " + std::to_string(ctx.property);
  // A property number outside the model has no record to take a line from, so only the bare name
  // is returned.
  if (ctx.property < 1 || ctx.property > static_cast<int32_t>(m.properties.size())) return name;
  const int32_t line = m.properties[ctx.property - 1].input_line;
  if (line <= 0 && m.input_file.empty()) return name;
  return model::InputLocation(m, line) + ": " + name;
}

int LayerAt(const AxialSoil& soil, double x) {
  const int n = soil.LayerCount();
  for (int layer = 1; layer <= n; ++layer) {
    // The first layer whose bottom lies strictly below x wins, so a depth exactly on a boundary
    // belongs to the lower layer. A depth below every bottom gives the last layer, and n = 0 gives
    // 0.
    if (soil.LayerBottom(layer) > x) return layer;
  }
  return n;
}

std::string LayerText(const AxialContext& ctx, int layer) {
  const model::SoilLayer* l = InputLayer(ctx, layer);
  return "SOIL LAYER " + std::to_string(layer) + (l != nullptr ? LineOf(l->input_line) : "");
}

std::string LayerValuesText(const AxialContext& ctx, int layer, int value, const char* name) {
  const model::SoilLayer* l = InputLayer(ctx, layer);
  if (l == nullptr) return "";
  std::string text = std::string(name) + " " + Upper(l->rows[0][value]) + " AT ITS TOP" +
                     LineOf(l->row_lines[0]) + " AND " + Upper(l->rows[1][value]) +
                     " AT ITS BOTTOM" + LineOf(l->row_lines[1]);
  const std::string counts = "NR = " + std::to_string(l->rows_given) +
                             (l->count_line > 0 ? ", LINE " + std::to_string(l->count_line) : "");
  // The note depends on how much the input gave: no rows, only the top row, or rows shorter than
  // the asked value index. For example, values_given 9 and value 9 give the third note.
  if (l->rows_given < 1) {
    text += "; THE LAYER GIVES NO ROWS OF VALUES (" + counts + "), SO ALL ITS VALUES ARE 0";
  } else if (l->rows_given < 2) {
    text +=
        "; THE LAYER GIVES ONLY ITS TOP ROW (" + counts + "), SO ITS VALUES AT THE BOTTOM ARE 0";
  } else if (value >= l->values_given) {
    text += "; ITS ROWS GIVE ONLY " + std::to_string(l->values_given) + " VALUES (NV, LINE " +
            std::to_string(l->count_line) + "), SO THIS ONE IS 0";
  }
  return text;
}

void StopGeneration(AxialContext& ctx, int32_t status, const std::string& what) {
  ctx.run.Fatal(status, PropertyLead(ctx) + ": " + what);
}

}  // namespace korva::axial
