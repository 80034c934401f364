/*
 * Turns layout text into the flat node list. The constructor trims the text and removes the
 * enclosing parentheses and any trailing `\` or `$`. Parser then walks the items with a cursor:
 * ParseList loops over items separated by commas, and ParseItem recurses into it for each group. A
 * group is pushed as a begin node, then its inner nodes, then an end node, and the two ends get
 * each other's index once the inner list is done. DataKinds later walks these matched pairs to
 * expand repeat counts.
 */
#include "text/format_layout.h"

#include <cctype>
#include <limits>
#include <stdexcept>

namespace korva::text {
namespace {

using Kind = LayoutNode::Kind;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Index one past the parenthesis that closes the one at `open`, skipping quoted texts; npos when
// it is never closed.
size_t ClosingParen(std::string_view s, size_t open) {
  // Depth counts from the parenthesis at `open` itself, so it returns when the count gets back to
  // zero; for "(A(B))" with open 0 the result is 6.
  int depth = 0;
  for (size_t i = open; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\'' || c == '"') {
      // Skip the quoted text; a doubled quote is part of it.
      for (++i; i < s.size(); ++i) {
        if (s[i] == c) {
          if (i + 1 < s.size() && s[i + 1] == c) {
            ++i;
          } else {
            break;
          }
        }
      }
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0) return i + 1;
    }
  }
  return std::string_view::npos;
}

// Holds references to the layout text and to the node vector being filled, so both must outlive
// the parser; `i_` is a cursor kept inside [begin, end_).
class Parser {
 public:
  Parser(const std::string& text, std::vector<LayoutNode>& nodes) : s_(text), nodes_(nodes) {}

  // Parses the items in [begin, end) of the layout text at the outer level.
  void ParseOuter(size_t begin, size_t end) {
    i_ = begin;
    end_ = end;
    ParseList(0);
  }
  size_t ReversionIndex() const { return reversion_index_; }

  [[noreturn]] void Fail(const std::string& what) const { Fail(what, i_); }
  // The column in the message is the 1-based position of `at` in the full layout text, not in the
  // item range.
  [[noreturn]] void Fail(const std::string& what, size_t at) const {
    throw std::invalid_argument("layout \"" + s_ + "\": " + what + " at column " +
                                std::to_string(at + 1));
  }

 private:
  void SkipBlanks() {
    while (i_ < end_ && IsBlank(s_[i_])) ++i_;
  }
  bool AtEnd() const { return i_ >= end_; }
  char Peek() const { return AtEnd() ? '\0' : s_[i_]; }

  // An unsigned count; -1 when no digit stands here.
  int32_t Count() {
    SkipBlanks();
    if (AtEnd() || !IsDigit(s_[i_])) return -1;
    int64_t v = 0;
    while (i_ < end_ && IsDigit(s_[i_])) {
      v = v * 10 + (s_[i_] - '0');
      // Stopping at 100000 keeps `v` far from overflow and keeps the result within int32_t.
      if (v > 100000) Fail("number too large");
      ++i_;
    }
    return static_cast<int32_t>(v);
  }

  // Returns with the cursor on the ')', and the group case steps past it; reaching the end inside
  // a group fails instead of returning.
  void ParseList(int depth) {
    for (;;) {
      SkipBlanks();
      if (AtEnd()) {
        if (depth > 0) Fail("missing ')'");
        return;
      }
      char c = s_[i_];
      if (c == ')') {
        if (depth == 0) Fail("unexpected ')'");
        return;
      }
      if (c == ',') {
        ++i_;
        continue;
      }
      ParseItem(depth);
    }
  }

  // A sign is accepted only in front of P, so "-2P" gives a kScale node of width -2. Because P
  // returns right away, the E of "1PE12.4" is read as the next item even without a comma.
  void ParseItem(int depth) {
    size_t item_start = i_;
    bool negative = false;
    if (Peek() == '-' || Peek() == '+') {
      negative = Peek() == '-';
      ++i_;
    }
    int32_t n = Count();
    bool signed_number = item_start != i_ && (s_[item_start] == '-' || s_[item_start] == '+');
    if (signed_number && n < 0) Fail("a sign without a number", item_start);
    SkipBlanks();
    if (AtEnd()) Fail("a number without a descriptor", item_start);
    char c = Upper(s_[i_]);
    if (c == 'P') {
      ++i_;
      if (n < 0) Fail("P needs a scale factor", item_start);
      Push({.kind = Kind::kScale, .width = negative ? -n : n});
      return;
    }
    if (signed_number) Fail("a signed number is allowed only before P", item_start);
    // Zero is allowed only for X, and "0X" gives a skip of width 0.
    if (n == 0 && c != 'X') Fail("a repeat count must be at least 1", item_start);
    int32_t repeat = n < 0 ? 1 : n;

    switch (c) {
      case '(': {
        ++i_;
        size_t begin = nodes_.size();
        // This is overwritten at each group on the outer level, so the last such group sets the
        // reversion point.
        if (depth == 0) reversion_index_ = begin;
        Push({.kind = Kind::kGroupBegin, .repeat = repeat});
        ParseList(depth + 1);
        // ParseList either fails or stops on a ')', so this always steps over a closing
        // parenthesis.
        ++i_;  // the ')'
        size_t end = nodes_.size();
        Push({.kind = Kind::kGroupEnd, .match = static_cast<int32_t>(begin)});
        nodes_[begin].match = static_cast<int32_t>(end);
        return;
      }
      case '\'':
      case '"':
        ParseText(repeat);
        return;
      case 'X':
        ++i_;
        Push({.kind = Kind::kSkip, .width = n < 0 ? 1 : n});
        return;
      case '/':
        ++i_;
        Push({.kind = Kind::kSlash, .repeat = repeat});
        return;
      default:
        break;
    }
    // A zero count has already failed above, so only counts of 1 or more get here.
    if (n >= 0 && (c == ':' || c == '$' || c == '\\' || c == 'T' || c == 'S' || c == 'B')) {
      Fail("no repeat count is allowed here", item_start);
    }
    switch (c) {
      case ':':
        ++i_;
        Push({.kind = Kind::kColon});
        return;
      case '$':
      case '\\':
        ++i_;
        Push({.kind = Kind::kOpenEnd});
        return;
      case 'T': {
        ++i_;
        char next = Upper(Peek());
        Kind kind = Kind::kTabTo;
        if (next == 'L' || next == 'R') {
          // TRn gives the same kSkip node as nX.
          kind = next == 'L' ? Kind::kTabLeft : Kind::kSkip;
          ++i_;
        }
        int32_t count = Count();
        // A missing count (-1) and a count of 0 are both rejected here.
        if (count < 1) Fail("T, TL and TR need a column count of at least 1", item_start);
        Push({.kind = kind, .width = count});
        return;
      }
      case 'S': {
        ++i_;
        char next = Upper(Peek());
        char sign = '-';
        if (next == 'P') {
          sign = '+';
          ++i_;
        } else if (next == 'S') {
          ++i_;
        }
        Push({.kind = Kind::kSign, .code = sign});
        return;
      }
      case 'B': {
        ++i_;
        char next = Upper(Peek());
        if (next != 'N' && next != 'Z') Fail("unknown descriptor", item_start);
        // No node is pushed, so BN and BZ leave no trace in the node list.
        ++i_;  // blank handling applies to reading only
        return;
      }
      case 'I':
      case 'F':
      case 'E':
      case 'D':
      case 'G':
      case 'A':
        ParseData(c, repeat, item_start);
        return;
      default:
        Fail("unknown descriptor", item_start);
    }
  }

  // `offset` and `length` cover the raw inside of the quotes with doubled quotes left in. An
  // unterminated text is reported at the column of its opening quote.
  void ParseText(int32_t repeat) {
    char quote = s_[i_];
    size_t start = ++i_;
    for (;;) {
      if (i_ >= end_) Fail("unterminated quoted text", start - 1);
      if (s_[i_] == quote) {
        if (i_ + 1 < end_ && s_[i_ + 1] == quote) {
          i_ += 2;
          continue;
        }
        break;
      }
      ++i_;
    }
    Push({.kind = Kind::kText,
          .code = quote,
          .repeat = repeat,
          .offset = static_cast<int32_t>(start),
          .length = static_cast<int32_t>(i_ - start)});
    ++i_;  // the closing quote
  }

  void ParseData(char c, int32_t repeat, size_t item_start) {
    ++i_;
    LayoutNode node{.kind = Kind::kData, .code = c, .repeat = repeat};
    if (c == 'E' && Upper(Peek()) == 'S') {
      node.code = 'S';
      ++i_;
    } else if (c == 'E' && Upper(Peek()) == 'N') {
      Fail("unknown descriptor EN", item_start);
    }
    node.width = Count();
    if (c == 'A') {
      if (node.width == 0) Fail("A needs a width of at least 1", item_start);
      Push(node);
      return;
    }
    if (node.width < 0) Fail(std::string("descriptor needs a width"), item_start);
    if (node.width == 0 && c != 'I' && c != 'F') {
      Fail("a zero width is allowed only for I and F", item_start);
    }
    SkipBlanks();
    if (Peek() == '.') {
      ++i_;
      node.digits = Count();
      if (node.digits < 0) Fail("a digit count must follow the point", item_start);
    } else if (c != 'I') {
      Fail("descriptor needs a digit count (w.d)", item_start);
    }
    // In "G10.3ES12.4" the E is followed by 'S' rather than a digit, so the cursor is restored and
    // ES becomes the next descriptor.
    if ((node.code == 'E' || node.code == 'S' || node.code == 'G') && Upper(Peek()) == 'E') {
      size_t save = i_;
      ++i_;
      int32_t e = Count();
      if (e < 0) {
        i_ = save;  // an E descriptor follows without a comma
      } else {
        if (e == 0) Fail("an exponent width must be at least 1", item_start);
        node.exponent_digits = e;
      }
    }
    Push(node);
  }

  void Push(const LayoutNode& node) { nodes_.push_back(node); }

  const std::string& s_;
  std::vector<LayoutNode>& nodes_;
  size_t i_ = 0;
  size_t end_ = 0;
  size_t reversion_index_ = 0;
};

// Expands the group between `begin` and `end` `repeat` times by recursion. Setting `i` to the
// group's end index lets the loop's increment step past the kGroupEnd node.
void AppendKinds(const std::vector<LayoutNode>& nodes, size_t begin, size_t end, std::string& out) {
  for (size_t i = begin; i < end; ++i) {
    const LayoutNode& node = nodes[i];
    if (node.kind == Kind::kData) {
      out.append(static_cast<size_t>(node.repeat), node.code == 'S' ? 'E' : node.code);
    } else if (node.kind == Kind::kGroupBegin) {
      size_t group_end = static_cast<size_t>(node.match);
      for (int32_t r = 0; r < node.repeat; ++r) AppendKinds(nodes, i + 1, group_end, out);
      i = group_end;
    }
  }
}

}  // namespace

// The outer parentheses are removed only when nothing but blanks, commas, `\` or `$` follows the
// matching ')'. In "(I3),(A)" a '(' follows, so the whole text is parsed as the item list.
Layout::Layout(std::string_view text) : text_(text) {
  // Find the item list: drop blanks at both ends and a `\` or `$` after the closing
  // parenthesis, then the outer parentheses when they enclose the whole layout.
  size_t begin = 0, end = text_.size();
  while (begin < end && IsBlank(text_[begin])) ++begin;
  while (end > begin && IsBlank(text_[end - 1])) --end;
  size_t list_begin = begin, list_end = end;
  if (begin < end && text_[begin] == '(') {
    size_t close = ClosingParen(text_, begin);
    if (close != std::string::npos) {
      size_t after = close;
      bool open = false;
      while (after < end && (IsBlank(text_[after]) || text_[after] == '\\' || text_[after] == '$' ||
                             text_[after] == ',')) {
        if (text_[after] == '\\' || text_[after] == '$') open = true;
        ++after;
      }
      if (after == end) {
        list_begin = begin + 1;
        // `close` is one past the ')', so `close - 1` leaves the parenthesis out of the list.
        list_end = close - 1;
        open_after_ = open;
      }
    }
  }
  Parser parser(text_, nodes_);
  parser.ParseOuter(list_begin, list_end);
  reversion_index_ = parser.ReversionIndex();
  // The flag from after the parentheses becomes a final kOpenEnd node, so the interpreter sees it
  // like a `$` inside the list.
  if (open_after_) nodes_.push_back({.kind = Kind::kOpenEnd});
  // The scan runs over the flat list, so it also counts data descriptors nested in groups after
  // the reversion index.
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].kind != Kind::kData) continue;
    has_data_ = true;
    if (i >= reversion_index_) reversion_has_data_ = true;
  }
}

std::string Layout::DataKinds() const {
  std::string out;
  AppendKinds(nodes_, 0, nodes_.size(), out);
  return out;
}

}  // namespace korva::text
