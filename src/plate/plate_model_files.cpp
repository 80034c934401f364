#include "plate/plate_model_files.h"

#include <array>
#include <vector>

#include "plate/plate_stop.h"
#include "run/status.h"
#include "text/format.h"
#include "text/text_out.h"

namespace korva::plate {

namespace {

std::array<int32_t, 16> ControlValues(const PlateControl& c) {
  return {c.npoin,  c.nelem,       c.nmats, c.nnode, c.ngaus, c.nvfix,       c.nnlod,
          c.nnsti,  c.ndlod,       c.ndsti, c.nclod, c.ncsti, c.nedge_loads, c.nedge_stiffnesses,
          c.nctsti, c.pile_springs};
}

std::string SteppingRecord(const LoadStepping& s) {
  return text::Format("(4F10.4,I10,E13.5)", s.dt, s.tini, s.tend, s.dtmin, s.maxiter, s.tolerance);
}

void AppendItems(std::string& out, const std::vector<ItemValues>& items) {
  const text::Layout layout("(I8,6E24.16)");
  for (const ItemValues& v : items) out += text::Format(layout, v.item, v.values);
}

void AppendPoints(std::string& out, const std::vector<PointValues>& points, const char* layout) {
  for (const PointValues& p : points) out += text::Format(layout, p.point, p.values);
}

void AppendPiles(std::string& out, const std::vector<PilePoint>& piles, const char* layout) {
  for (const PilePoint& p : piles) out += text::Format(layout, p.head, p.marks);
}

void WriteFile(const std::string& path, const std::string& content, const char* what) {
  text::TextOut file;
  bool ok = file.Open(path);
  if (ok) {
    file.Put(content);
    ok = file.Close();
  }
  if (!ok) {
    throw PlateStop(run::kStatusPlateFileError,
                    std::string("cannot write the ") + what + " " + path);
  }
}

}  // namespace

std::string NumericModelText(const PlateModel& model) {
  std::string out = text::Format("(1X,A)", model.title);
  out += text::Format("(20I8)", ControlValues(model.control));
  out += SteppingRecord(model.stepping);
  const text::Layout element_layout("(20I8)");
  for (const PlateElement& e : model.elements) {
    out += text::Format(element_layout, e.number, e.attribute, e.material, e.nodes);
  }
  const text::Layout node_layout("(2I8,3F12.4)");
  for (const PlateNode& n : model.nodes) {
    out += text::Format(node_layout, n.number, n.attribute, n.x, n.y, n.z);
  }
  for (const PlateRestraint& r : model.restraints) {
    out += text::Format("(2I8,6E24.16)", r.node, r.code, r.values);
  }
  for (const PlateMaterial& m : model.materials) {
    out += text::Format("(I8,3E13.5)", m.number, m.modulus, m.poisson, m.thickness);
  }
  AppendItems(out, model.nodal_loads);
  AppendItems(out, model.nodal_stiffnesses);
  AppendItems(out, model.distributed_loads);
  AppendItems(out, model.distributed_stiffnesses);
  AppendPoints(out, model.concentrated_loads, "(10E13.5)");
  AppendPoints(out, model.concentrated_stiffnesses, "(10E13.5)");
  AppendPiles(out, model.piles, "(10E13.5)");
  return out;
}

std::string KeywordModelText(const PlateModel& model) {
  auto key = [](const char* word) { return text::Format("(1X,A)", word); };
  std::string out = key("KORVA5_FC") + key("TITLE") + text::Format("(1X,A)", model.title);
  out += key("ELEMENT_DATA") + key("QUAD8  REDUCED_INTEGRATION");
  const text::Layout element_layout("('*',20I8)");
  for (const PlateElement& e : model.elements) {
    out += text::Format(element_layout, e.number, e.material, e.nodes);
  }
  out += key("END_ELEMENT_DATA") + key("NODE_DATA");
  const text::Layout node_layout("('*',I8,3F12.4)");
  for (const PlateNode& n : model.nodes) out += text::Format(node_layout, n.number, n.x, n.y, n.z);
  out += key("END_NODE_DATA") + key("MATERIAL_DATA");
  for (const PlateMaterial& m : model.materials) {
    out += text::Format("('*','    ALL',3E13.5)", m.modulus, m.poisson, m.thickness);
  }
  out += key("END_MATERIAL_DATA") + key("CONCENTRATED_LOAD_DATA");
  AppendPoints(out, model.concentrated_loads, "('*',10E13.5)");
  out += key("END_CONCENTRATED_LOAD_DATA") + key("TOTAL_CONCENTRATED_STIFFNESS_DATA");
  AppendPiles(out, model.piles, "('*',10E13.5)");
  out += key("END_TOTAL_CONCENTRATED_STIFFNESS_DATA") + key("TIME_STEPPING_DATA");
  out += SteppingRecord(model.stepping);
  out += key("END_TIME_STEPPING_DATA") + key("END_DATA");
  return out;
}

void WritePlateModel(const PlateModel& model, const std::string& numeric_path,
                     const std::string& keyword_path) {
  WriteFile(numeric_path, NumericModelText(model), "numeric plate model file");
  WriteFile(keyword_path, KeywordModelText(model), "keyword plate model file");
}

}  // namespace korva::plate
