#include "group/failure_warnings.h"

#include <algorithm>
#include <string>

#include "group/group_evaluation.h"
#include "run/work_file.h"

namespace korva::group {

namespace {

// Run-wide holder of the warnings work file (run.State<WarningsWork>()).
struct WarningsWork {
  run::WorkFile file{"warnings work file"};
};

}  // namespace

void StartFailureWarnings(run::Run& run) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  st.failure_warnings.clear();
  st.warnings_switch = true;
}

void KeepFailureWarnings(run::Run& run) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  st.warnings_switch = false;
  run::WorkFile& work = run.State<WarningsWork>().file;
  work.OpenForWriting(run, run.files.warnings_work).Put(st.failure_warnings);
  work.Close(run);
}

void WriteFailureWarnings(run::Run& run, const CapErrors& errors, int32_t& state) {
  struct Counter {
    int32_t count;
    const char* report;
    const char* runtime;
  } counters[] = {
      {errors.bearing_failures,
       "(/,5X,'** WARNING **  ','SOME PILES, MAY FAIL IN BEARING!',/,5X,15X,"
       "'AXIAL DISPLACEMENT ESTIMATED IS LARGER THAN',/,5X,15X,'MAXIMUM DISPLACEMENT DEFINED',"
       "' IN LOAD-SETTLEMENT CURVE')",
       "(/,5X,'** WARNING **  ','SOME PILES, MAY FAIL IN BEARING!')"},
      {errors.pull_out_failures,
       "(/,5X,'** WARNING **  ','SOME PILES, MAY FAIL IN PULL OUT!',/,5X,15X,"
       "'AXIAL DISPLACEMENT ESTIMATED IS SMALLER THAN',/,5X,15X,'MINIMUM DISPLACEMENT DEFINED',"
       "' IN LOAD-SETTLEMENT CURVE')",
       "(/,5X,'** WARNING **  ','SOME PILES, MAY FAIL IN PULL OUT!')"},
      {errors.torsion_failures,
       "(/,5X,'** WARNING **  ','SOME PILES, MAY FAIL IN TORSION!',/,5X,15X,"
       "'TORSIONAL ROTATION ESTIMATED IS LARGER/SMALLER',/,5X,15X,"
       "'THAN MAXIMUM/MINIMUM ROTATION DEFINED',' IN TORQUE-ROTATION CURVE')",
       "(/,5X,'** WARNING **  ','SOME PILES, MAY FAIL IN TORSION!')"},
  };
  for (const Counter& c : counters) {
    if (c.count <= 0) continue;
    run.output_report.Write(c.report);
    run.runtime.Write(c.runtime);
    state = kCapErrorPilesMayFail;
  }
  if (state != kCapErrorPilesMayFail) return;
  // Three lines per counted pile, read back from the start of the warnings work file.
  const std::string text = run.State<WarningsWork>().file.ReadBack(run, run.files.warnings_work);
  const int64_t lines =
      3LL * (errors.bearing_failures + errors.pull_out_failures + errors.torsion_failures);
  std::size_t at = 0;
  for (int64_t i = 0; i < lines && at < text.size(); ++i) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, std::min<std::size_t>(end - at, 255)) + "\n";
    run.output_report.Put(line);
    run.runtime.Put(line);
    at = end + 1;
  }
}

}  // namespace korva::group
