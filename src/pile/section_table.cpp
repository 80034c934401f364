/*
 * Builds the run's table of pile sections from the model and answers lookups of section values at
 * a distance below a pile head. PrepareSectionStiffness must run before any lookup: it fills the
 * SectionTable held in the run's state, copying each section's cross-section dimensions and
 * properties and deriving the rigidities. Every lookup goes through SectionAt, which finds the
 * section with SectionIndexAt and maps the sentinel index onto the last section. The per-value
 * functions then return 0 when the property number is out of range or the property has no
 * sections.
 */
#include "pile/section_table.h"

#include <string>

#include "run/run.h"

namespace korva::pile {

void PrepareSectionStiffness(run::Run& run) {
  const model::ProjectModel& m = run.model;
  SectionTable& table = run.State<SectionTable>();
  // Cleared first so that a second preparation rebuilds the table instead of appending to it.
  table.properties.clear();
  table.properties.reserve(m.properties.size());
  for (std::size_t p = 0; p < m.properties.size(); ++p) {
    const model::PileProperty& prop = m.properties[p];
    PropertySections ps;
    ps.length = prop.length;
    ps.e = prop.e;
    ps.sections.reserve(prop.sections.size());
    for (std::size_t s = 0; s < prop.sections.size(); ++s) {
      const model::PileSection& in = prop.sections[s];
      // Cross-section numbers are 1-based; the indexing of m.cross_sections below relies on this
      // range check.
      if (in.cross_section < 1 ||
          in.cross_section > static_cast<int32_t>(m.cross_sections.size())) {
        run.Fatal(run::kStatusInputReference,
                  "PILE PROPERTY " + std::to_string(p + 1) + ", SECTION " + std::to_string(s + 1) +
                      ": CROSS SECTION " + std::to_string(in.cross_section) +
                      " IS NOT GIVEN (THE INPUT HAS " + std::to_string(m.cross_sections.size()) +
                      " CROSS SECTIONS)");
      }
      const model::CrossSection& cs = m.cross_sections[in.cross_section - 1];
      SectionData d;
      d.from = in.from;
      d.to = in.to;
      d.cross_section = in.cross_section;
      d.nlei_y = in.nlei_y;
      d.nlei_z = in.nlei_z;
      // Only dimension kDiameter is taken as the width; no other dimension of the cross section is
      // read here.
      d.width = cs.dimensions[model::kDiameter];
      d.area = cs.properties[model::kArea];
      d.iz = cs.properties[model::kIz];
      d.iy = cs.properties[model::kIy];
      d.gj = cs.properties[model::kGJ];
      d.mn = cs.properties[model::kMn];
      d.vn = cs.properties[model::kVn];
      const double w4 = d.width * d.width * d.width * d.width;
      // Replaced before the rigidities are formed, so EIz and EIy are computed from the
      // substituted values.
      if (d.iz < kTinySecondMoment) d.iz = kSolidSecondMomentFactor * w4;
      if (d.iy < kTinySecondMoment) d.iy = kSolidSecondMomentFactor * w4;
      // Both rigidities use the property's single modulus E.
      d.eiz = prop.e * d.iz;
      d.eiy = prop.e * d.iy;
      ps.sections.push_back(d);
    }
    table.properties.push_back(std::move(ps));
  }
}

// Each step moves on to the next section while d is at or past that section's FROM, with the
// sentinel as the FROM after the last one. Example: FROMs 0, 10 and 20 with length 30 (sentinel
// 36) give index 1 for d = 15, 0 for d = -2, and 3, the sentinel, for d = 40. A property without
// sections gives 0, which equals sections.size().
std::size_t SectionIndexAt(const PropertySections& p, double d) {
  const std::size_t nsec = p.sections.size();
  const double sentinel_from = kSentinelLengthFactor * p.length;
  // The last section whose FROM is not above d; the first section for any d above FROM(2).
  std::size_t i = 0;
  while (i < nsec) {
    const double next_from = (i + 1 < nsec) ? p.sections[i + 1].from : sentinel_from;
    if (d < next_from) break;
    ++i;
  }
  return i;
}

const SectionData* SectionAt(const PropertySections& p, double d) {
  if (p.sections.empty()) return nullptr;
  std::size_t i = SectionIndexAt(p, d);
  // Beyond 1.2 times the length the sentinel answers with the last section's values.
  if (i >= p.sections.size()) i = p.sections.size() - 1;
  return &p.sections[i];
}

namespace {

// Property numbers are 1-based; a number out of range gives nullptr, which each lookup turns into
// 0.
const SectionData* Lookup(const SectionTable& t, int32_t property, double d) {
  if (property < 1 || property > static_cast<int32_t>(t.properties.size())) return nullptr;
  return SectionAt(t.properties[property - 1], d);
}

}  // namespace

double SectionWidthAt(const SectionTable& t, int32_t property, double d) {
  const SectionData* s = Lookup(t, property, d);
  if (s == nullptr) return 0.0;
  // Lookup returned a section, so the property exists and has at least one section for back() to
  // read.
  if (s->width < kTinyWidth) return t.properties[property - 1].sections.back().width;
  return s->width;
}

double SectionEIzAt(const SectionTable& t, int32_t property, double d) {
  const SectionData* s = Lookup(t, property, d);
  return s ? s->eiz : 0.0;
}
double SectionEIyAt(const SectionTable& t, int32_t property, double d) {
  const SectionData* s = Lookup(t, property, d);
  return s ? s->eiy : 0.0;
}
double SectionIzAt(const SectionTable& t, int32_t property, double d) {
  const SectionData* s = Lookup(t, property, d);
  return s ? s->iz : 0.0;
}
double SectionIyAt(const SectionTable& t, int32_t property, double d) {
  const SectionData* s = Lookup(t, property, d);
  return s ? s->iy : 0.0;
}
double SectionAreaAt(const SectionTable& t, int32_t property, double d) {
  const SectionData* s = Lookup(t, property, d);
  return s ? s->area : 0.0;
}
double SectionGJAt(const SectionTable& t, int32_t property, double d) {
  const SectionData* s = Lookup(t, property, d);
  return s ? s->gj : 0.0;
}
double SectionMnAt(const SectionTable& t, int32_t property, double d) {
  const SectionData* s = Lookup(t, property, d);
  return s ? s->mn : 0.0;
}
double SectionVnAt(const SectionTable& t, int32_t property, double d) {
  const SectionData* s = Lookup(t, property, d);
  return s ? s->vn : 0.0;
}
// Returns 0, meaning no moment-curvature set, when the lookup finds no section.
int32_t SectionNleiYAt(const SectionTable& t, int32_t property, double d) {
  const SectionData* s = Lookup(t, property, d);
  return s ? s->nlei_y : 0;
}
int32_t SectionNleiZAt(const SectionTable& t, int32_t property, double d) {
  const SectionData* s = Lookup(t, property, d);
  return s ? s->nlei_z : 0;
}

}  // namespace korva::pile
