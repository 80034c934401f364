// Sections 6 to 9 of the input data file: pile groups, pile properties, cross sections and soil
// layers.

#include <algorithm>

#include "input/input_reader_sections.h"

namespace korva::input {

void SectionReader::ReadPileGroups() {
  const bool plane = model_.IsPlane();
  // For any other analysis type no record is read, and pile_groups keeps what it held.
  if (!plane && !model_.IsSpace()) return;  // any other analysis type: the header line only

  int32_t n = 0;
  // The one count record stands for pile rows in a plane analysis and for single piles in a space
  // analysis; only the message wording differs.
  Rec("in the pile group section")
      .Int(n, plane ? "the number of pile rows" : "the number of piles")
      .Read();
  model_.pile_groups.resize(
      Count(n, model::kMaxPileGroups, plane ? "pile rows" : "piles (pile groups)"));
  for (size_t i = 0; i < model_.pile_groups.size(); ++i) {
    model::PileGroup& g = model_.pile_groups[i];
    const std::string owner = Of("pile group", static_cast<int>(i) + 1);
    // A plane group is three records: five integers, five reals and four reals. No Z connection, Z
    // spring, Z multipliers, BETA or torque-rotation curve is read, so those fields keep their
    // values.
    if (plane) {
      // Record::Int takes an int32_t, so the count is read through a temporary. The temporary
      // starts from the current g.npiles, so whatever the reader leaves in it is what gets copied
      // back.
      int32_t npiles = static_cast<int32_t>(g.npiles);
      g.input_line = Rec(owner)
                         .Int(g.connect_y, "CONNECT")
                         .Int(npiles, "NO OF PILE")
                         .Int(g.property, "the pile property")
                         .Int(g.py_curve, "the p-y curve")
                         .Int(g.ls_curve, "the load-settlement curve")
                         .Read();
      // Copied back only after Read, since the record refers to npiles until then.
      g.npiles = npiles;
      g.factor_line = Rec(owner)
                          .Real(g.spr_y, "SPRING")
                          .Real(g.spacing, "the pile spacing")
                          .Real(g.p_factor_y, "P-FACTOR")
                          .Real(g.y_factor_y, "Y-FACTOR")
                          .Real(g.axial_multiplier, "the axial multiplier")
                          .Read();
      g.position_line = Rec(owner)
                            .Real(g.cor_x, "VERT")
                            .Real(g.cor_y, "HOR")
                            .Real(g.alpha, "ALPHA")
                            .Real(g.ground, "GROUND")
                            .Read();
    } else {
      // A space group is three records: six integers, seven reals, and six reals giving three
      // coordinates, two angles and GROUND.
      g.input_line = Rec(owner)
                         .Int(g.connect_y, "CONNECTY")
                         .Int(g.connect_z, "CONNECTZ")
                         .Int(g.property, "the pile property")
                         .Int(g.py_curve, "the p-y curve")
                         .Int(g.ls_curve, "the load-settlement curve")
                         .Int(g.tr_curve, "the torque-rotation curve")
                         .Read();
      g.factor_line = Rec(owner)
                          .Real(g.spr_y, "SPR.y")
                          .Real(g.spr_z, "SPR.z")
                          .Real(g.p_factor_y, "the p-multiplier along Y")
                          .Real(g.y_factor_y, "the y-multiplier along Y")
                          .Real(g.p_factor_z, "the p-multiplier along Z")
                          .Real(g.y_factor_z, "the y-multiplier along Z")
                          .Real(g.axial_multiplier, "the axial multiplier")
                          .Read();
      g.position_line = Rec(owner)
                            .Real(g.cor_x, "CorX")
                            .Real(g.cor_y, "CorY")
                            .Real(g.cor_z, "CorZ")
                            .Real(g.alpha, "ALPHA")
                            .Real(g.beta, "BETA")
                            .Real(g.ground, "GROUND")
                            .Read();
    }
  }
}

void SectionReader::ReadProperties() {
  int32_t nprop = 0;
  Rec("in the pile property section").Int(nprop, "the number of pile properties").Read();
  model_.properties.resize(Count(nprop, model::kMaxPileProperties, "pile properties"));
  for (size_t p = 0; p < model_.properties.size(); ++p) {
    model::PileProperty& prop = model_.properties[p];
    const std::string owner = Of("pile property", static_cast<int>(p) + 1);
    int32_t nsec = 0;
    prop.input_line = Rec(owner)
                          .UnusedInt("the identification number")
                          .Int(nsec, "the number of sections")
                          .Read();
    // The section count is checked here, straight after its record, because count item 1 refers to
    // the record read last; once the data record is read, item 1 would be the pile length. The
    // sections themselves are read only after the INC checks.
    const int nsec_read = Count(nsec, model::kMaxSectionsPerProperty, "sections", owner, 1);
    prop.data_line = Rec(owner)
                         .Int(prop.increments, "the number of increments INC")
                         .Real(prop.length, "the pile length")
                         .Real(prop.e, "the modulus of elasticity")
                         .Int(prop.pile_type, "the pile type")
                         .Read();
    // The pile is cut into INC elements; the solvers hold at most 101 nodes and divide the
    // length by INC, so anything outside 1 to 100 cannot be analysed.
    if (prop.increments > model::kMaxPileIncrements) {
      // INC is item 0 of the data record. Too many increments is reported with the capacity
      // status, and too few with the malformed status.
      in_.FailAt(in_.ItemLine(0), run::kStatusInputCapacity,
                 "pile property " + std::to_string(p + 1) + " has " +
                     std::to_string(prop.increments) + " increments (INC), at most " +
                     std::to_string(model::kMaxPileIncrements) + " are allowed");
    }
    if (prop.increments < 1) {
      in_.FailAt(in_.ItemLine(0), run::kStatusInputMalformed,
                 "pile property " + std::to_string(p + 1) + " has " +
                     std::to_string(prop.increments) +
                     " increments (INC); a pile needs at least 1");
    }
    prop.sections.resize(nsec_read);
    // Each section is one record. Its cross section and NLEI set numbers are stored as given.
    for (size_t j = 0; j < prop.sections.size(); ++j) {
      model::PileSection& s = prop.sections[j];
      s.input_line = Rec(Of("section", static_cast<int>(j) + 1) + " " + owner)
                         .Real(s.from, "FROM")
                         .Real(s.to, "TO")
                         .Int(s.cross_section, "CROSS SECT")
                         .Int(s.nlei_y, "SET NLEIy")
                         .Int(s.nlei_z, "SET NLEIz")
                         .Read();
    }
  }
}

void SectionReader::ReadCrossSections() {
  // Names longer than this are cut, as a fixed 80-character name field would cut them.
  constexpr size_t kNameLength = 80;
  int32_t nxsec = 0;
  Rec("in the cross section section").Int(nxsec, "the number of cross sections").Read();
  model_.cross_sections.resize(Count(nxsec, model::kMaxCrossSections, "cross sections"));
  for (size_t i = 0; i < model_.cross_sections.size(); ++i) {
    model::CrossSection& x = model_.cross_sections[i];
    const std::string owner = Of("cross section", static_cast<int>(i) + 1);
    // A cross section takes four records: the type, the name, the eight dimensions and the ten
    // properties.
    x.input_line = Rec(owner)
                       .UnusedInt("value 1 (not used)")
                       .UnusedInt("value 2 (not used)")
                       .Int(x.section_type, "the section type")
                       .Read();
    Rec(owner).Text(x.name, "the section name").Read();
    // For example, a 95-character name keeps only its first 80 characters.
    if (x.name.size() > kNameLength) x.name.resize(kNameLength);
    // The name table is indexed by k up to x.dimensions.size(), so it must keep one entry per
    // dimension; the same holds for kPropertyNames and x.properties.
    static constexpr const char* kDimensionNames[8] = {
        "the diameter",       "the internal diameter", "the external width",   "the external depth",
        "the internal width", "the internal depth",    "the flange thickness", "the web thickness"};
    Record dims = Rec(owner);
    // All dimensions are items of a single record, so dimension_line is the line of the first.
    for (size_t k = 0; k < x.dimensions.size(); ++k) dims.Real(x.dimensions[k], kDimensionNames[k]);
    x.dimension_line = dims.Read();
    static constexpr const char* kPropertyNames[10] = {"the shear modulus",
                                                       "the area",
                                                       "Iz",
                                                       "Iy",
                                                       "property 5 (not used)",
                                                       "GJ",
                                                       "Mn",
                                                       "Vn",
                                                       "property 9 (not used)",
                                                       "property 10 (not used)"};
    Record props = Rec(owner);
    for (size_t k = 0; k < x.properties.size(); ++k) props.Real(x.properties[k], kPropertyNames[k]);
    x.property_line = props.Read();
  }
}

// A soil layer is three records (type, depths, row and value counts) followed by one record per
// row.
void SectionReader::ReadSoilLayers() {
  int32_t nlayer = 0;
  Rec("in the soil layer section").Int(nlayer, "the number of soil layers").Read();
  model_.soil_layers.resize(Count(nlayer, model::kMaxSoilLayers, "soil layers"));
  for (size_t i = 0; i < model_.soil_layers.size(); ++i) {
    model::SoilLayer& layer = model_.soil_layers[i];
    const std::string owner = Of("soil layer", static_cast<int>(i) + 1);
    layer.input_line =
        Rec(owner).UnusedInt("the layer number").Int(layer.soil_type, "the soil type").Read();
    layer.depth_line = Rec(owner)
                           .Real(layer.x_top, "X at the top of the layer")
                           .Real(layer.x_bottom, "X at the bottom of the layer")
                           .Read();
    // Rows_given and values_given keep the counts as written, while the loops below use the
    // limited values that Count returns.
    layer.count_line = Rec(owner)
                           .Int(layer.rows_given, "the number of rows NR")
                           .Int(layer.values_given, "the number of values per row NV")
                           .Read();
    // Row 1 holds the values at the top of the layer, row 2 those at the bottom.
    const int rows = Count(layer.rows_given, model::kMaxSoilRows, "rows (NR)", owner);
    const int values =
        Count(layer.values_given, model::kMaxSoilValues, "values per row (NV)", owner, 1);
    for (int r = 0; r < rows; ++r) {
      Record row = Rec("in row " + std::to_string(r + 1) + " " + owner);
      for (int v = 0; v < values; ++v) {
        row.Real(layer.rows[r][v], "value " + std::to_string(v + 1));
      }
      // Row_lines[r] keeps the line of the first value of row r.
      layer.row_lines[r] = row.Read();
    }
  }
}

}  // namespace korva::input
