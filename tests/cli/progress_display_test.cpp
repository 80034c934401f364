// What the host shows while a run goes on: the progress messages of the engine said in words, on
// one updating line on a terminal or a line per message elsewhere, with the engine's own
// messages between them and never inside the progress line.

#include "cli/progress_display.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace korva::cli {
namespace {

TEST(DescribeProgress, SaysEveryMessageOfTheEngineInWords) {
  struct Case {
    std::string message;
    std::string said;
  };
  const Case cases[] = {
      {" - ANALYSIS STARTED\n\n", "analysis started"},
      {"- ANALYSIS FOR LOAD CASE   1/  2 STARTED\n\n", "load case 1 of 2: started"},
      {"- ANALYSIS FOR LOAD COMB.  12/ 15 FINISHED\n\n", "load combination 12 of 15: finished"},
      {"- ANALYSIS FOR LOAD CASE   2/  3\n STEP:    3 TCUR:    0.6250 ITERATION:    4\n",
       "load case 2 of 3: step 3 at 62.5 % of the load, iteration 4"},
      {"- ANALYSIS FOR LOAD COMB   1/  1\n STEP:   12 TCUR:    1.0000 ITERATION:   17\n",
       "load combination 1 of 1: step 12 at 100.0 % of the load, iteration 17"},
      {"- ANALYSIS FOR LOAD CASE   1/  1\n DOF:  5/  6 STEP:    2 TCUR:    0.400 ITERATION:    "
       "1\n",
       "load case 1 of 1, estimation DOF 5 point 6: step 2 at 40.0 % of the load, iteration 1"},
      {"- ANALYSIS FOR LOAD CASE   1/  1\n DOF:  3/  3 STEP:    1 TCUR:    0.2500 ITERATION:    "
       "2\n",
       "load case 1 of 1, estimation DOF 3 point 3: step 1 at 25.0 % of the load, iteration 2"},
      // A count beyond its field (asterisks) or a message of another form is shown as it stands.
      {"- ANALYSIS FOR LOAD CASE ***/***\n STEP:    1 TCUR:    0.1000 ITERATION:    1\n",
       "- ANALYSIS FOR LOAD CASE ***/*** STEP:    1 TCUR:    0.1000 ITERATION:    1"},
      {"something else\r\n", "something else"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeProgress(c.message), c.said) << c.message;
}

// What a display wrote.
class Capture {
 public:
  Capture() : file_(std::tmpfile()) {}
  ~Capture() { std::fclose(file_); }
  std::FILE* File() const { return file_; }
  std::string Text() const {
    std::fflush(file_);
    std::rewind(file_);
    std::string text;
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) text.append(buf, n);
    return text;
  }

 private:
  std::FILE* file_;
};

TEST(ProgressDisplay, OnATerminalOneLineIsUpdatedAndTheEnginesTextGoesAboveIt) {
  Capture c;
  ProgressDisplay d(c.File(), ProgressDisplay::Mode::kTerminal);
  d.EngineText("  BANNER\n");
  d.Progress("load case 1 of 2: started");
  d.Progress("load case 1 of 2: started");  // the same message again is not redrawn
  d.Progress("load case 1 of 2: step 1 at 50.0 % of the load, iteration 3");
  d.EngineText(" **** FATAL ERROR ****\n");
  d.EngineText(" the message\n");
  d.Finish();
  EXPECT_EQ(c.Text(),
            "  BANNER\n"
            "\rkorva: load case 1 of 2: started\x1b[K"
            "\rkorva: load case 1 of 2: step 1 at 50.0 % of the load, iteration 3\x1b[K"
            "\r\x1b[K **** FATAL ERROR ****\n"
            "\rkorva: load case 1 of 2: step 1 at 50.0 % of the load, iteration 3\x1b[K"
            "\r\x1b[K the message\n"
            "\rkorva: load case 1 of 2: step 1 at 50.0 % of the load, iteration 3\x1b[K"
            "\n");
}

TEST(ProgressDisplay, ElsewhereEveryMessageIsALineAndQuietKeepsTheEnginesText) {
  Capture lines;
  {
    ProgressDisplay d(lines.File(), ProgressDisplay::Mode::kLines);
    d.EngineText("  BANNER");  // a line that arrives in two parts
    d.Progress("analysis started");
    d.EngineText(" END\n");
    d.Progress("load case 1 of 1: finished");
    d.Finish();
  }
  EXPECT_EQ(lines.Text(),
            "  BANNER\nkorva: analysis started\n END\nkorva: load case 1 of 1: finished\n");

  Capture quiet;
  ProgressDisplay d(quiet.File(), ProgressDisplay::Mode::kQuiet);
  d.EngineText("  BANNER\n");
  d.Progress("analysis started");
  d.EngineText(" **** FATAL ERROR ****\n");
  d.Finish();
  EXPECT_EQ(quiet.Text(), "");
  EXPECT_EQ(d.HeldEngineText(), "  BANNER\n **** FATAL ERROR ****\n");
}

}  // namespace
}  // namespace korva::cli
