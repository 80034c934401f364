#pragma once
// Before any curve is generated from the soil profile, every pile that the profile must carry is
// checked to end inside it.

#include "run/run.h"

namespace korva::input {

// Stops the run (status 3; 13 in a plane analysis) when a pile reaches below the bottom of the
// deepest soil layer while the profile has to carry it there: a pile whose lateral analysis
// places its nodes in the soil layers (not one that takes all its p-y curves from a user set), and
// the pile row whose head a generated load-settlement or torque-rotation curve is built for. The
// message names the pile group, its tip X, the head and the pile length that give it, the bottom
// of the deepest layer, and the input lines of each.
//
// Made after the working soil profile is built and before the curves are generated, so that such
// a pile is reported as what it is rather than by the first lookup below the profile that the
// curve generation meets at the tip (a depth below the strength profile, status 23).
void CheckPileTipsInProfile(run::Run& run);

}  // namespace korva::input
