#pragma once
// Opening and closing the run files named in Names.dat.

#include <string>

#include "run/run.h"
#include "text/free_format.h"

namespace korva::run {

// Opens the run files in their order: the input data file (read whole, for reading only; it is
// never created or truncated), then the output report, output summary file, plot output file,
// runtime file, analysis status file, results data file and load-transfer curve file, each
// created when missing and rewritten from its start. Returns the reader of the input data file.
// Throws text::InputError: kStatusInputUnreadable when the input cannot be read,
// kStatusRunFileUnwritable when a run file cannot be opened (`names_path` names the list in
// the message).
text::FreeFormatReader OpenRunFiles(Run& run, const std::string& names_path);

// Closes the run files in the same order. A file whose content did not all reach the disk is
// reported on the standard error stream, and the run's status becomes kStatusRunFileWriteFailed
// unless a fatal condition already set it.
void CloseRunFiles(Run& run);

}  // namespace korva::run
