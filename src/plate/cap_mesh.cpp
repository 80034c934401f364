/*
 * Lays out the nodes and 8-node elements of the flexible cap's plate mesh. Nodes are generated row
 * by row from the top, main and middle rows alternating. Each element then takes its eight nodes
 * by arithmetic on the first node numbers of its main row, its middle row and the next main row.
 */
#include "plate/cap_mesh.h"

namespace korva::plate {

int32_t CapMeshNodeCount(int32_t m, int32_t n) { return (2 * m + 1) * (n + 1) + (m + 1) * n; }

void BuildCapMesh(const CapPlan& plan, PlateModel& model) {
  const int32_t m = plan.elements_y;
  const int32_t n = plan.elements_z;
  model.nodes.clear();
  model.elements.clear();
  model.nodes.reserve(static_cast<size_t>(CapMeshNodeCount(m, n)));

  const double y_start = plan.centre_y - 0.5 * plan.length;
  const double z_step = plan.width / (2.0 * n);
  double z = 0.5 * plan.width - plan.centre_z;
  auto add_row = [&](int32_t count, double y_step) {
    for (int32_t k = 0; k < count; ++k) {
      PlateNode node;
      node.number = static_cast<int32_t>(model.nodes.size()) + 1;
      node.attribute = node.number;
      node.x = 0.0;
      node.y = y_start + k * y_step;
      node.z = z;
      model.nodes.push_back(node);
    }
    // Every row, main or middle, moves Z down by W/(2n), so main rows lie W/n apart.
    z -= z_step;
  };
  for (int32_t j = 1; j <= n + 1; ++j) {
    add_row(2 * m + 1, plan.length / (2.0 * m));
    if (j <= n) add_row(m + 1, plan.length / m);
  }

  for (int32_t j = 1; j <= n; ++j) {
    // A main row and its middle row hold 3m+2 nodes together; for m = 1, main row 2 starts at node
    // 6.
    const int32_t row = (j - 1) * (3 * m + 2) + 1;  // Rj
    const int32_t middle = row + 2 * m + 1;         // Mj
    const int32_t next_row = j * (3 * m + 2) + 1;   // R(j+1)
    for (int32_t i = 1; i <= m; ++i) {
      PlateElement e;
      e.number = (j - 1) * m + i;
      e.attribute = e.number;
      e.material = 1;
      const int32_t c1 = row + 2 * (i - 1);
      const int32_t c4 = next_row + 2 * (i - 1);
      e.nodes = {c1, c1 + 2, c4 + 2, c4, c1 + 1, middle + i, c4 + 1, middle + i - 1};
      model.elements.push_back(e);
    }
  }
  model.control.npoin = static_cast<int32_t>(model.nodes.size());
  model.control.nelem = static_cast<int32_t>(model.elements.size());
}

}  // namespace korva::plate
