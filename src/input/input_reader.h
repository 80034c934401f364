#pragma once
// Reading the input data file into the project model.
//
// The file is read once, strictly in order: the title and version lines, sections 1 to 9 (control
// switches, pile cap, load cases, load combinations, distributed load sets, pile groups, pile
// properties, cross sections, soil layers), then the sections that the control switches ask for
// (p-y print requests, user p-y curve sets, user load-settlement curves, user torque-rotation
// curves, moment-curvature sets). Every count drives exactly that many records; values are stored
// as read, and defaults are left to analysis preparation.
//
// Input the model cannot hold or the analysis cannot follow stops the run before any analysis:
// a count above its capacity, a malformed value, an early end of file, or a reference to an item
// the file does not give. Each is reported through Run::Fatal with the file, the line and the item.

#include <string>
#include <vector>

#include "model/project_model.h"
#include "run/run.h"
#include "text/free_format.h"

namespace korva::input {

// Reads the whole input data file from `in` (open at its first line) into run.model, with the
// line of every record, writing the reading lines to the runtime file, then checks the
// references between the records. Any input error ends the run through run.Fatal (the model is
// then not to be used).
void ReadInputFile(run::Run& run, text::FreeFormatReader& in);

// Every reference that the analysis will follow and that points at nothing, one message per
// fault, in file order; empty when the model is consistent. Each message starts with the input
// data file and the line of the record that gives the reference.
std::vector<std::string> ValidateReferences(const model::ProjectModel& model);

}  // namespace korva::input
