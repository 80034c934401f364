// libFuzzer target: any bytes as an input data file. The reader must read them or stop the run
// with an input error (a status and a message); it must never crash, hang, read out of bounds or
// let an exception other than the run's own stop escape. References between the records are
// checked as in a run.

#include <cstddef>
#include <cstdint>
#include <string>

#include "input/input_reader.h"
#include "run/run.h"
#include "text/free_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  korva::run::Run run;
  run.error_stream.UseStream(nullptr);  // messages go to memory, not to the terminal
  korva::text::FreeFormatReader in("fuzz.dat",
                                   std::string(reinterpret_cast<const char*>(data), size));
  try {
    korva::input::ReadInputFile(run, in);
  } catch (const korva::run::StopRun& stop) {
    // A refused input stops with the status of an input error and says so in the report.
    if (stop.status < 110 || stop.status > 113 || run.output_report.Text().empty()) {
      __builtin_trap();
    }
  }
  return 0;
}
