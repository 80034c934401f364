#pragma once
// The opening of a run's reports: the progress message, the banner, the runtime banner, the
// file-name block and the date block. Each writes to the run's text files, so a test can drive
// them on a Run whose files are in memory.

#include "run/run.h"

namespace korva::run {

// " - ANALYSIS STARTED" and an empty line to the progress file (failures ignored).
void WriteStartProgress(const Run& run);

// The banner to the output report; its lines up to the version line also to the standard
// error stream.
void WriteBanner(Run& run);

// The short version banner to the runtime file, then the runtime file is flushed so the host
// can show it at once.
void WriteRuntimeBanner(Run& run);

// The input data file's location and the names of the main run files, to the output report.
void WriteFileNameBlock(Run& run);

// The date and time of the analysis (run.date) to the output report and the output summary
// file; then an empty line to the standard error stream. A month outside 1 to 12 leaves only
// the header lines.
void WriteDateBlock(Run& run);

}  // namespace korva::run
