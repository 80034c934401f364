/*
 * Implements the two plate model checks. ControlDiagnosis tests twelve control conditions and
 * returns the numbers of those that hold. DiagnoseElements counts conditions 13 to 24 over nodes,
 * elements and restraints, lists the nodes no element uses, and follows the element order to find
 * the widest front.
 */
#include "plate/plate_diagnosis.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace korva::plate {

namespace {

bool Outside(int32_t v, int32_t low, int32_t high) { return v < low || v > high; }

}  // namespace

std::vector<int32_t> ControlDiagnosis(const PlateControl& c, const FixedSizes& f) {
  // Entry k is condition k + 1. The product is taken in 64 bits: 4-node elements with NELEM 10
  // give 40 slots, fewer than NPOIN 50, so condition 2 holds.
  const bool holds[12] = {
      c.npoin < 1,
      int64_t{c.nnode} * c.nelem < c.npoin,
      c.nvfix < 0 || c.nvfix > c.npoin,
      f.ncase < 1,
      Outside(f.ntype, 0, 2),
      Outside(c.nnode, 3, 9),
      Outside(f.ndofn, 2, 6),
      c.nmats < 1 || c.nmats > c.nelem,
      Outside(f.nprop, 3, 5),
      Outside(c.ngaus, 1, 3),
      Outside(f.ndime, 1, 3),
      Outside(f.nstre, 2, 8),
  };
  std::vector<int32_t> errors;
  for (int32_t k = 0; k < 12; ++k) {
    if (holds[k]) errors.push_back(k + 1);
  }
  return errors;
}

ElementDiagnosis DiagnoseElements(const PlateModel& model) {
  const PlateControl& c = model.control;
  const size_t npoin = model.nodes.size();
  ElementDiagnosis d;
  // Indexed directly by error number; only 13 to 24 are reported at the end.
  int32_t counts[25] = {};

  // 13: nodes on one spot, found among neighbours in coordinate order.
  std::vector<size_t> order(npoin);
  std::iota(order.begin(), order.end(), size_t{0});
  auto key = [&model](size_t i) {
    return std::make_pair(PlateX(model.nodes[i]), PlateY(model.nodes[i]));
  };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
  // After sorting, equal coordinates sit next to each other, so three nodes on one spot count as
  // two pairs.
  for (size_t k = 1; k < order.size(); ++k) {
    if (key(order[k]) == key(order[k - 1])) ++counts[13];
  }

  // Indexed by 1-based node number: the first and last element index that uses each node, or -1
  // while none does.
  std::vector<int32_t> first(npoin + 1, -1), last(npoin + 1, -1);
  for (size_t e = 0; e < model.elements.size(); ++e) {
    const PlateElement& el = model.elements[e];
    if (el.material < 1 || el.material > c.nmats) ++counts[14];
    for (size_t a = 0; a < el.nodes.size(); ++a) {
      const int32_t node = el.nodes[a];
      if (node == 0) {
        ++counts[15];
        continue;
      }
      if (node < 0 || node > static_cast<int32_t>(npoin)) {
        ++counts[16];
        continue;
      }
      // Each earlier equal entry counts once, so a node listed three times in one element adds 1 +
      // 2 = 3.
      for (size_t b = 0; b < a; ++b) {
        if (el.nodes[b] == node) ++counts[17];
      }
      if (first[static_cast<size_t>(node)] < 0) first[static_cast<size_t>(node)] = int32_t(e);
      last[static_cast<size_t>(node)] = static_cast<int32_t>(e);
    }
  }

  std::set<int32_t> restrained;
  for (const PlateRestraint& r : model.restraints) {
    if (r.node < 1 || r.node > static_cast<int32_t>(npoin)) ++counts[22];
    if (r.code == 0) ++counts[23];
    if (!restrained.insert(r.node).second) ++counts[24];
  }

  for (size_t n = 1; n <= npoin; ++n) {
    if (first[n] >= 0) continue;
    ++counts[18];
    d.unused_nodes.push_back(static_cast<int32_t>(n));
    const PlateNode& node = model.nodes[n - 1];
    if (std::fabs(PlateX(node)) + std::fabs(PlateY(node)) > 1.0e-30) ++counts[19];
    if (restrained.count(static_cast<int32_t>(n)) > 0) ++counts[20];
  }

  // The front: nodes enter with their first element and leave after their last.
  int32_t front_nodes = 0;
  // Nodes enter before the width is measured and leave after it. For two quads sharing an edge, 4
  // nodes give 24, two leave, two new ones enter, and the width is again 24.
  for (size_t e = 0; e < model.elements.size(); ++e) {
    const PlateElement& el = model.elements[e];
    std::set<int32_t> seen;
    for (int32_t node : el.nodes) {
      if (node < 1 || node > static_cast<int32_t>(npoin) || !seen.insert(node).second) continue;
      if (first[static_cast<size_t>(node)] == static_cast<int32_t>(e)) ++front_nodes;
    }
    d.max_front = std::max(d.max_front, front_nodes * kDofsPerNode);
    for (int32_t node : seen) {
      if (last[static_cast<size_t>(node)] == static_cast<int32_t>(e)) --front_nodes;
    }
  }

  for (int32_t k = 13; k <= 24; ++k) {
    if (counts[k] > 0) d.errors.emplace_back(k, counts[k]);
  }
  return d;
}

}  // namespace korva::plate
