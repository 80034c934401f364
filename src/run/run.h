#pragma once
// The run context: everything one call of ROVIDA8 owns. The project model, the run files, the
// status word and the working state of every subsystem live here, so the engine keeps no
// mutable globals and every piece can be tested on a small hand-built Run.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "model/project_model.h"
#include "run/status.h"
#include "text/text_out.h"

namespace korva::run {

// The file names of Names.dat.
struct RunFiles {
  std::string version;            // line 1, first 8 characters (blank-padded)
  std::string reserved_2;         // line 2
  std::string reserved_3;         // line 3
  int32_t reserved_4 = 0;         // line 4
  std::string input;              // line 5: input data file
  std::string output_report;      // line 6
  std::string summary;            // line 7: output summary file
  std::string plot;               // line 8: plot output file
  std::string runtime;            // line 9
  std::string analysis_status;    // line 10
  std::string results_data;       // line 11
  std::string progress;           // line 12
  std::string load_transfer;      // line 13: load-transfer curve file
  std::string cap_work_1;         // line 14: first cap estimation work file
  std::string cap_work_2;         // line 15: second cap estimation work file
  std::string pile_results_work;  // line 16
  std::string warnings_work;      // line 17
};

struct RunDate {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Run {
 public:
  Run() { error_stream.UseStream(stderr); }

  model::ProjectModel model;
  RunFiles files;
  RunDate date;
  int32_t status = kStatusOk;
  // How many pile evaluations the group analysis may run at once, on as many threads (set by
  // the entry point from the host's setting; 1: one pile after the other on the calling thread).
  // The files of a run are the same whatever the number.
  int32_t threads = 1;

  // Run files. A default-constructed Run writes them to memory (tests read Text()).
  text::TextOut output_report;
  text::TextOut summary;
  text::TextOut plot;
  text::TextOut runtime;
  text::TextOut analysis_status;
  text::TextOut results_data;
  text::TextOut load_transfer;
  text::TextOut error_stream;  // the standard error stream

  // Run-wide working state of a subsystem (the soil profile, the section table, the envelopes),
  // created on first use and owned by the run. Each module defines its own state struct and
  // resets it where its work begins; what one pile evaluation needs lives in its workspace:
  //   auto& profile = run.State<soil::SoilProfile>();
  // Take the reference once outside hot loops.
  template <class T>
  T& State() {
    auto it = states_.find(std::type_index(typeid(T)));
    if (it == states_.end()) {
      it = states_.emplace(std::type_index(typeid(T)), std::make_shared<T>()).first;
    }
    return *static_cast<T*>(it->second.get());
  }

  // Writes the latest progress message to the progress file (opened, written, closed).
  // Failures are ignored: the host may simply miss a message.
  void WriteProgress(const std::string& text) const;

  // A fatal input or analysis error: "**** FATAL ERROR ****" and the message to the output
  // report, the runtime file and the standard error stream; sets the status word and unwinds
  // to the entry point with StopRun.
  [[noreturn]] void Fatal(int32_t status_code, const std::string& message);
  // The reporting half of Fatal, without the unwinding: used by the entry point for errors
  // that reach it as exceptions (a malformed file, a run file that cannot be opened).
  void ReportFatal(int32_t status_code, const std::string& message);
  // "**** FATAL ERROR ****" and the message on the standard error stream only (for a run file
  // that failed: the report and the runtime file may be what failed).
  void WriteFatalToErrorStream(const std::string& message);

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace korva::run
