#pragma once
// The project model: everything one run knows from its input data file, filled by the input
// reader in file order, prepared once, then read by the analysis. Items are numbered from 1 in
// input order and refer to each other by these numbers; vectors hold exactly the counts given
// (element 0 is item 1). Values are stored as read; defaults belong to analysis preparation.
//
// Every record also keeps the line of the input data file it was read from (1-based; 0 for a
// record not read from a file), so that a message about it after reading can say where it is.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/capacities.h"
#include "model/units.h"

namespace korva::model {

// Control values of one analysis (one set per load case and per combination).
struct AnalysisControl {
  int32_t loading_kind = 0;  // 1 static, 0 cyclic
  double cycles = 0.0;       // read as an integer
  double tol_reaction = 0.0;
  double tol_deflection = 0.0;
  int32_t max_iter_foundation = 0;
  int32_t max_iter_pile = 0;
  double load_factor = 0.0;
  double min_load_factor = 0.0;
  int32_t print_option = 0;  // 0 cap only, 1 cap and pile heads, 2 also along the piles
  int32_t print_interval = 0;
};

// Run switches of the control record, plus the current per-analysis control values.
struct ControlParameters {
  int32_t units_code = 0;
  int32_t analysis_type = 0;  // 2 plane, 3 space
  int32_t cap_embedded = 0;
  int32_t flexible_cap = 0;
  int32_t user_py_curves = 0;
  int32_t user_load_settlement = 0;
  int32_t user_torque_rotation = 0;
  int32_t group_reduction_option = 0;  // 0 none, 1 computed, 2 given per pile row
  int32_t user_moment_curvature = 0;
  int32_t unused_10 = 0;
  int32_t KPYOP = 0;  // 1 generate and analyse, 0 no p-y output, -1 p-y curves only
  int32_t unused_12 = 0;
  AnalysisControl current;  // copied from the case or combination before each analysis
  // Also set per analysis: the resistance factors of the stress checks (those of the combination
  // being analysed, 1.0 for a load case) and whether a combination is being analysed.
  double bending_rf = 1.0;
  double shear_rf = 1.0;
  bool analysing_combination = false;
  // The number (from 1) of the load case or load combination being analysed, set with the
  // control values: the flexible cap reads the estimation switch of its load case.
  int32_t analysis_number = 0;
};

struct PileCap {
  double length_yy = 0.0;     // extent along Y
  double width_zz = 0.0;      // extent along Z (space analysis: the diagonal once prepared)
  double thickness_xx = 0.0;  // thickness along X
  // WIDTH,ZZ as read. Preparation replaces width_zz of a space analysis by the cap diagonal (the
  // width the embedded cap's soil resistance uses) and keeps the read width here, for the plate
  // mesh of a flexible cap.
  double width_zz_as_read = 0.0;
  // Flexible cap (plate) data.
  double plate_y = 0.0;  // Y coordinate of the cap centre for the plate mesh
  double plate_z = 0.0;  // Z coordinate of the cap centre for the plate mesh
  int32_t plate_elements_y = 0;
  int32_t plate_elements_z = 0;
  double plate_modulus = 0.0;
  double plate_poisson = 0.0;
  int32_t input_line = 0;  // LENGTH,YY, WIDTH,ZZ, THICKNESS,XX
  int32_t plate_line = 0;  // the plate record of a flexible cap
};

// Forces and moments in global axes at the point (x, y, z).
struct ConcentratedLoad {
  double force_x = 0.0;
  double force_y = 0.0;
  double force_z = 0.0;
  double moment_x = 0.0;
  double moment_y = 0.0;
  double moment_z = 0.0;
  double coord_x = 0.0;
  double coord_y = 0.0;
  double coord_z = 0.0;
  int32_t input_line = 0;
};

struct DistributedLoadLine {
  int32_t axis = 0;  // 0 LOCAL, 1 GLOBAL
  int32_t ini_pile = 0;
  int32_t end_pile = 0;
  int32_t inc_pile = 0;
  int32_t set_y = 0;
  double factor_y = 0.0;
  int32_t set_z = 0;
  double factor_z = 0.0;
  int32_t input_line = 0;
};

struct LoadCase {
  std::string name;  // 80 characters, blank-padded
  int32_t load_type = 0;
  double scale = 0.0;
  AnalysisControl control;
  int32_t estimate_cap_stiffness = 0;
  std::array<int32_t, 2> estimation_options{};
  int32_t axial_as_head_load = 0;
  std::vector<ConcentratedLoad> concentrated_loads;
  std::vector<DistributedLoadLine> distributed_load_lines;
  std::vector<double> stiffness_load_levels;
  int32_t input_line = 0;  // its first record (line a)
};

struct CombinationTerm {
  int32_t load_case = 0;
  double factor = 0.0;
  int32_t input_line = 0;
};

struct LoadCombination {
  std::string name;  // 80 characters, blank-padded
  AnalysisControl control;
  double bending_rf = 0.0;
  double shear_rf = 0.0;
  std::vector<CombinationTerm> terms;
  int32_t input_line = 0;  // its first record (line a)
};

struct EnvelopeSettings {
  int32_t requested = 0;  // 1 or more: envelopes are computed
  int32_t print_option = 0;
  int32_t print_interval = 0;
};

struct DistributedLoadPoint {
  double depth = 0.0;  // along the pile from its head
  double load = 0.0;   // per unit length
};

struct DistributedLoadSet {
  std::vector<DistributedLoadPoint> points;
  int32_t input_line = 0;  // the record of its number of points
};

// Head connection codes.
inline constexpr int32_t kConnectPin = 1;
inline constexpr int32_t kConnectFix = 2;
inline constexpr int32_t kConnectRes = 3;

// One row of the pile arrangement: one pile of a space analysis, or a row of identical piles
// side by side in a plane analysis.
struct PileGroup {
  int32_t connect_y = 0;  // plane analysis: the one CONNECT code
  int32_t connect_z = 0;
  double npiles = 1.0;    // plane analysis: NO OF PILE
  double spacing = 0.0;   // plane analysis: distance between the piles of the row
  int32_t property = 0;
  int32_t py_curve = 0;
  int32_t ls_curve = 0;   // 0: generated (preparation stores minus the property number)
  int32_t tr_curve = 0;   // 0: generated; not read in a plane analysis
  double cor_x = 0.0;
  double cor_y = 0.0;
  double cor_z = 0.0;
  double alpha = 0.0;     // degrees as read, radians after preparation
  double beta = 0.0;      // degrees as read, radians after preparation
  double ground = 0.0;    // along the pile from the head to the ground line
  double spr_y = 0.0;     // plane analysis: SPRING
  double spr_z = 0.0;
  double p_factor_y = 0.0;
  double y_factor_y = 0.0;
  double p_factor_z = 0.0;
  double y_factor_z = 0.0;
  double axial_multiplier = 0.0;
  int32_t input_line = 0;     // record 1: connections, property and curves
  int32_t factor_line = 0;    // record 2: springs, reduction factors, axial multiplier
  int32_t position_line = 0;  // record 3: head position, batter angles, ground
};

struct PileSection {
  double from = 0.0;  // distance from the pile head
  double to = 0.0;
  int32_t cross_section = 0;
  int32_t nlei_y = 0;  // moment-curvature set for bending about z (plane: SET_NLEI)
  int32_t nlei_z = 0;  // moment-curvature set for bending about y
  int32_t input_line = 0;
};

inline constexpr int32_t kDrivenPile = 1;
inline constexpr int32_t kDrilledShaft = 2;

struct PileProperty {
  int32_t pile_type = 0;   // 1 driven pile, 2 drilled shaft
  int32_t increments = 0;  // pile elements along the length; nodes = increments + 1
  double length = 0.0;
  double e = 0.0;          // modulus of elasticity
  std::vector<PileSection> sections;
  int32_t input_line = 0;  // record 1: identification number and number of sections
  int32_t data_line = 0;   // record 2: INC, LENGTH, E, pile type
};

// Indices into CrossSection::dimensions and CrossSection::properties.
enum SectionDimension {
  kDiameter = 0,
  kInternalDiameter,
  kExternalWidth,
  kExternalDepth,
  kInternalWidth,
  kInternalDepth,
  kFlangeThickness,
  kWebThickness,
};
enum SectionPropertyIndex {
  kShearModulus = 0,
  kArea,
  kIz,
  kIy,
  kUnusedProperty5,
  kGJ,
  kMn,
  kVn,
  kUnusedProperty9,
  kUnusedProperty10,
};

struct CrossSection {
  std::string name;  // up to 80 characters as read
  int32_t section_type = 0;  // 0 general, 1 circular pipe, 2 rectangular pipe, 3 I, other H
  std::array<double, 8> dimensions{};
  std::array<double, 10> properties{};
  int32_t input_line = 0;      // record 1: the section type
  int32_t dimension_line = 0;  // record 3: the shape dimensions
  int32_t property_line = 0;   // record 4: the section properties
};

// Indices into a soil-layer row.
enum SoilValue {
  kUnitWeight = 0,
  kCohesion,       // uniaxial compressive strength for vuggy limestone and weak rock
  kFrictionAngle,  // degrees as read
  kSubgradeModulus,
  kRockModulus,
  kE50,            // KRM for weak rock
  kRQD,
  kFMAX,
  kTIPMAX,
  kUnusedSoilValue10,
};

struct SoilLayer {
  int32_t soil_type = 0;  // SoilType 1..11
  double x_top = 0.0;
  double x_bottom = 0.0;
  int32_t rows_given = 0;    // NR as read
  int32_t values_given = 0;  // NV as read
  // Row 0 at the top of the layer, row 1 at the bottom; values not given read as 0.
  std::array<std::array<double, kMaxSoilValues>, kMaxSoilRows> rows{};
  int32_t input_line = 0;  // record 1: layer number and soil type
  int32_t depth_line = 0;  // record 2: X at the top and at the bottom
  int32_t count_line = 0;  // record 3: NR and NV
  std::array<int32_t, kMaxSoilRows> row_lines{};  // the rows given (0 for a row not given)
  const std::array<double, kMaxSoilValues>& Top() const { return rows[0]; }
  const std::array<double, kMaxSoilValues>& Bottom() const { return rows[1]; }
};

struct PyPrintRequest {
  int32_t pile_group = 0;
  double depth = 0.0;
  std::vector<double> deflections;  // empty: the criterion's own deflections
  int32_t input_line = 0;
};

// A point of a user curve, in input order: the force-like value first.
struct CurvePoint {
  double force = 0.0;         // p, axial load, torque or moment
  double displacement = 0.0;  // y, settlement, rotation or curvature
};

struct UserPyCurve {
  double x = 0.0;  // DISTANCE FROM ORIGIN (X-COORD.)
  std::vector<CurvePoint> points;
  int32_t input_line = 0;  // the record of its X position
};

struct UserPySet {
  std::vector<UserPyCurve> curves;
  int32_t input_line = 0;
};

// A user load-settlement or torque-rotation curve as read.
struct UserCurve {
  std::vector<CurvePoint> points;
  int32_t input_line = 0;
};

struct MomentCurvatureCurve {
  double axial_load = 0.0;
  std::vector<CurvePoint> points;  // moment, curvature
  int32_t input_line = 0;          // the record of its axial load
};

struct MomentCurvatureSet {
  std::vector<MomentCurvatureCurve> curves;
  int32_t input_line = 0;
};

struct ProjectModel {
  std::string input_file;    // the input data file as Names.dat names it (for messages)
  std::string title;         // 80 characters, blank-padded
  std::string version_line;  // 80 characters, read and not used
  // Section header lines as read (80 characters each), in file order; echoed only.
  std::vector<std::string> section_headers;

  ControlParameters control;
  int32_t control_line = 0;  // the control record
  UnitLabels units;
  // Flags read by the plane solver, set right after the control record.
  bool plane_user_load_settlement = false;  // UserLoadSettlement = 1
  bool plane_user_py_curves = false;        // UserPyCurves > 0

  PileCap cap;

  EnvelopeSettings case_envelopes;
  std::vector<LoadCase> load_cases;
  EnvelopeSettings combination_envelopes;
  std::vector<LoadCombination> combinations;
  std::vector<DistributedLoadSet> distributed_load_sets;

  std::vector<PileGroup> pile_groups;
  std::vector<PileProperty> properties;
  std::vector<CrossSection> cross_sections;
  std::vector<SoilLayer> soil_layers;

  std::vector<PyPrintRequest> py_print_requests;
  std::vector<UserPySet> user_py_sets;
  std::vector<UserCurve> user_load_settlement;
  std::vector<UserCurve> user_torque_rotation;
  std::vector<MomentCurvatureSet> moment_curvature_sets;

  bool IsPlane() const { return control.analysis_type == 2; }
  bool IsSpace() const { return control.analysis_type == 3; }
};

}  // namespace korva::model
