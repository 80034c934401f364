/*
 * Reads one pile property into the stiffness tables, diameters and tip area that the curve
 * generators use. Whenever a value cannot carry a curve, it stops the run with a message that
 * names the property and the bad value. SectionText and CrossSectionText build the input-line
 * references that those messages quote. FindCurveUsers scans the pile rows to find which rows
 * share a property's generated curve. HeadCoordinateRow and HeadCoordinate take the head
 * coordinate from that scan, and HeadCoordinate can also warn when the sharing rows have heads at
 * different X.
 */
#include "axial/pile_axial_data.h"

#include <cmath>
#include <string>

#include "axial/axial_layouts.h"
#include "axial/axial_messages.h"
#include "model/project_model.h"
#include "run/run.h"

namespace korva::axial {
namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kHeadsDifferWarning =
    "(/,29X,'**** WARNING ****',/,5X,'PILE GROUPS',I5,' AND',I5,' SHARE THE GENERATED ',A,"
    "' CURVE',/,5X,'OF PILE PROPERTY',I3,', BUT THEIR HEADS ARE AT X =',1P,E12.4,' AND',"
    "E12.4,';',/,5X,'THE CURVE IS GENERATED FOR THE HEAD OF PILE GROUP',I5,'.')";

constexpr std::string_view kLayouts[] = {kHeadsDifferWarning};

// Coordinates of pile heads closer than this count as the same.
constexpr double kSameHeadTolerance = 1e-6;

const char* CurveName(CurveKind kind) {
  return kind == CurveKind::kLoadSettlement ? "LOAD-SETTLEMENT" : "TORQUE-ROTATION";
}

// A line of 0 or below adds nothing, so the message leaves out the line reference.
std::string OnLine(int32_t line) { return line > 0 ? " (LINE " + std::to_string(line) + ")" : ""; }

}  // namespace

text::LayoutSpan PileAxialDataLayouts() { return kLayouts; }

// Both curve kinds are named because both generators read this same property data.
void PropertyCannotCarryCurve(AxialContext& ctx, const std::string& what) {
  StopGeneration(ctx, run::kStatusPropertyCannotCarryCurve,
                 what + "; ITS LOAD-SETTLEMENT AND TORQUE-ROTATION CURVES CANNOT BE GENERATED.");
}

// Falls back to the bare 1-based section number when the property or section index is out of
// range, so a message can still be built from bad data.
std::string SectionText(const AxialContext& ctx, size_t section) {
  const model::ProjectModel& m = ctx.run.model;
  std::string text = "SECTION " + std::to_string(section + 1);
  if (ctx.property < 1 || ctx.property > static_cast<int32_t>(m.properties.size())) return text;
  const auto& sections = m.properties[ctx.property - 1].sections;
  if (section < sections.size()) text += OnLine(sections[section].input_line);
  return text;
}

// Returns an empty string for an out-of-range property or section. A cross-section number outside
// the input's list keeps its number but gets no line. Only "DIMENSIONS" quotes the dimension line;
// any other record text quotes the properties line.
std::string CrossSectionText(const AxialContext& ctx, size_t section, const char* record) {
  const model::ProjectModel& m = ctx.run.model;
  if (ctx.property < 1 || ctx.property > static_cast<int32_t>(m.properties.size())) return "";
  const auto& sections = m.properties[ctx.property - 1].sections;
  if (section >= sections.size()) return "";
  const int32_t c = sections[section].cross_section;
  std::string text = "CROSS SECTION " + std::to_string(c);
  if (c >= 1 && c <= static_cast<int32_t>(m.cross_sections.size())) {
    const model::CrossSection& x = m.cross_sections[c - 1];
    const int32_t line =
        std::string_view(record) == "DIMENSIONS" ? x.dimension_line : x.property_line;
    if (line > 0) text += ", " + std::string(record) + " ON LINE " + std::to_string(line);
  }
  return text;
}

PileAxialData ReadPileAxialData(AxialContext& ctx) {
  const model::ProjectModel& m = ctx.run.model;
  const int32_t p = ctx.property;
  // The property number is checked before it is used as an index into m.properties.
  if (p < 1 || p > static_cast<int32_t>(m.properties.size())) {
    ctx.run.Fatal(run::kStatusInputReference, "A GENERATED CURVE IS ASKED FOR PILE PROPERTY " +
                                                  std::to_string(p) + ", BUT THE INPUT GIVES " +
                                                  std::to_string(m.properties.size()) +
                                                  " PILE PROPERTIES.");
  }
  if (ctx.soil.LayerCount() < 1) PropertyCannotCarryCurve(ctx, "THE SOIL PROFILE HAS NO LAYERS");
  const model::PileProperty& prop = m.properties[p - 1];
  PileAxialData d;
  d.pile_type = prop.pile_type;
  d.length = prop.length;
  // Only types 1 and 2 have load-transfer curves.
  if (prop.pile_type != model::kDrivenPile && prop.pile_type != model::kDrilledShaft) {
    PropertyCannotCarryCurve(ctx, "THE PILE TYPE IS " + std::to_string(prop.pile_type) +
                                      OnLine(prop.data_line) +
                                      ", NEITHER 1 (DRIVEN PILE) NOR 2 (DRILLED SHAFT)");
  }
  // The negated test also stops on a NaN length, which a plain "<= 0" would let through.
  if (!(prop.length > 0.0)) {
    PropertyCannotCarryCurve(ctx, "THE PILE LENGTH IS " + Upper(prop.length) +
                                      OnLine(prop.data_line) + ", NOT POSITIVE");
  }
  if (prop.sections.empty()) PropertyCannotCarryCurve(ctx, "THE PROPERTY HAS NO SECTIONS");
  // The segment count is that of the first property, the same for every property.
  d.segments = m.properties.front().increments;
  // A count below 1 leaves no segments to integrate over.
  if (d.segments < 1) {
    PropertyCannotCarryCurve(ctx,
                             "THE NUMBER OF INCREMENTS OF PILE PROPERTY 1, WHICH SETS THE"
                             " LOAD-TRANSFER SEGMENTS, IS " +
                                 std::to_string(d.segments) +
                                 OnLine(m.properties.front().data_line));
  }
  // `top` carries the end of the previous section. For example, sections ending at 10 and 25 give
  // axial rows (0, EA1), (10, EA1), (10, EA2), (25, EA2), which is a step at 10.
  double top = 0.0;
  for (size_t i = 0; i < prop.sections.size(); ++i) {
    const model::PileSection& s = prop.sections[i];
    // The cross-section reference is checked before it indexes m.cross_sections below.
    if (s.cross_section < 1 || s.cross_section > static_cast<int32_t>(m.cross_sections.size())) {
      ctx.run.Fatal(run::kStatusInputReference,
                    "PILE PROPERTY " + std::to_string(p) + ", SECTION " + std::to_string(i + 1) +
                        ": CROSS SECTION " + std::to_string(s.cross_section) +
                        " IS NOT GIVEN (THE INPUT GIVES " +
                        std::to_string(m.cross_sections.size()) + " CROSS SECTIONS).");
    }
    const model::CrossSection& c = m.cross_sections[s.cross_section - 1];
    const double ea = prop.e * c.properties[model::kArea];
    const double gj = c.properties[model::kGJ];
    d.axial.push_back({top, ea});
    d.axial.push_back({s.to, ea});
    d.torsion.push_back({top, gj});
    d.torsion.push_back({s.to, gj});
    // d1 is taken from the first section only, while dt and tip_area are overwritten on every
    // pass, so the last section's values remain.
    if (i == 0) d.d1 = c.dimensions[model::kDiameter];
    d.dt = c.dimensions[model::kDiameter];
    d.tip_area = c.properties[model::kArea];
    top = s.to;
  }
  // This check comes after the loop because d1 is known only once the first section has been read.
  if (!(d.d1 > 0.0)) {
    PropertyCannotCarryCurve(ctx, "THE DIAMETER OF ITS TOP SECTION IS " + Upper(d.d1) +
                                      ", NOT POSITIVE (" + CrossSectionText(ctx, 0, "DIMENSIONS") +
                                      ")");
  }
  return d;
}

namespace {

// The rows that use the generated curve of `kind` of property `p`: the first one, and a later one
// whose head is elsewhere (-1 when there is none).
struct CurveUsers {
  // Index of the first row that uses the curve.
  int first_user = -1;
  // Index of the first later user whose head differs from that of first_user.
  int differing = -1;
  // Index of the first row of the property, whatever its curve reference.
  int first_of_property = -1;
};

CurveUsers FindCurveUsers(const model::ProjectModel& m, int32_t p, CurveKind kind) {
  CurveUsers u;
  for (size_t i = 0; i < m.pile_groups.size(); ++i) {
    const model::PileGroup& g = m.pile_groups[i];
    const int32_t ref = kind == CurveKind::kLoadSettlement ? g.ls_curve : g.tr_curve;
    if (g.property == p && u.first_of_property < 0) u.first_of_property = static_cast<int>(i);
    // A row uses the curve when its reference is -p, whatever its own property, or when its
    // reference is 0 and its property is p.
    const bool uses = ref == -p || (ref == 0 && g.property == p);
    if (!uses) continue;
    if (u.first_user < 0) {
      u.first_user = static_cast<int>(i);
    } else if (u.differing < 0 &&
               std::fabs(g.cor_x - m.pile_groups[u.first_user].cor_x) > kSameHeadTolerance) {
      u.differing = static_cast<int>(i);
    }
  }
  return u;
}

}  // namespace

int HeadCoordinateRow(const model::ProjectModel& model, int32_t property, CurveKind kind) {
  const CurveUsers u = FindCurveUsers(model, property, kind);
  return u.first_user >= 0 ? u.first_user : u.first_of_property;
}

double HeadCoordinate(AxialContext& ctx, CurveKind kind, bool warn) {
  const model::ProjectModel& m = ctx.run.model;
  const int32_t p = ctx.property;
  const CurveUsers users = FindCurveUsers(m, p, kind);
  const int differing = users.differing;
  const int row = HeadCoordinateRow(m, p, kind);
  // When no row has the property, the head is taken at 0.
  if (row < 0) return 0.0;
  const double h = m.pile_groups[row].cor_x;
  // A differing row exists only when there is a first user, so `row` here is always the first
  // user.
  if (warn && differing >= 0) {
    for (text::TextOut* out : {&ctx.run.output_report, &ctx.run.runtime}) {
      // Row numbers are written 1-based, and the first row is named again as the row whose head is
      // used.
      out->Write(kHeadsDifferWarning, row + 1, differing + 1, CurveName(kind), p, h,
                 m.pile_groups[differing].cor_x, row + 1);
    }
  }
  return h;
}

}  // namespace korva::axial
