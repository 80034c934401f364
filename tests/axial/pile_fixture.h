#pragma once
// A run with a hand-made soil profile and the pile records that the axial curve generators
// read: cross sections, pile properties and pile rows.

#include <string>
#include <vector>

#include "fake_soil.h"
#include "run/run.h"

namespace korva::axial::fake {

struct PileFixture {
  explicit PileFixture(std::vector<FakeLayer> layers, int units_code = 1)
      : soil(std::move(layers)) {
    run.model.control.units_code = units_code;
  }

  // Returns the cross-section number.
  int32_t AddCrossSection(double diameter, double area, double gj = 1e12) {
    model::CrossSection c;
    c.dimensions[model::kDiameter] = diameter;
    c.properties[model::kArea] = area;
    c.properties[model::kGJ] = gj;
    run.model.cross_sections.push_back(c);
    return static_cast<int32_t>(run.model.cross_sections.size());
  }

  struct Section {
    double to;
    int32_t cross_section;
  };
  // Returns the property number.
  int32_t AddProperty(int32_t pile_type, double length, double e, int32_t increments,
                      std::vector<Section> sections) {
    model::PileProperty p;
    p.pile_type = pile_type;
    p.length = length;
    p.e = e;
    p.increments = increments;
    double from = 0.0;
    for (const Section& s : sections) {
      p.sections.push_back({from, s.to, s.cross_section, 0, 0});
      from = s.to;
    }
    run.model.properties.push_back(p);
    return static_cast<int32_t>(run.model.properties.size());
  }

  void AddPileRow(int32_t property, double head_x, int32_t ls_curve = 0, int32_t tr_curve = 0) {
    model::PileGroup g;
    g.property = property;
    g.cor_x = head_x;
    g.ls_curve = ls_curve;
    g.tr_curve = tr_curve;
    run.model.pile_groups.push_back(g);
  }

  run::Run run;
  FakeSoil soil;
};

}  // namespace korva::axial::fake
