#pragma once
// Analysis preparation: between reading the input data file and the analysis, turns the input
// records into the working data of the analysis and writes the input echo table by table as
// each table's data is ready. A generator that fails (a curve that cannot be generated from the
// soil profile) stops the run with its status: no further tables and no completion line.

#include "input/echo.h"
#include "model/project_model.h"
#include "run/run.h"

namespace korva::input {

// The whole preparation, called once by the entry point after the input has been read. Ends
// with "    ANALYSIS COMPLETED" in the runtime file. Fatal conditions unwind with run::StopRun.
void PrepareAnalysis(run::Run& run);

// The pieces of preparation, in the order PrepareAnalysis runs them.

// Ten load levels for a case that estimates the cap stiffness and gives none: 0.1 (held in
// single precision), then log10(2), log10(3), ..., log10(10) = 1.
void ApplyDefaultStiffnessLevels(model::LoadCase& load_case);

// The cap width of a space analysis becomes the diagonal of the cap, sqrt(LENGTH^2 + WIDTH^2);
// the width as read is kept in PileCap::width_zz_as_read (in every analysis).
void ReplaceCapWidth(model::ProjectModel& model);

// Per-pile working data and the starting reduction factors of every row.
void PreparePiles(run::Run& run);

// Batter angles to radians once Table D has shown them in degrees.
void ConvertPileAngles(run::Run& run);

// Smallest increment count, and the section table of the pile analysis: per section its
// cross-section data with the default second moments of area (0.0491 w^4 when less than
// 1.0E-10 is given) and the rigidities E*Iz and E*Iy.
void PrepareSections(run::Run& run);

// The properties (1-based, ascending) that need a generated curve of `kind`; the pile rows that
// ask for one get minus their property number as their curve reference.
std::vector<int32_t> MarkGeneratedCurves(model::ProjectModel& model, HeadCurveKind kind);

}  // namespace korva::input
