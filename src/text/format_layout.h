#pragma once
// A report layout in the field notation, parsed into a flat list of nodes that the layout
// interpreter walks. Parsing is cheap (no allocation per quoted text: texts are kept as offsets
// into the layout's own copy), so Format parses on every call; a writer that prints many rows
// with one layout may keep a Layout and format with it instead.
//
// Accepted notation (blanks outside quotes are ignored, letters may be lower case, commas may be
// left out between items):
//   'text' and "text" (a doubled quote stands for one), with an optional repeat count
//   nX, Tn, TLn, TRn                       positioning
//   [r]Iw, [r]Iw.m                         integers (I0: as narrow as the value)
//   [r]Fw.d                                fixed point (F0.d: as narrow as the value)
//   [r]Ew.d, [r]Ew.dEe, [r]ESw.d[Ee]       exponent form; [r]Dw.d with D as exponent letter
//   [r]Gw.d, [r]Gw.dEe                     general form
//   [r]A, [r]Aw                            text
//   kP                                     scale factor (k may be negative; may be followed by
//                                          a data descriptor without a comma, as in 1PE12.4)
//   S, SP, SS                              sign of positive numbers; BN, BZ (input only) ignored
//   [r]/  ends the record;  :  stops when no value is left;  $ or \  leaves the last line open
//   [r](...)                               groups, nested to any depth
// A layout may be given with or without its outer parentheses, and a `\` or `$` may follow the
// closing parenthesis: "(5X,I4,4X)\", "5X,I4,4X\" and "5X,I4,4X,$" are the same layout.
// Anything else is a programming error: the constructor throws std::invalid_argument naming
// the layout and the column.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korva::text {

struct LayoutNode {
  enum class Kind : uint8_t {
    kText,        // quoted text: offset/length of its inside in Layout::Text(), quote in `code`
    kSkip,        // nX, TRn: move right by `width`
    kTabTo,       // Tn: move to column `width`
    kTabLeft,     // TLn: move left by `width`
    kSlash,       // `repeat` record ends
    kColon,       // stop here when no value is left
    kOpenEnd,     // $ or \ : the last record is left open
    kScale,       // kP: scale factor `width`
    kSign,        // S / SS (code '-') or SP (code '+')
    kData,        // a data descriptor, `code` one of I F E D G A and 'S' for ES
    kGroupBegin,  // `repeat` times the nodes up to the matching end (index in `match`)
    kGroupEnd,    // `match` is the index of the group's begin
  };
  Kind kind;
  char code = 0;
  int32_t repeat = 1;
  int32_t width = -1;            // w (-1 when not given), or the count of X/T/P
  int32_t digits = -1;           // d of F/E/D/G, m of Iw.m (-1 when not given)
  int32_t exponent_digits = -1;  // e of Ew.dEe / Gw.dEe (-1 when not given)
  int32_t offset = 0;            // kText: start of the text inside the quotes
  int32_t length = 0;  // kText: length of the raw inside (doubled quotes not yet collapsed)
  int32_t match = -1;  // kGroupBegin / kGroupEnd: index of the other end
};

class Layout {
 public:
  // Parses `text`; throws std::invalid_argument for anything that is not a layout.
  explicit Layout(std::string_view text);

  const std::string& Text() const { return text_; }
  const std::vector<LayoutNode>& Nodes() const { return nodes_; }
  // Where the items resume when they outrun the layout: the last group at the outer level
  // (with its repeat count), or the start.
  size_t ReversionIndex() const { return reversion_index_; }
  // True when the nodes from the reversion point on hold a data descriptor (otherwise values
  // beyond the first pass could never be written).
  bool ReversionHasData() const { return reversion_has_data_; }
  bool HasData() const { return has_data_; }
  // True when a `\` or `$` stood after the closing parenthesis.
  bool OpenAfter() const { return open_after_; }

  // The data descriptor letters of one pass through the layout, repeat counts expanded
  // ("IIA" for "(2I5,A)"; ES gives 'E'). Used to check value lists.
  std::string DataKinds() const;

 private:
  std::string text_;
  std::vector<LayoutNode> nodes_;
  size_t reversion_index_ = 0;
  bool reversion_has_data_ = false;
  bool has_data_ = false;
  bool open_after_ = false;
};

}  // namespace korva::text
