#pragma once
// The sections of every pile property, prepared once per run, and the lookups that find the
// section at a point of a pile: its width (the pile width the p-y criteria use), second moments of
// area, area, flexural rigidities, nominal capacities and moment-curvature set numbers.
//
// A property is a list of sections along the pile, each starting at its FROM (distance below the
// pile head) and reaching to the next section's FROM; the TO values play no part. A point above
// the FROM of section 2 belongs to section 1 (even above the FROM of section 1), and a sentinel
// section after the last one begins at 1.2 times the pile length: a point that far below the head
// (a printed p-y curve requested below the tip) takes the values of the last section.
//
// Usage:
//   PrepareSectionStiffness(run);                    // once, in analysis preparation
//   const auto& sections = run.State<pile::SectionTable>();
//   double b = SectionWidthAt(sections, property, x - head_x);

#include <cstdint>
#include <vector>

namespace korva::run {
class Run;
}

namespace korva::pile {

// Working data of one section, derived from its cross section and the property's modulus.
struct SectionData {
  double from = 0.0;   // distance from the pile head at which the section starts
  double to = 0.0;     // as read; not used by the lookups
  double width = 0.0;  // dimension 1 of the cross section (diameter or width)
  double area = 0.0;
  double iz = 0.0;  // second moment of area about local z (plane y)
  double iy = 0.0;  // second moment of area about local y (plane z)
  double gj = 0.0;
  double mn = 0.0;     // nominal moment capacity
  double vn = 0.0;     // nominal shear capacity
  double eiz = 0.0;    // E * Iz, flexural rigidity of plane y
  double eiy = 0.0;    // E * Iy, flexural rigidity of plane z
  int32_t nlei_y = 0;  // moment-curvature set of plane y ("SET NLEIy")
  int32_t nlei_z = 0;  // moment-curvature set of plane z ("SET NLEIz")
  int32_t cross_section = 0;
};

struct PropertySections {
  double length = 0.0;
  double e = 0.0;
  std::vector<SectionData> sections;  // element 0 is section 1
};

// The prepared sections of every property (element 0 is property 1).
struct SectionTable {
  std::vector<PropertySections> properties;
};

// A second moment of area below this is replaced by 0.0491 w^4 (w the section width).
inline constexpr double kTinySecondMoment = 1.0e-10;
inline constexpr double kSolidSecondMomentFactor = double(0.0491f);
// The sentinel section begins at this multiple of the pile length.
inline constexpr double kSentinelLengthFactor = double(1.2f);
// A section narrower than this takes the width of the last section.
inline constexpr double kTinyWidth = double(1.0e-5f);

// Builds the SectionTable of the run from the properties and cross sections of the model:
// width, area, Iz, Iy, GJ, Mn, Vn of each section's cross section, a tiny Iz or Iy replaced by
// 0.0491 w^4, then EIz = E Iz and EIy = E Iy. A section that names a cross section the input
// does not give stops the run with a clear message (status 113).
void PrepareSectionStiffness(run::Run& run);

// Index (0-based, into PropertySections::sections) of the section at distance d below the head;
// sections.size() stands for the sentinel beyond 1.2 times the length.
std::size_t SectionIndexAt(const PropertySections& p, double d);

// The section that serves a lookup at distance d: the real section, or for the sentinel a copy of
// the last section's values. Returns nullptr for a property without sections.
const SectionData* SectionAt(const PropertySections& p, double d);

// Lookups for property number `property` (1-based) at distance d = X - X(head) below the pile
// head. A property number that does not exist, or a property without sections, gives 0.
double SectionWidthAt(const SectionTable& t, int32_t property, double d);
double SectionEIzAt(const SectionTable& t, int32_t property, double d);
double SectionEIyAt(const SectionTable& t, int32_t property, double d);
double SectionIzAt(const SectionTable& t, int32_t property, double d);
double SectionIyAt(const SectionTable& t, int32_t property, double d);
double SectionAreaAt(const SectionTable& t, int32_t property, double d);
double SectionGJAt(const SectionTable& t, int32_t property, double d);
double SectionMnAt(const SectionTable& t, int32_t property, double d);
double SectionVnAt(const SectionTable& t, int32_t property, double d);
int32_t SectionNleiYAt(const SectionTable& t, int32_t property, double d);
int32_t SectionNleiZAt(const SectionTable& t, int32_t property, double d);

}  // namespace korva::pile
