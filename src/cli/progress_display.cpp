/*
 * Turns the engine's progress messages into short phrases and shares one output stream between
 * those phrases and the engine's own text. DescribeProgress flattens a message with JoinedLines
 * and, when it matches the engine's analysis pattern, rebuilds it as "load case k of n…" with the
 * load fraction turned into a percentage by Percent. ProgressDisplay tracks the cursor with two
 * flags: line_shown_ (the progress line is on screen) and engine_mid_line_ (the engine left a line
 * unfinished). With these it erases the progress line before engine text and redraws it after.
 * Progress and EngineText may come in any order, and Finish comes last.
 */
#include "cli/progress_display.h"

#include <cstdlib>
#include <regex>

namespace korva::cli {
namespace {

// Erase from the cursor to the end of the line (ANSI): a shorter message leaves nothing of the
// longer one before it.
constexpr const char* kEraseToEnd = "\x1b[K";

// Splits on '\n', trims blanks, carriage returns and tabs from each piece, drops pieces left
// empty, and joins the rest with one space; "a\n  b \r\n\n" gives "a b", and an empty message
// gives "". The loop runs while start <= size so the text after the last newline is still read.
std::string JoinedLines(std::string_view message) {
  std::string joined;
  size_t start = 0;
  while (start <= message.size()) {
    size_t end = message.find('\n', start);
    if (end == std::string_view::npos) end = message.size();
    std::string_view line = message.substr(start, end - start);
    const size_t first = line.find_first_not_of(" \r\t");
    if (first != std::string_view::npos) {
      line = line.substr(first, line.find_last_not_of(" \r\t") + 1 - first);
      if (!joined.empty()) joined += ' ';
      joined += line;
    }
    start = end + 1;
  }
  return joined;
}

std::string Percent(const std::string& fraction) {
  char buf[32];
  // "0.6250" gives 62.5 and is printed "62.5"; text strtod cannot read gives 0.0.
  std::snprintf(buf, sizeof buf, "%.1f", std::strtod(fraction.c_str(), nullptr) * 100.0);
  return buf;
}

}  // namespace

std::string DescribeProgress(std::string_view message) {
  const std::string joined = JoinedLines(message);
  // Only this exact joined text is reworded; any other message either matches the pattern below or
  // is shown unchanged.
  if (joined == "- ANALYSIS STARTED") return "analysis started";
  // The engine's messages (I3 counts, F10.4 or F9.3 load fractions).
  const std::regex analysis(
      R"(- ANALYSIS FOR LOAD (CASE|COMB\.?) +(\d+)/ *(\d+)(?: (STARTED|FINISHED))?)"
      R"((?: (?:DOF: *(\d+)/ *(\d+) )?STEP: *(\d+) TCUR: *([0-9.]+) ITERATION: *(\d+))?)");
  std::smatch m;
  // regex_match needs the whole joined text to match, so a message with extra words is returned as
  // joined.
  if (!std::regex_match(joined, m, analysis)) return joined;
  // Group 1 is "CASE", "COMB" or "COMB."; every value other than "CASE" names a combination.
  std::string text = std::string(m[1] == "CASE" ? "load case " : "load combination ") + m[2].str() +
                     " of " + m[3].str();
  if (m[4].matched) return text + ": " + (m[4] == "STARTED" ? "started" : "finished");
  // Without the STEP part (group 7), only "load case k of n" is left.
  if (!m[7].matched) return text;
  // An estimation pass names its degree of freedom and its load level (the point), not a count.
  if (m[5].matched) text += ", estimation DOF " + m[5].str() + " point " + m[6].str();
  // "DOF: 2/ 5 STEP: 1 TCUR: 0.5000 ITERATION: 3" after the case part gives ", estimation DOF 2
  // point 5: step 1 at 50.0 % of the load, iteration 3".
  return text + ": step " + m[7].str() + " at " + Percent(m[8].str()) +
         " % of the load, iteration " + m[9].str();
}

// Returns to column 0 and erases the line, but only when the progress line is the one on screen,
// so engine text is never wiped.
void ProgressDisplay::ClearLine() {
  if (line_shown_) {
    std::fputs("\r", out_);
    std::fputs(kEraseToEnd, out_);
    line_shown_ = false;
  }
}

// Skipped while the engine's text is mid-line, because the leading '\r' would overwrite that
// partial line; the next EngineText that ends its line redraws the progress.
void ProgressDisplay::DrawLine() {
  if (description_.empty() || engine_mid_line_) return;
  std::fputs(("\rkorva: " + description_).c_str(), out_);
  std::fputs(kEraseToEnd, out_);
  line_shown_ = true;
}

void ProgressDisplay::Progress(const std::string& description) {
  // A repeat of the shown description writes nothing. In quiet mode description_ still changes,
  // but nothing is drawn.
  if (description.empty() || description == description_) return;
  description_ = description;
  switch (mode_) {
    case Mode::kQuiet:
      return;
    case Mode::kLines:
      // In line mode an unfinished engine line is ended first, so the progress gets a line of its
      // own.
      if (engine_mid_line_) {
        std::fputs("\n", out_);
        engine_mid_line_ = false;
      }
      std::fprintf(out_, "korva: %s\n", description_.c_str());
      break;
    case Mode::kTerminal:
      DrawLine();
      break;
  }
  std::fflush(out_);
}

void ProgressDisplay::EngineText(std::string_view text) {
  if (text.empty()) return;
  if (mode_ == Mode::kQuiet) {
    // Quiet mode keeps everything for HeldEngineText, so a failed run can still show what the
    // engine said.
    held_.append(text);
    return;
  }
  // The progress line is cleared first, so the engine text starts at column 0; the text then sets
  // engine_mid_line_, which decides whether DrawLine may redraw after it.
  ClearLine();
  std::fwrite(text.data(), 1, text.size(), out_);
  // text.back() is valid here because empty text returned at the top.
  engine_mid_line_ = text.back() != '\n';
  if (mode_ == Mode::kTerminal) DrawLine();
  std::fflush(out_);
}

// Ends a shown progress line and then any unfinished engine line with a newline, so whatever is
// printed after the run starts on a fresh line; quiet mode only flushes.
void ProgressDisplay::Finish() {
  if (mode_ == Mode::kTerminal && line_shown_) {
    std::fputs("\n", out_);
    line_shown_ = false;
  }
  if (engine_mid_line_ && mode_ != Mode::kQuiet) {
    std::fputs("\n", out_);
    engine_mid_line_ = false;
  }
  std::fflush(out_);
}

}  // namespace korva::cli
