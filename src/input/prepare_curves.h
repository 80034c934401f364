#pragma once
// Generated load-settlement and torque-rotation curves: every pile row whose curve reference is
// 0 asks for a curve generated from the soil profile for its property. Preparation marks those
// properties, records the generated curve in the row as minus the property number, generates
// one curve per marked property in property order, and echoes the curves in Table H or I and in
// the plot output file.

#include "input/echo.h"
#include "run/run.h"

namespace korva::input {

// Marks, generates and echoes the curves of `kind` when the profile has layers and a pile row
// asks for a generated curve. A generator that fails has written its warning and set its status;
// the run stops at once (run::StopRun).
void PrepareGeneratedCurves(run::Run& run, HeadCurveKind kind, bool profile_has_layers);

// Generates the curve of `kind` for one property (both branches) and returns it for the echo.
GeneratedCurveEcho GenerateHeadCurve(run::Run& run, HeadCurveKind kind, int32_t property);

}  // namespace korva::input
