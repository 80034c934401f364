/*
 * Reads the numeric plate model file into a PlateModel. The constructor loads the whole file into
 * memory, counts its lines and hands the text to a free-format reader. ReadHeader has to run
 * before ReadSections, because ReadSections sizes and bounds every section from the control counts
 * that ReadHeader fills in. Every read failure and every out-of-range number stops with the plate
 * file error status. RemainingLines then returns whatever follows the last line the reader
 * consumed.
 */
#include "plate/plate_model_reader.h"

#include <fstream>
#include <sstream>

#include "plate/plate_stop.h"
#include "run/status.h"

namespace korva::plate {

namespace {

// All three fields carry the plate file error, so whichever read failure the free-format reader
// meets stops the run with that one status.
constexpr text::ReadStatus kPlateFileStatus{run::kStatusPlateFileError, run::kStatusPlateFileError,
                                            run::kStatusPlateFileError};

// Binary mode keeps any CR before a line end in the content; RemainingLines strips it itself.
std::string ReadContent(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw PlateStop(run::kStatusPlateFileError, "cannot read the numeric plate model file " + path);
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts line ends, plus one for a last line without one: "a\nb" and "a\nb\n" both give 2, and ""
// gives 0.
int CountLines(const std::string& content) {
  int n = 0;
  for (char c : content) n += c == '\n' ? 1 : 0;
  if (!content.empty() && content.back() != '\n') ++n;
  return n;
}

}  // namespace

// Members are initialised in declaration order (path_, content_, line_count_, in_), so content_ is
// filled before line_count_ and in_ read it. Reordering the fields in the header would hand them
// an empty string.
PlateModelReader::PlateModelReader(const std::string& path)
    : path_(path),
      content_(ReadContent(path)),
      line_count_(CountLines(content_)),
      in_(path, content_, kPlateFileStatus) {}

void PlateModelReader::ReadHeader(PlateModel& model) {
  model.title = in_.ReadTextLine("the title line", 80);
  PlateControl& c = model.control;
  // Same order as ControlValues writes. The names only label error messages.
  in_.ReadRecord(
      {text::Int(c.npoin, "NPOIN"), text::Int(c.nelem, "NELEM"), text::Int(c.nmats, "NMATS"),
       text::Int(c.nnode, "NNODE"), text::Int(c.ngaus, "NGAUS"), text::Int(c.nvfix, "NVFIX"),
       text::Int(c.nnlod, "NNLOD"), text::Int(c.nnsti, "NNSTI"), text::Int(c.ndlod, "NDLOD"),
       text::Int(c.ndsti, "NDSTI"), text::Int(c.nclod, "NCLOD"), text::Int(c.ncsti, "NCSTI"),
       text::Int(c.nedge_loads, "the number of edge loads"),
       text::Int(c.nedge_stiffnesses, "the number of edge stiffnesses"),
       text::Int(c.nctsti, "NCTSTI"), text::Int(c.pile_springs, "the pile-spring switch")});
  LoadStepping& s = model.stepping;
  // The stepping record mixes types: four reals, the integer MAXITER, then the tolerance.
  in_.ReadRecord({text::Real(s.dt, "DT"), text::Real(s.tini, "TINI"), text::Real(s.tend, "TEND"),
                  text::Real(s.dtmin, "DTMIN"), text::Int(s.maxiter, "MAXITER"),
                  text::Real(s.tolerance, "the tolerance")});
}

void PlateModelReader::ReadSections(PlateModel& model) {
  const PlateControl& c = model.control;
  // Builds the range message, e.g. element 7 with NELEM 5 gives "expected an element number from 1
  // to 5, found 7".
  auto out_of_range = [this](const std::string& what, int32_t value, int32_t last) {
    in_.Fail(run::kStatusPlateFileError, "expected " + what + " from 1 to " + std::to_string(last) +
                                             ", found " + std::to_string(value));
  };

  // Elements are stored by their own number, not by read order, so records may come in any order.
  // A repeated number overwrites the earlier record, and a number never given keeps a default
  // PlateElement.
  model.elements.assign(static_cast<size_t>(c.nelem), PlateElement{});
  for (int32_t k = 0; k < c.nelem; ++k) {
    PlateElement e;
    std::vector<text::Item> items{text::Int(e.number, "the element number"),
                                  text::Int(e.attribute, "the element attribute"),
                                  text::Int(e.material, "the element's material number")};
    // The items refer to e.nodes, so ReadRecord fills the eight node numbers in place.
    for (int32_t& node : e.nodes) items.push_back(text::Int(node, "a node number of the element"));
    in_.ReadRecord(items);
    // Checked before indexing, so e.number - 1 always lies inside the vector sized to NELEM.
    if (e.number < 1 || e.number > c.nelem) out_of_range("an element number", e.number, c.nelem);
    model.elements[static_cast<size_t>(e.number - 1)] = e;
  }

  model.nodes.assign(static_cast<size_t>(c.npoin), PlateNode{});
  // Nodes are not counted: reading stops at the record numbered NPOIN. With NPOIN 4 and records 1,
  // 3, 4, reading ends after 4 and node 2 keeps zeros. If a record numbered NPOIN never comes,
  // reading runs on into the later sections.
  for (;;) {
    PlateNode n;
    in_.ReadRecord({text::Int(n.number, "the node number"),
                    text::Int(n.attribute, "the node attribute"),
                    text::Real(n.x, "the X coordinate of the node"),
                    text::Real(n.y, "the Y coordinate of the node"),
                    text::Real(n.z, "the Z coordinate of the node")});
    if (n.number < 1 || n.number > c.npoin) out_of_range("a node number", n.number, c.npoin);
    model.nodes[static_cast<size_t>(n.number - 1)] = n;
    if (n.number == c.npoin) break;
  }

  // Restraints keep file order, and their node numbers are not range-checked.
  model.restraints.clear();
  for (int32_t k = 0; k < c.nvfix; ++k) {
    PlateRestraint r;
    std::vector<text::Item> items{text::Int(r.node, "the restrained node number"),
                                  text::Int(r.code, "the restraint code")};
    for (double& v : r.values) items.push_back(text::Real(v, "a prescribed value"));
    in_.ReadRecord(items);
    model.restraints.push_back(r);
  }

  // Materials, like elements, are stored by their number in 1..NMATS.
  model.materials.assign(static_cast<size_t>(c.nmats), PlateMaterial{});
  for (int32_t k = 0; k < c.nmats; ++k) {
    PlateMaterial m;
    in_.ReadRecord({text::Int(m.number, "the material number"),
                    text::Real(m.modulus, "the modulus of elasticity"),
                    text::Real(m.poisson, "Poisson's ratio"),
                    text::Real(m.thickness, "the plate thickness")});
    if (m.number < 1 || m.number > c.nmats) out_of_range("a material number", m.number, c.nmats);
    model.materials[static_cast<size_t>(m.number - 1)] = m;
  }

  // Appends records in file order rather than by number, after checking each number against
  // `last`: NPOIN for nodal records, NELEM for distributed ones.
  auto read_items = [&](int32_t count, std::vector<ItemValues>& list, const char* what,
                        int32_t last) {
    list.clear();
    for (int32_t k = 0; k < count; ++k) {
      ItemValues v;
      std::vector<text::Item> items{text::Int(v.item, what)};
      for (double& x : v.values) items.push_back(text::Real(x, "a load or stiffness value"));
      in_.ReadRecord(items);
      if (v.item < 1 || v.item > last) out_of_range(what, v.item, last);
      list.push_back(v);
    }
  };
  // Concentrated records are located by coordinates, so no number is checked.
  auto read_points = [&](int32_t count, std::vector<PointValues>& list) {
    list.clear();
    for (int32_t k = 0; k < count; ++k) {
      PointValues p;
      std::vector<text::Item> items{text::Real(p.point[0], "the X coordinate of the point"),
                                    text::Real(p.point[1], "the Y coordinate of the point"),
                                    text::Real(p.point[2], "the Z coordinate of the point")};
      for (double& x : p.values) items.push_back(text::Real(x, "a load or stiffness value"));
      in_.ReadRecord(items);
      list.push_back(p);
    }
  };
  // This order matches NumericModelText. A count of zero reads nothing and leaves the list empty.
  read_items(c.nnlod, model.nodal_loads, "the node number of a nodal load", c.npoin);
  read_items(c.nnsti, model.nodal_stiffnesses, "the node number of a nodal stiffness", c.npoin);
  read_items(c.ndlod, model.distributed_loads, "the element number of a distributed load", c.nelem);
  read_items(c.ndsti, model.distributed_stiffnesses,
             "the element number of a distributed stiffness", c.nelem);
  read_points(c.nclod, model.concentrated_loads);
  read_points(c.ncsti, model.concentrated_stiffnesses);

  model.piles.clear();
  for (int32_t k = 0; k < c.nctsti; ++k) {
    PilePoint p;
    std::vector<text::Item> items{text::Real(p.head[0], "the X coordinate of the pile head"),
                                  text::Real(p.head[1], "the Y coordinate of the pile head"),
                                  text::Real(p.head[2], "the Z coordinate of the pile head")};
    for (double& x : p.marks) items.push_back(text::Real(x, "a pile record value"));
    in_.ReadRecord(items);
    model.piles.push_back(p);
  }
}

std::vector<std::string> PlateModelReader::RemainingLines() const {
  std::vector<std::string> lines;
  std::istringstream s(content_);
  std::string line;
  int number = 0;
  while (std::getline(s, line)) {
    if (++number <= in_.LineNumber()) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace korva::plate
