#pragma once
// The rows of a plane analysis evaluated as a whole for the plane cap solver: the reaction of all
// rows at the cap origin for a cap displacement (SumPileReactionsPlane), its tangent by forward
// differences, and the passive resistance of an embedded cap with its tangent.
//
// Every row evaluation runs in the group's workspace (group::GroupEvaluationState) and is merged
// into the run row by row, in row order (group::MergePileEvaluation): its messages, its failure
// warnings while the warnings switch is on, its carried p-y values, and the ground line and the
// cap-base soil resistance that the last row leaves for the embedded cap. The p- and y-multipliers
// are the effective reduction factors computed once in preparation: the plane analysis does not
// update them. Every evaluation hands the p-y curve at the cap level the horizontal displacement
// |UH| of the cap being evaluated as the cap's deflection.

#include <cstdint>
#include <functional>

#include "plane/row_response.h"
#include "plane/row_transform.h"
#include "run/run.h"

namespace korva::plane {

// Called after each row's evaluation in a print pass, with the row's response and the workspace
// that holds its node results.
using RowPrinter = std::function<void(int32_t row, const RowResponse&, pile::PileWorkspace&)>;

// R = sum over the rows of T(i) NPILES (Pa, V, M): the load that the rows balance at the origin
// for cap displacement U. A fatal row status writes its message and stops the run.
Vec3 SumPileReactionsPlane(run::Run& run, const Vec3& u, const RowPrinter& printer = {});

// The perturbation sizes of the forward differences: translations 1.0E-5 (2.54E-7 in SI units),
// rotations 1.0E-8.
double PlaneTranslationStep(int32_t units_code);
double PlaneRotationStep();

// The tangent of R at U by forward differences: column j is (R(U + h_j e_j) - R0) / h_j, one
// group evaluation per column, in the order UV, UH, Utheta. `r0` is R(U).
Mat3 PlaneTangent(run::Run& run, const Vec3& u, const Vec3& r0);

// The passive resistance of an embedded cap at cap displacement U, as a load on the cap
// (0, -F, M), from the ground line G and the cap-base soil resistance pb that the last group
// evaluation left: with a = |G| (the embedment, at most the cap thickness Tc; the pressure below
// the cap base is cut to w = (a - Tc) pb / a when the ground lies deeper), F = 0.5 (w + pb) a
// and M = w a (0.5 a - XN) + a (pb - w) (a/3 - XN) 0.5 with XN the VERT of the last row. Both
// change sign when UH < 0 (UH = 0 takes the positive sign). 0 when the ground lies less than
// 1.0E-6 above the pile heads.
Vec3 PlaneCapResistance(run::Run& run, const Vec3& u);

// Its tangent by forward differences: for each column j a group evaluation at U + h_j e_j (its
// reaction is not used; it leaves G and pb there), then the resistance there; column j is
// (Fcap(U + h_j e_j) - fcap) / h_j with fcap the resistance at U.
Mat3 PlaneCapResistanceTangent(run::Run& run, const Vec3& u, const Vec3& fcap);

}  // namespace korva::plane
