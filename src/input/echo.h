#pragma once
// The input echo: the output report restates the whole input, as prepared, in Tables B to K so
// that the engineer can check what the analysis will use. Analysis preparation calls these in
// order, each when its data has been prepared: heading, Table B, Table C (cases, case envelopes,
// combinations, combination envelopes, distributed load sets), Tables D, E, F, the p-y print
// requests, Tables G, H, I, J and K. Tables H and I also go to the plot output file.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "group/case_load.h"
#include "model/project_model.h"
#include "run/run.h"

namespace korva::input {

// Heading of the echo: title, analysis type and units system.
void WriteEchoHeading(run::Run& run);

// Table B, the pile cap, written when the cap is embedded or has dimensions.
void WriteTableB(run::Run& run);

// Table C. The heading is written once; then one block per load case (its name, type, scale,
// concentrated loads with their equivalent load `at_origin`, distributed-load lines, stiffness
// load levels and control values), the case envelope settings, one block per combination, the
// combination envelope settings and the distributed load sets.
void WriteTableCHeading(run::Run& run);
void WriteLoadCasesHeader(run::Run& run);
void WriteLoadCase(run::Run& run, int32_t case_number, const group::CapLoad& at_origin);
void WriteCaseEnvelopes(run::Run& run);
void WriteCombinations(run::Run& run);
void WriteDistributedLoadSets(run::Run& run);

// Control values of one analysis and the lines of a print option. The combinations print their
// node interval line without the blank before "NODE(S)".
void WriteControlBlock(text::TextOut& out, const model::AnalysisControl& control,
                       const model::UnitLabels& units, bool combination);
void WritePrintOptionLines(text::TextOut& out, int32_t print_option, int32_t print_interval,
                           bool combination);

// Table D, the arrangement of the pile groups, with the angles still in degrees.
void WriteTableD(run::Run& run);

// Table E: properties, sections, cross sections and their properties (input values).
void WriteTableE(run::Run& run);

// One layer of the working soil profile as Table F shows it: the values at its top and bottom
// in the order of a soil-layer row (friction angle in radians, as the profile holds it).
struct SoilLayerEcho {
  int32_t soil_type = 0;
  double x_top = 0.0;
  double x_bottom = 0.0;
  std::array<double, model::kMaxSoilValues> top{};
  std::array<double, model::kMaxSoilValues> bottom{};
};

// Table F, the soil data (or "NO SOIL LAYERS DEFINED").
void WriteTableF(run::Run& run, std::span<const SoilLayerEcho> layers);

// The p-y print requests (written when KPYOP is 1).
void WritePyPrintRequests(run::Run& run);

// Table G, the user p-y curves.
void WriteTableG(run::Run& run);

// A curve point displacement-like value first, as the working tables hold it.
struct EchoPoint {
  double displacement = 0.0;
  double force = 0.0;
};
// A generated load-settlement or torque-rotation curve: the property it belongs to and its points.
struct GeneratedCurveEcho {
  int32_t property = 0;
  std::vector<EchoPoint> points;
};

enum class HeadCurveKind { kLoadSettlement, kTorqueRotation };

// Table H (load-settlement) or Table I (torque-rotation): the heading, then the user curves.
void WriteHeadCurveTableHeading(run::Run& run, HeadCurveKind kind);
void WriteUserHeadCurves(run::Run& run, HeadCurveKind kind);
// The generated curves, to the output report and to the plot output file.
void WriteGeneratedHeadCurves(run::Run& run, HeadCurveKind kind,
                              std::span<const GeneratedCurveEcho> curves);

// Table J, the moment-curvature sets.
void WriteTableJ(run::Run& run);

// Table K, the group reduction factors as they stand after preparation. `at_origin` is the
// equivalent load of load case 1 (its direction is printed with computed factors).
void WriteTableK(run::Run& run, const group::CapLoad& at_origin);

}  // namespace korva::input
