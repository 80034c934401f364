// The conditional sections of the input data file: p-y print requests, user p-y curve sets,
// user load-settlement and torque-rotation curves, moment-curvature sets.

#include "input/input_reader_sections.h"
#include "text/number_text.h"

namespace korva::input {

// The check fails only when the value is strictly below the previous one, so equal neighbours
// pass. Item is the position of the checked value in the record just read, so the call must come
// before the next record is read.
void SectionReader::RequireNotBelow(double value, double previous, size_t item,
                                    const std::string& what, const std::string& previous_what,
                                    const std::string& rule) {
  if (!(value < previous)) return;
  in_.FailAt(in_.ItemLine(item), run::kStatusInputMalformed,
             what + " (" + text::NumberText(value) + ") is below that of " + previous_what + " (" +
                 text::NumberText(previous) + "); " + rule);
}

// Each point is one record, with the force-like value first and the displacement-like value
// second. Count_item is the position of the count in the record the caller read last: 0 when the
// count stands alone, 1 after an identification number.
void SectionReader::ReadPoints(std::vector<model::CurvePoint>& points, int32_t count,
                               size_t count_item, const std::string& owner, std::string_view force,
                               std::string_view displacement) {
  points.resize(Count(count, model::kMaxUserCurvePoints, "points", owner, count_item));
  for (size_t k = 0; k < points.size(); ++k) {
    // Point numbers in messages start at 1. For example, the third point (k = 2) is named "point
    // 3" and is compared with "point 2".
    const int number = static_cast<int>(k) + 1;
    Rec(Of("point", number) + " " + owner)
        .Real(points[k].force, force)
        .Real(points[k].displacement, displacement)
        .Read();
    // A curve is searched and interpolated by its displacement-like value from the most negative
    // to the most positive: a point that goes back would be passed over, or give a wrong slope,
    // without a word.
    if (k > 0) {
      // Item 1 is the displacement-like value, the second of the point record. For example,
      // deflections of 0.2 then 0.1 fail, while 0.2 then 0.2 pass.
      RequireNotBelow(
          points[k].displacement, points[k - 1].displacement, 1,
          std::string(displacement) + " " + Of("point", number) + " " + owner,
          "point " + std::to_string(number - 1),
          "the points of a curve are given in increasing order of " + std::string(displacement));
    }
  }
}

void SectionReader::ReadPyPrintRequests() {
  int32_t nprint = 0;
  Rec("in the p-y print request section").Int(nprint, "the number of print requests").Read();
  model_.py_print_requests.resize(Count(nprint, model::kMaxPyPrintRequests, "p-y print requests"));
  for (size_t i = 0; i < model_.py_print_requests.size(); ++i) {
    model::PyPrintRequest& req = model_.py_print_requests[i];
    const std::string owner = Of("p-y print request", static_cast<int>(i) + 1);
    // Each request takes three records: the pile group and depth, then the number of deflections,
    // then all the deflections together in one record. Input_line keeps the line of the first of
    // these.
    req.input_line =
        Rec(owner).Int(req.pile_group, "the pile group number").Real(req.depth, "DEPTH").Read();
    int32_t nd = 0;
    Rec(owner).Int(nd, "the number of deflections").Read();
    req.deflections.resize(Count(nd, model::kMaxPyPrintDeflections, "deflections", owner));
    // With no deflections the third record is not read at all, so the next line of the file starts
    // the next request.
    if (!req.deflections.empty()) {
      Record rec = Rec(owner);
      for (size_t k = 0; k < req.deflections.size(); ++k) {
        rec.Real(req.deflections[k], "deflection " + std::to_string(k + 1));
      }
      rec.Read();
      // The criteria form p for a deflection of 0 or more (the analysis hands them magnitudes):
      // below 0 a curve would print resistances of no meaning, or none at all.
      for (size_t k = 0; k < req.deflections.size(); ++k) {
        // The deflections are checked only after their whole record is read, so ItemLine(k) gives
        // the line on which deflection k+1 stands.
        if (!(req.deflections[k] < 0.0)) continue;
        in_.FailAt(in_.ItemLine(k), run::kStatusInputMalformed,
                   "deflection " + std::to_string(k + 1) + " " + owner + " (" +
                       text::NumberText(req.deflections[k]) +
                       ") is below 0; the curve is printed at deflections of 0 or more");
      }
    }
  }
}

void SectionReader::ReadUserPySets() {
  int32_t nset = 0;
  Rec("in the user p-y curve section").Int(nset, "the number of p-y curve sets").Read();
  model_.user_py_sets.resize(Count(nset, model::kMaxUserPySets, "user p-y curve sets"));
  for (size_t i = 0; i < model_.user_py_sets.size(); ++i) {
    model::UserPySet& set = model_.user_py_sets[i];
    std::vector<model::UserPyCurve>& curves = set.curves;
    const std::string owner = Of("user p-y curve set", static_cast<int>(i) + 1);
    int32_t nc = 0;
    set.input_line =
        Rec(owner).UnusedInt("the identification number").Int(nc, "the number of curves").Read();
    curves.resize(Count(nc, model::kMaxUserPyCurvesPerSet, "curves", owner, 1));
    for (size_t k = 0; k < curves.size(); ++k) {
      const std::string curve_owner = Of("curve", static_cast<int>(k) + 1) + " " + owner;
      // Each curve is an X record, then a record with its number of points, then the point
      // records.
      curves[k].input_line = Rec(curve_owner).Real(curves[k].x, "the X position").Read();
      // The curves of a set are searched downward to find the two that bracket a node.
      if (k > 0) {
        // Item 0 is X, the only value of the record just read. Equal X positions pass.
        RequireNotBelow(curves[k].x, curves[k - 1].x, 0, "the X position " + curve_owner,
                        "curve " + std::to_string(k),
                        "the curves of a set are given in increasing order of X");
      }
      int32_t np = 0;
      Rec(curve_owner).Int(np, "the number of points").Read();
      // The point count stands alone in its record, hence count item 0.
      ReadPoints(curves[k].points, np, 0, curve_owner, "the soil resistance p", "the deflection y");
    }
  }
}

// Serves both the load-settlement and the torque-rotation sections, which differ only in limit and
// names. For example, a kind of "load-settlement curve" gives owners like "user load-settlement
// curve 2" and the plural "user load-settlement curves".
void SectionReader::ReadUserCurves(std::vector<model::UserCurve>& curves, int limit,
                                   std::string_view kind, std::string_view force,
                                   std::string_view displacement) {
  std::string singular = "user ";
  singular.append(kind);
  const std::string plural = singular + "s";
  int32_t n = 0;
  Rec("in the section of " + plural).Int(n, "the number of curves").Read();
  curves.resize(Count(n, limit, plural));
  for (size_t i = 0; i < curves.size(); ++i) {
    const std::string owner = Of(singular, static_cast<int>(i) + 1);
    int32_t np = 0;
    curves[i].input_line =
        Rec(owner).UnusedInt("the identification number").Int(np, "the number of points").Read();
    ReadPoints(curves[i].points, np, 1, owner, force, displacement);
  }
}

void SectionReader::ReadMomentCurvatureSets() {
  int32_t nmc = 0;
  Rec("in the moment-curvature section").Int(nmc, "the number of moment-curvature sets").Read();
  model_.moment_curvature_sets.resize(
      Count(nmc, model::kMaxMomentCurvatureSets, "moment-curvature sets"));
  for (size_t i = 0; i < model_.moment_curvature_sets.size(); ++i) {
    model::MomentCurvatureSet& set = model_.moment_curvature_sets[i];
    std::vector<model::MomentCurvatureCurve>& curves = set.curves;
    const std::string owner = Of("moment-curvature set", static_cast<int>(i) + 1);
    int32_t nc = 0;
    set.input_line =
        Rec(owner).UnusedInt("the identification number").Int(nc, "the number of curves").Read();
    // The number of curves is item 1 of the set record, after the identification number.
    curves.resize(Count(nc, model::kMaxMomentCurvatureCurvesPerSet, "curves", owner, 1));
    for (size_t k = 0; k < curves.size(); ++k) {
      const std::string curve_owner = Of("curve", static_cast<int>(k) + 1) + " " + owner;
      // Each curve is an axial-load record, then a record of identification number and point
      // count, then the points. The moment is read as the force-like value and the curvature as
      // the displacement-like one, so ReadPoints orders the points by curvature.
      curves[k].input_line = Rec(curve_owner).Real(curves[k].axial_load, "the axial load").Read();
      // The axial force of a pile is bracketed between two curves of increasing axial load.
      if (k > 0) {
        RequireNotBelow(curves[k].axial_load, curves[k - 1].axial_load, 0,
                        "the axial load " + curve_owner, "curve " + std::to_string(k),
                        "the curves of a set are given in increasing order of axial load");
      }
      int32_t np = 0;
      Rec(curve_owner)
          .UnusedInt("the identification number")
          .Int(np, "the number of points")
          .Read();
      ReadPoints(curves[k].points, np, 1, curve_owner, "the moment", "the curvature");
    }
  }
}

}  // namespace korva::input
