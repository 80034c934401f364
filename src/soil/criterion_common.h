#pragma once
// Pieces shared by the sand, silt and rock criteria: the input checks that stop a criterion with
// its warning, and the layer resistance sums that carry a node's ultimate resistance over the
// pile length it stands for.

#include <cstdint>
#include <string>
#include <string_view>

#include "soil/criterion_protocol.h"

namespace korva::soil {

// Where in the input data file the soil data of layer `layer` stand: "model.dat, line 57" (the row
// at the top of the layer), with " and line 58" for its bottom row.
std::string SoilLayerRecord(const CriterionEnv& env, int32_t layer);
// The pile being treated with its record: "PILE GROUP 2 (line 38)".
std::string PileGroupRecord(const CriterionEnv& env);
// Where the width at a node comes from: the cap record (the cap-level curve), or the cross section
// of the pile's section at X, e.g. "cross section 1 (line 50)".
std::string WidthRecord(const CriterionEnv& env, const NodeSite& site);

// Writes `layout` (a warning about the soil data) to the output report and the runtime file,
// names the pile, the layer and X on the standard error stream with `what`, and returns `status`
// so that the criterion can end with it.
int32_t StopCriterion(CriterionEnv& env, const NodeSite& site, std::string_view layout,
                      const char* what, int32_t status);

// The curves scale their deflections by the width at the node: a pile (or cap) width that is not
// positive leaves no curve. Writes a warning naming the layer and X and returns
// kStatusPyWidthUndefined, or 0 when the width is positive.
int32_t CheckWidth(CriterionEnv& env, const NodeSite& site);

// Pile length between the last node of the layer and the layer's bottom, over which the last
// node's ultimate resistance is also counted; 0 at the other nodes.
double LayerTail(const CriterionEnv& env, const NodeSite& site);

// The trapezoid of the ultimate resistance between a node and the node evaluated before it in
// the layer. The first node of a layer starts the sum; when the layer's first nodes lie above
// the ground line, the first node below it pairs its resistance with none above.
class ResistanceTrapezoid {
 public:
  // 0.5 (pu + pu of the previous node) h at a node after the first of the layer, else 0.
  double Increment(const NodeSite& site, double pu);

 private:
  double previous_ = 0.0;
};

}  // namespace korva::soil
