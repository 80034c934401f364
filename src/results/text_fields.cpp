/*
 * Helpers for reading the fixed-column text files of a run. SplitLines cuts the text into lines,
 * CellAt and CellsFrom cut fields by column and Words cuts them at blanks, and FieldNumber turns
 * each field into a number. Parsers report a line that does not fit its layout through
 * ThrowFormatError and ThrowEndOfFile, both of which throw FileFormatError.
 */
#include "results/text_fields.h"

#include <cmath>
#include <limits>

#include "text/free_format_number.h"

namespace korva::results {
namespace {

constexpr size_t kShownLineLength = 100;

// An empty field is not counted as asterisks, so a blank field reads as missing rather than NaN.
bool AllAsterisks(std::string_view s) { return !s.empty() && s.find_first_not_of('*') == s.npos; }

}  // namespace

void ThrowFormatError(const std::string& file, size_t line, const std::string& what,
                      std::string_view found) {
  std::string shown(Trimmed(found));
  // Keeps messages short: a 250-character line shows its first 100 characters followed by "...".
  if (shown.size() > kShownLineLength) shown = shown.substr(0, kShownLineLength) + "...";
  throw FileFormatError(file + ", line " + std::to_string(line) + ": expected " + what +
                        (shown.empty() ? ", found an empty line" : ", found \"" + shown + "\""));
}

void ThrowEndOfFile(const std::string& file, size_t lines, const std::string& what) {
  throw FileFormatError(file + ": the file ends after line " + std::to_string(lines) + " where " +
                        what + " is expected");
}

std::string_view Trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == s.npos) return {};
  const size_t last = s.find_last_not_of(" \t\r");
  // For "  12.5 \r", first is 2 and last is 5, which gives "12.5".
  return s.substr(first, last + 1 - first);
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

std::optional<double> FieldNumber(std::string_view field) {
  const std::string_view t = Trimmed(field);
  if (t.empty()) return std::nullopt;
  if (AllAsterisks(t) || t == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (t == "Infinity" || t == "+Infinity") return std::numeric_limits<double>::infinity();
  if (t == "-Infinity") return -std::numeric_limits<double>::infinity();
  double v = 0.0;
  switch (text::ParseFreeFormatReal(t, v)) {
    case text::NumberParse::kOk:
      return v;
    // A value the parser reports as out of range becomes an infinity with the sign of its first
    // character, not an error.
    case text::NumberParse::kOutOfRange:
      return t[0] == '-' ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
    case text::NumberParse::kMalformed:
      break;
  }
  return std::nullopt;
}

std::optional<double> CellAt(std::string_view line, size_t column, size_t width) {
  // substr clips a field that runs past the line end, so a short last field still reads. Only a
  // field that starts at or past the end is missing.
  if (column >= line.size()) return std::nullopt;
  return FieldNumber(line.substr(column, width));
}

std::optional<std::vector<double>> CellsFrom(std::string_view line, size_t first, size_t width,
                                             size_t stride) {
  std::vector<double> values;
  for (size_t column = first; column < line.size(); column += stride) {
    const std::string_view field = line.substr(column, width);
    if (Trimmed(field).empty()) {
      // A blank field followed only by blanks ends the row. With width 10 and stride 10, a blank
      // second field followed by "3.0" is a gap, and the whole line is rejected.
      if (Trimmed(line.substr(column)).empty()) break;  // the blank of the line end
      return std::nullopt;                              // a hole between values
    }
    const std::optional<double> v = FieldNumber(field);
    if (!v) return std::nullopt;
    values.push_back(*v);
  }
  return values;
}

std::optional<std::vector<double>> Words(std::string_view line) {
  std::vector<double> values;
  size_t i = 0;
  while (true) {
    i = line.find_first_not_of(" \t\r", i);
    if (i == line.npos) break;
    // For the last word, find_first_of returns npos, and min clamps it to the line end.
    const size_t end = std::min(line.find_first_of(" \t\r", i), line.size());
    const std::optional<double> v = FieldNumber(line.substr(i, end - i));
    if (!v) return std::nullopt;
    values.push_back(*v);
    i = end;
  }
  return values;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == text.npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // One CR before the newline is stripped. A trailing "\n" adds no empty line, while "a\n\nb"
    // gives "a", "" and "b".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace korva::results
