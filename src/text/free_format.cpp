#include "text/free_format.h"

#include <algorithm>
#include <utility>

#include "text/free_format_number.h"
#include "text/regular_file.h"

namespace korva::text {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kShownTokenLength = 40;  // longest piece of a bad value quoted in a message

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The value being shown in a message: control characters become '?', and a long value is cut
// (not inside a UTF-8 character) and marked with "...".
std::string Shown(std::string_view raw) {
  bool cut = false;
  if (raw.size() > kShownTokenLength) {
    size_t n = kShownTokenLength;
    while (n > 0 && (static_cast<unsigned char>(raw[n]) & 0xC0) == 0x80) --n;
    raw = raw.substr(0, n);
    cut = true;
  }
  std::string out;
  out.reserve(raw.size() + 3);
  for (char c : raw) {
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u == 0x7F) ? '?' : c;
  }
  if (cut) out += "...";
  return out;
}

std::string ItemName(const Item& item, size_t index) {
  if (!item.name.empty()) return std::string(item.name);
  return "item " + std::to_string(index + 1) + " of the record";
}

}  // namespace

// The cursor of one record: the position in the content and the number of the line it is on.
struct FreeFormatReader::Scan {
  FreeFormatReader& reader;
  const std::string& s;
  size_t p;
  int line;

  bool AtEof() const { return p >= s.size(); }
  char Peek() const { return s[p]; }
  // Skips blanks and line ends; false at the end of the content.
  bool SkipBlanksAndLines() {
    while (p < s.size()) {
      const char c = s[p];
      if (c == '\n') {
        ++line;
        ++p;
        reader.CheckLineLength(p, line);
      } else if (IsBlank(c)) {
        ++p;
      } else {
        return true;
      }
    }
    return false;
  }
  // A character that ends an undelimited value: a blank, comma, slash or line end.
  bool AtValueEnd() const {
    if (p >= s.size()) return true;
    const char c = s[p];
    return IsBlank(c) || c == ',' || c == '/' || c == '\n';
  }
};

FreeFormatReader::FreeFormatReader(std::string file_name, std::string content, ReadStatus status)
    : file_name_(std::move(file_name)), content_(std::move(content)), status_(status) {
  if (std::string_view(content_).starts_with(kByteOrderMark)) {
    content_.erase(0, kByteOrderMark.size());
  }
}

FreeFormatReader FreeFormatReader::FromFile(const std::string& path, int32_t status_if_unreadable) {
  ReadStatus status;
  status.unreadable = status_if_unreadable;
  return FromFile(path, status);
}

FreeFormatReader FreeFormatReader::FromFile(const std::string& path, ReadStatus status) {
  // Opened for reading only: the input data file is never written.
  std::string reason;
  std::optional<std::string> content = ReadRegularFile(path, kMaxInputFileBytes, reason);
  if (!content) throw InputError(status.unreadable, path + ": cannot be read (" + reason + ")");
  return FreeFormatReader(path, std::move(*content), status);
}

bool FreeFormatReader::AtEnd() const { return pos_ >= content_.size(); }

int FreeFormatReader::ItemLine(size_t index) const {
  return index < item_lines_.size() ? item_lines_[index] : 0;
}

void FreeFormatReader::CheckLineLength(size_t line_start, int line_no) {
  if (line_start >= content_.size() || line_start < measured_to_) return;
  size_t end = content_.find('\n', line_start);
  if (end == std::string::npos) end = content_.size();
  measured_to_ = end;
  size_t length = end - line_start;
  if (length > 0 && content_[end - 1] == '\r') --length;  // CR LF reads like LF
  if (length > kMaxLineLength) {
    FailAt(line_no, status_.malformed,
           "the line is " + std::to_string(length) + " characters long; a line may hold at most " +
               std::to_string(kMaxLineLength) + " characters");
  }
}

void FreeFormatReader::Fail(int32_t status, const std::string& message) const {
  FailAt(line_no_, status, message);
}

void FreeFormatReader::FailAt(int line, int32_t status, const std::string& message) const {
  if (line <= 0) throw InputError(status, file_name_ + ": " + message);
  throw InputError(status, file_name_ + ", line " + std::to_string(line) + ": " + message);
}

std::string FreeFormatReader::ReadTextLine(std::string_view what, size_t width) {
  if (pos_ >= content_.size()) {
    FailAt(line_no_ + 1, status_.end_of_file, "the file ends before " + std::string(what));
  }
  CheckLineLength(pos_, line_no_ + 1);
  size_t end = content_.find('\n', pos_);
  const size_t next = end == std::string::npos ? content_.size() : end + 1;
  if (end == std::string::npos) end = content_.size();
  if (end > pos_ && content_[end - 1] == '\r') --end;  // CR LF reads like LF
  std::string line = content_.substr(pos_, std::min(end - pos_, width));
  line.resize(width, ' ');
  pos_ = next;
  ++line_no_;
  return line;
}

void FreeFormatReader::ReadRecord(std::span<const Item> items) {
  Scan scan{*this, content_, pos_, line_no_ + 1};
  item_lines_.assign(items.size(), 0);
  CheckLineLength(pos_, line_no_ + 1);

  // The file ended while the record needed more: the message names the line after the last one,
  // where the missing value belongs.
  auto fail_end_of_file = [&](const std::string& message) {
    const bool open_last_line = !content_.empty() && content_.back() != '\n';
    FailAt(scan.line + (open_last_line ? 1 : 0), status_.end_of_file, message);
  };
  auto fail_before = [&](size_t index) {
    fail_end_of_file("the file ends before " + ItemName(items[index], index));
  };

  if (items.empty()) {
    // A request with no items passes over one line.
    if (scan.AtEof()) {
      FailAt(scan.line, status_.end_of_file, "the file ends before the next record");
    }
    size_t end = content_.find('\n', pos_);
    pos_ = end == std::string::npos ? content_.size() : end + 1;
    ++line_no_;
    return;
  }

  // The value of the current token, kept while a repeat r*v fills several items.
  struct Value {
    bool null = false;
    bool quoted = false;
    std::string text;   // the value (a quoted text without its quotes)
    std::string shown;  // the token as written, for messages
    int line = 0;
  } value;
  int32_t copies_left = 0;   // copies of `value` still to be given to the following items
  bool after_value = false;  // the last thing read was a value, so a comma is its separator

  auto store = [&](size_t index) {
    const Item& item = items[index];
    item_lines_[index] = value.line;
    if (value.null) return;
    switch (item.kind) {
      case Item::Kind::kInt: {
        int32_t v = 0;
        const NumberParse r =
            value.quoted ? NumberParse::kMalformed : ParseFreeFormatInt(value.text, v);
        if (r == NumberParse::kOutOfRange) {
          FailAt(value.line, status_.malformed,
                 "expected an integer from -2147483648 to 2147483647 for " + ItemName(item, index) +
                     ", found \"" + value.shown + "\"");
        }
        if (r != NumberParse::kOk) {
          FailAt(value.line, status_.malformed,
                 "expected an integer for " + ItemName(item, index) + ", found \"" + value.shown +
                     "\"");
        }
        *static_cast<int32_t*>(item.target) = v;
        break;
      }
      case Item::Kind::kReal: {
        double v = 0.0;
        const NumberParse r =
            value.quoted ? NumberParse::kMalformed : ParseFreeFormatReal(value.text, v);
        if (r == NumberParse::kOutOfRange) {
          FailAt(value.line, status_.malformed,
                 "expected a real number within the range of double precision for " +
                     ItemName(item, index) + ", found \"" + value.shown + "\"");
        }
        if (r != NumberParse::kOk) {
          FailAt(value.line, status_.malformed,
                 "expected a real number for " + ItemName(item, index) + ", found \"" +
                     value.shown + "\"");
        }
        *static_cast<double*>(item.target) = v;
        break;
      }
      case Item::Kind::kText: {
        auto& target = *static_cast<std::string*>(item.target);
        target = value.text;
        if (item.width > 0) target.resize(item.width, ' ');
        break;
      }
    }
  };

  for (size_t index = 0; index < items.size(); ++index) {
    if (copies_left > 0) {
      --copies_left;
      store(index);
      continue;
    }
    if (!scan.SkipBlanksAndLines()) fail_before(index);
    if (after_value && scan.Peek() == ',') {
      ++scan.p;
      if (!scan.SkipBlanksAndLines()) fail_before(index);
    }
    after_value = false;

    const char c = scan.Peek();
    if (c == '/') {
      // The record ends here; this item and the rest keep their values.
      std::fill(item_lines_.begin() + index, item_lines_.end(), scan.line);
      break;
    }
    if (c == ',') {
      // A null value: the comma stands in its place and is also its separator.
      value = Value{};
      value.null = true;
      value.line = scan.line;
      ++scan.p;
      store(index);
      continue;
    }

    // A value, perhaps with a repeat count r* in front of it.
    const size_t token_begin = scan.p;
    value = Value{};
    value.line = scan.line;
    int64_t repeat = 1;
    size_t digits_end = scan.p;
    while (digits_end < content_.size() && content_[digits_end] >= '0' &&
           content_[digits_end] <= '9') {
      ++digits_end;
    }
    if (digits_end > scan.p && digits_end < content_.size() && content_[digits_end] == '*') {
      repeat = 0;
      for (size_t k = scan.p; k < digits_end && repeat <= INT32_MAX; ++k) {
        repeat = repeat * 10 + (content_[k] - '0');
      }
      scan.p = digits_end + 1;
      const std::string shown_repeat = content_.substr(token_begin, scan.p - token_begin);
      if (repeat == 0 || repeat > INT32_MAX) {
        while (!scan.AtValueEnd()) ++scan.p;
        FailAt(value.line, status_.malformed,
               std::string(repeat == 0 ? "expected a repeat count of 1 or more"
                                       : "expected a repeat count up to 2147483647") +
                   " for " + ItemName(items[index], index) + ", found \"" +
                   Shown(std::string_view(content_).substr(token_begin, scan.p - token_begin)) +
                   "\"");
      }
      if (scan.AtValueEnd()) {
        // r* alone: r null values.
        value.null = true;
        value.shown = shown_repeat;
      }
    }

    if (!value.null) {
      const char first = scan.AtEof() ? '\0' : scan.Peek();
      const bool quoted = first == '\'' || first == '"';
      if (quoted && items[index].kind != Item::Kind::kText) {
        // A quoted text where a number is due: refused at once, without reading on to the
        // closing quote (which, if it is missing, would otherwise take the rest of the file).
        while (!scan.AtValueEnd()) ++scan.p;
        value.quoted = true;
        value.shown = Shown(std::string_view(content_).substr(token_begin, scan.p - token_begin));
        store(index);  // raises the error that names the item
      }
      if (quoted) {
        // Quoted text: a doubled quote stands for one; a line end inside it is dropped, so a
        // long name may run on to the next line.
        const int quote_line = scan.line;
        ++scan.p;
        bool closed = false;
        while (!scan.AtEof()) {
          const char ch = scan.Peek();
          if (ch == '\n') {
            if (!value.text.empty() && value.text.back() == '\r') value.text.pop_back();
            ++scan.line;
            ++scan.p;
            CheckLineLength(scan.p, scan.line);
          } else if (ch == first) {
            ++scan.p;
            if (!scan.AtEof() && scan.Peek() == first) {
              value.text += first;
              ++scan.p;
            } else {
              closed = true;
              break;
            }
          } else {
            value.text += ch;
            ++scan.p;
          }
        }
        if (!closed) {
          fail_end_of_file("the file ends inside the quoted text for " +
                           ItemName(items[index], index) + " that starts on line " +
                           std::to_string(quote_line));
        }
        value.quoted = true;
        if (!scan.AtValueEnd()) {
          const int junk_line = scan.line;
          while (!scan.AtValueEnd()) ++scan.p;
          const size_t from = std::max(token_begin, content_.rfind('\n', scan.p - 1) + 1);
          FailAt(junk_line, status_.malformed,
                 "expected a blank, comma or slash after the closing quote for " +
                     ItemName(items[index], index) + ", found \"" +
                     Shown(std::string_view(content_).substr(from, scan.p - from)) + "\"");
        }
        value.shown = Shown(std::string_view(content_).substr(token_begin, scan.p - token_begin));
      } else {
        const size_t text_begin = scan.p;
        while (!scan.AtValueEnd()) ++scan.p;
        value.text = content_.substr(text_begin, scan.p - text_begin);
        value.shown = Shown(std::string_view(content_).substr(token_begin, scan.p - token_begin));
      }
    }

    copies_left = static_cast<int32_t>(repeat - 1);
    after_value = true;
    store(index);
  }

  // The rest of the last line of the record is ignored.
  line_no_ = scan.line;
  const size_t end = content_.find('\n', scan.p);
  pos_ = end == std::string::npos ? content_.size() : end + 1;
}

}  // namespace korva::text
