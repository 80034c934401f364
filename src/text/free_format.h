#pragma once
// Free-format (list-directed) reading of the input data file and of Names.dat.
//
// A record starts at the beginning of the next line, takes as many lines as it needs and ignores
// what remains on its last line. Values are separated by blanks or a comma; a slash ends the
// record and leaves the remaining items unchanged; an empty value between commas, or r*, leaves
// its item unchanged; r*v repeats v; reals take E or D exponents; text is quoted with ' or "
// (a doubled quote stands for one) or ends at the first blank, comma or slash.
//
// Every failure is an InputError naming the file, the line and what was expected, e.g.
//   input.dat, line 42: expected a real number for the pile length, found "12,5x"

#include <cstdint>
#include <initializer_list>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/input_error.h"

namespace korva::text {

// One item of a record: where the value goes and what it is called in messages.
struct Item {
  enum class Kind { kInt, kReal, kText };
  Kind kind;
  void* target;
  std::string_view name;  // "the pile length", "the number of load cases", ...
};
inline Item Int(int32_t& v, std::string_view name) { return {Item::Kind::kInt, &v, name}; }
inline Item Real(double& v, std::string_view name) { return {Item::Kind::kReal, &v, name}; }
inline Item Text(std::string& v, std::string_view name) { return {Item::Kind::kText, &v, name}; }

class FreeFormatReader {
 public:
  // Reads from a text already in memory; `file_name` is used in messages.
  FreeFormatReader(std::string file_name, std::string content);
  // Reads the whole file; throws InputError(status) when it cannot be opened or read.
  static FreeFormatReader FromFile(const std::string& path, int32_t status_if_unreadable);

  // One free-format record filling `items` in order.
  void ReadRecord(std::span<const Item> items);
  void ReadRecord(std::initializer_list<Item> items) {
    ReadRecord(std::span<const Item>(items.begin(), items.size()));
  }
  // One text line: its first `width` characters, blank-padded to `width`. `what` names the
  // line in the end-of-file message.
  std::string ReadTextLine(std::string_view what, size_t width = 80);

  const std::string& FileName() const { return file_name_; }
  // Line number (1-based) of the last line consumed, 0 before the first.
  int LineNumber() const { return line_no_; }
  bool AtEnd() const;

  // Status used for malformed values and early end of file (set by the owner of the reader).
  void SetErrorStatus(int32_t malformed, int32_t end_of_file) {
    malformed_status_ = malformed;
    eof_status_ = end_of_file;
  }
  // Raises an InputError for the current line: "<file>, line <n>: <message>".
  [[noreturn]] void Fail(int32_t status, const std::string& message) const;

 private:
  std::string file_name_;
  std::string content_;
  size_t pos_ = 0;   // start of the next unread line
  int line_no_ = 0;  // number of the last line consumed
  int32_t malformed_status_ = 1;
  int32_t eof_status_ = 1;
};

}  // namespace korva::text
