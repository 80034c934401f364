#pragma once
// Free-format (list-directed) reading of the input data file and of Names.dat.
//
// A record starts at the beginning of the next line, takes as many lines as it needs and ignores
// what remains on its last line. Values are separated by blanks (tabs and a carriage return
// count as blanks, so CR LF line ends read like LF) or by one comma with optional blanks; a slash
// ends the record and leaves the remaining items unchanged; an empty value between commas, a
// comma at the start of the record, or r*, leaves its item unchanged; r*v stands for r copies of
// v, which fill the following items, and copies left over when the record is full are ignored.
// Reals take E or D exponents (either case), or a signed exponent without a letter ("1.0+5");
// integer items take integers only. Text is quoted with ' or " (a doubled quote stands for one,
// and the text may hold blanks, commas and slashes and run on over line ends, which are dropped)
// or, undelimited, ends at the first blank, comma or slash.
//
// Three things are refused on purpose although some Fortran runtimes let them through: a real
// that overflows double precision and the words "Infinity" and "NaN" (no pile or soil value can
// be infinite, and either would spread through the analysis unnoticed), the Q exponent letter,
// and a semicolon as a separator (it is one only in decimal-comma input, where "2;5" might mean
// something else). A repeated value r*v is taken as r appearances of v, so "2*1" can fill an
// integer and then a real item.
//
// A line end counts as a blank wherever it falls: blank lines before a record are skipped, and
// a slash or comma at the start of a line means what it would after a blank on the line before.
// A UTF-8 byte-order mark at the start of the content is not part of the first line.
//
// A line longer than kMaxLineLength characters is refused (with the malformed-value status of the
// reader) when the reader comes to it: no record comes near that length, and such a line is
// either not an input file at all or a fault that would otherwise be reported far from it.
//
// Every failure is an InputError naming the file, the line and what was expected, e.g.
//   input.dat, line 42: expected a real number for the pile length, found "12,5x"
// and carrying the status chosen for this reader (ReadStatus).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "run/status.h"
#include "text/input_error.h"

namespace korva::text {

// The longest line the reader takes, in characters (the line end not counted).
inline constexpr size_t kMaxLineLength = 65536;

// One item of a record: where the value goes and what it is called in messages.
struct Item {
  enum class Kind { kInt, kReal, kText };
  Kind kind;
  void* target;
  std::string_view name;  // "the pile length", "the number of load cases", ...
  // Text items only: 0 stores the text as read; otherwise the text is cut or blank-padded to
  // this many characters, as a name field of fixed width holds it.
  size_t width = 0;
};
inline Item Int(int32_t& v, std::string_view name) { return {Item::Kind::kInt, &v, name}; }
inline Item Real(double& v, std::string_view name) { return {Item::Kind::kReal, &v, name}; }
inline Item Text(std::string& v, std::string_view name, size_t width = 0) {
  return {Item::Kind::kText, &v, name, width};
}

// The status codes an InputError of a reader carries.
struct ReadStatus {
  int32_t unreadable = run::kStatusInputUnreadable;  // the file cannot be opened or read
  int32_t malformed = run::kStatusInputMalformed;    // a value that is not what is due
  int32_t end_of_file = run::kStatusInputEndOfFile;  // the file ends before a record is complete
};
inline constexpr ReadStatus kInputFileStatus{};
inline constexpr ReadStatus kNamesFileStatus{run::kStatusNamesFileUnreadable,
                                             run::kStatusNamesFileMalformed,
                                             run::kStatusNamesFileMalformed};

class FreeFormatReader {
 public:
  // Reads from a text already in memory; `file_name` is used in messages.
  FreeFormatReader(std::string file_name, std::string content, ReadStatus status = {});
  // Reads the whole file (opened for reading only; a regular file of at most kMaxInputFileBytes,
  // text/regular_file.h); throws InputError(status.unreadable) when it cannot be opened or read.
  // Messages name the file by `path` as given.
  static FreeFormatReader FromFile(const std::string& path, ReadStatus status = {});
  static FreeFormatReader FromFile(const std::string& path, int32_t status_if_unreadable);

  // One free-format record filling `items` in order. An empty list skips one line.
  void ReadRecord(std::span<const Item> items);
  void ReadRecord(std::initializer_list<Item> items) {
    ReadRecord(std::span<const Item>(items.begin(), items.size()));
  }
  // One text line: its first `width` characters, blank-padded to `width` (a CR before the line
  // end is not part of the line; tabs are kept). `what` names the line in the end-of-file
  // message.
  std::string ReadTextLine(std::string_view what, size_t width = 80);

  const std::string& FileName() const { return file_name_; }
  // Line number (1-based) of the last line consumed, 0 before the first.
  int LineNumber() const { return line_no_; }
  // Line on which item `index` of the last record got its value; for an item left unchanged by
  // a slash or a null value, the line where that happened. 0 for an index outside the record.
  int ItemLine(size_t index) const;
  bool AtEnd() const;

  // Status used for malformed values and early end of file (set by the owner of the reader).
  void SetErrorStatus(int32_t malformed, int32_t end_of_file) {
    status_.malformed = malformed;
    status_.end_of_file = end_of_file;
  }
  const ReadStatus& Status() const { return status_; }

  // Raises an InputError for the current line: "<file>, line <n>: <message>".
  [[noreturn]] void Fail(int32_t status, const std::string& message) const;
  // The same for a given line ("<file>: <message>" when `line` is 0 or below).
  [[noreturn]] void FailAt(int line, int32_t status, const std::string& message) const;

 private:
  struct Scan;  // the cursor of one record

  // Refuses the line that starts at `line_start` (line `line_no`) when it is longer than
  // kMaxLineLength; each line is measured once, when the reader first comes to it.
  void CheckLineLength(size_t line_start, int line_no);

  std::string file_name_;
  std::string content_;
  ReadStatus status_;
  size_t pos_ = 0;               // start of the next unread line
  int line_no_ = 0;              // number of the last line consumed
  std::vector<int> item_lines_;  // ItemLine of the last record
  size_t measured_to_ = 0;       // end of the last line whose length was checked
};

}  // namespace korva::text
