#pragma once
// Numbers of the text files a run writes, read back by column where the layouts place them. A
// field that the writer filled with asterisks (a value too wide for it) reads as NaN rather than
// running into its neighbour, and "Infinity" and "NaN" read as themselves.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korva::results {

// A file of the run that does not hold what its layouts write: the message names the file and the
// line, what was expected there and what was found.
class FileFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "model.res, line 12: expected <what>, found "<line>"" (a long line is shortened).
[[noreturn]] void ThrowFormatError(const std::string& file, size_t line, const std::string& what,
                                   std::string_view found);
// "model.res: the file ends after line 12 where <what> is expected".
[[noreturn]] void ThrowEndOfFile(const std::string& file, size_t lines, const std::string& what);

// `s` without leading and trailing blanks (and the carriage return of a CR LF line end).
std::string_view Trimmed(std::string_view s);
bool StartsWith(std::string_view s, std::string_view prefix);

// The number in a field of text: a real as the layouts write it ("1.23E-03", "-0.5", "1.2+100"
// with a three-digit exponent, "Infinity", "-Infinity", "NaN") or an integer; a field of
// asterisks is NaN. Blanks around it are allowed; nothing when the text is blank or not a number.
std::optional<double> FieldNumber(std::string_view field);

// The number in columns [column, column + width) of `line` (0-based); nothing when the field lies
// past the end of the line, is blank or does not hold a number.
std::optional<double> CellAt(std::string_view line, size_t column, size_t width);

// The numbers of the fields of `width` columns starting at `first`, one every `stride` columns,
// up to the last field that holds text. Nothing when one of them is not a number.
std::optional<std::vector<double>> CellsFrom(std::string_view line, size_t first, size_t width,
                                             size_t stride);

// The blank-separated numbers of a line; nothing when one of its words is not a number.
std::optional<std::vector<double>> Words(std::string_view line);

// The lines of a text, without their line ends ("\n" or "\r\n").
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace korva::results
