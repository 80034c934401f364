/*
 * Switches the per-reaction failure warnings on and off in the shared GroupEvaluationState. It
 * saves the warnings gathered during one reaction to the warnings work file. After the step loop,
 * it writes one warning for each failure kind whose counter is positive, followed by the saved
 * per-pile lines. StartFailureWarnings must come before the reaction and KeepFailureWarnings after
 * it, so the work file holds only that reaction's warnings when WriteFailureWarnings reads them
 * back.
 */
#include "group/failure_warnings.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "group/group_evaluation.h"
#include "group/group_layouts.h"
#include "run/work_file.h"

namespace korva::group {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kBearingWarning =
    "(/,5X,'** WARNING **  ','SOME PILES, MAY FAIL IN BEARING!',/,5X,15X,"
    "'AXIAL DISPLACEMENT ESTIMATED IS LARGER THAN',/,5X,15X,'MAXIMUM DISPLACEMENT DEFINED',"
    "' IN LOAD-SETTLEMENT CURVE')";
constexpr std::string_view kBearingWarningInRuntime =
    "(/,5X,'** WARNING **  ','SOME PILES, MAY FAIL IN BEARING!')";
constexpr std::string_view kPullOutWarning =
    "(/,5X,'** WARNING **  ','SOME PILES, MAY FAIL IN PULL OUT!',/,5X,15X,"
    "'AXIAL DISPLACEMENT ESTIMATED IS SMALLER THAN',/,5X,15X,'MINIMUM DISPLACEMENT DEFINED',"
    "' IN LOAD-SETTLEMENT CURVE')";
constexpr std::string_view kPullOutWarningInRuntime =
    "(/,5X,'** WARNING **  ','SOME PILES, MAY FAIL IN PULL OUT!')";
constexpr std::string_view kTorsionWarning =
    "(/,5X,'** WARNING **  ','SOME PILES, MAY FAIL IN TORSION!',/,5X,15X,"
    "'TORSIONAL ROTATION ESTIMATED IS LARGER/SMALLER',/,5X,15X,"
    "'THAN MAXIMUM/MINIMUM ROTATION DEFINED',' IN TORQUE-ROTATION CURVE')";
constexpr std::string_view kTorsionWarningInRuntime =
    "(/,5X,'** WARNING **  ','SOME PILES, MAY FAIL IN TORSION!')";

// Every layout string of this file is listed once, so FailureWarningsLayouts can hand them out as
// one span.
constexpr std::string_view kLayouts[] = {kBearingWarning, kBearingWarningInRuntime,
                                         kPullOutWarning, kPullOutWarningInRuntime,
                                         kTorsionWarning, kTorsionWarningInRuntime};

// Run-wide holder of the warnings work file (run.State<WarningsWork>()).
struct WarningsWork {
  run::WorkFile file{"warnings work file"};
};

}  // namespace

text::LayoutSpan FailureWarningsLayouts() { return kLayouts; }

void StartFailureWarnings(run::Run& run) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  // Clearing before switching on keeps warnings from an earlier reaction out of the one that
  // follows.
  st.failure_warnings.clear();
  st.warnings_switch = true;
}

void KeepFailureWarnings(run::Run& run) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  st.warnings_switch = false;
  run::WorkFile& work = run.State<WarningsWork>().file;
  // The warnings gathered while the switch was on are written from the start of the work file and
  // the file is closed again.
  work.OpenForWriting(run, run.files.warnings_work).Put(st.failure_warnings);
  work.Close(run);
}

void WriteFailureWarnings(run::Run& run, const CapErrors& errors, int32_t& state) {
  struct Counter {
    int32_t count;
    std::string_view report;
    std::string_view runtime;
  } counters[] = {
      {errors.bearing_failures, kBearingWarning, kBearingWarningInRuntime},
      {errors.pull_out_failures, kPullOutWarning, kPullOutWarningInRuntime},
      {errors.torsion_failures, kTorsionWarning, kTorsionWarningInRuntime},
  };
  for (const Counter& c : counters) {
    if (c.count <= 0) continue;
    run.output_report.Write(c.report);
    run.runtime.Write(c.runtime);
    // state is only ever set here, never reset, so the caller's earlier value survives when no
    // counter is positive.
    state = kCapErrorPilesMayFail;
  }
  // Without any written warning there are no per-pile lines to copy.
  if (state != kCapErrorPilesMayFail) return;
  // Three lines per counted pile, read back from the start of the warnings work file.
  const std::string text = run.State<WarningsWork>().file.ReadBack(run, run.files.warnings_work);
  const int64_t lines =
      3LL * (errors.bearing_failures + errors.pull_out_failures + errors.torsion_failures);
  std::size_t at = 0;
  // Copying also stops if the text runs out first; each line is cut at 255 characters and its
  // newline is restored.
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
