#pragma once
// What the host shows on the standard error stream while a run goes on: the latest progress
// message of the run in a few words (analysis k of n, estimation degree of freedom, step, load
// reached, iteration), and the engine's own messages (the banner, a fatal error) as they come.
// On a terminal the progress is one line updated in place; otherwise (a file, a pipe, a CI log)
// every new message is a line of its own; with --quiet nothing is shown while the run goes on
// and the engine's messages are kept for a run that fails.

#include <cstdio>
#include <string>
#include <string_view>

namespace korva::cli {

// The progress file's message in a few words:
//   "- ANALYSIS FOR LOAD CASE   1/  2\n STEP:    3 TCUR:    0.6250 ITERATION:    4\n"
//     -> "load case 1 of 2: step 3 at 62.5 % of the load, iteration 4"
//   "- ANALYSIS FOR LOAD COMB.   1/  1 FINISHED" -> "load combination 1 of 1: finished"
// A message of another form is given as it stands, its lines joined by blanks.
std::string DescribeProgress(std::string_view message);

class ProgressDisplay {
 public:
  enum class Mode { kTerminal, kLines, kQuiet };
  ProgressDisplay(std::FILE* out, Mode mode) : out_(out), mode_(mode) {}
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

  // A new progress message (already described).
  void Progress(const std::string& description);
  // Text the engine wrote to its error stream (any piece of it: lines may come in parts).
  void EngineText(std::string_view text);
  // The run is over: the progress line is ended.
  void Finish();
  // With kQuiet, everything the engine wrote.
  const std::string& HeldEngineText() const { return held_; }

 private:
  void ClearLine();
  void DrawLine();

  std::FILE* out_;
  Mode mode_;
  std::string description_;       // the latest progress
  bool line_shown_ = false;       // the terminal's last line is the progress line
  bool engine_mid_line_ = false;  // the engine's text so far does not end its line
  std::string held_;
};

}  // namespace korva::cli
