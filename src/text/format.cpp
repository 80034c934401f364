/*
 * Formats a list of values under a parsed layout, as a Fortran formatted write does.
 * Interpreter::Run steps a program counter over the layout nodes: data descriptors take the values
 * in order and edit them into the current record. Records are ended by slashes and by reversion. A
 * stack of active groups handles repeated groups. The column, scale factor, sign mode and open-end
 * flag persist across nodes for the whole statement. Each std::invalid_argument raised while
 * formatting is rethrown by FormatValues with the layout text in front.
 */
#include "text/format.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "text/format_edit.h"

namespace korva::text {
namespace {

using Kind = LayoutNode::Kind;

// Walks a parsed layout over the values, building the records of one output statement.
class Interpreter {
 public:
  Interpreter(const Layout& layout, std::span<const Value> values)
      : layout_(layout), values_(values) {}

  std::string Run() {
    const std::vector<LayoutNode>& nodes = layout_.Nodes();
    if (!values_.empty() && !layout_.HasData()) {
      throw std::invalid_argument("values given to a layout without a data descriptor");
    }
    // Active groups: index of the group's begin node and the repetitions still to do.
    struct Active {
      size_t begin;
      int32_t left;
    };
    std::vector<Active> groups;
    size_t pc = 0;
    for (;;) {
      // At the layout's end, leftover values start a new record and resume at ReversionIndex; the
      // group stack is cleared because a group entered there pushes itself again through its begin
      // node.
      if (pc == nodes.size()) {
        if (next_ == values_.size()) break;
        // The values outrun the layout: a new record, and on from the last outer group.
        if (!layout_.ReversionHasData()) {
          throw std::invalid_argument("values left over and no data descriptor to revert to");
        }
        EndRecord();
        pc = layout_.ReversionIndex();
        groups.clear();
        continue;
      }
      const LayoutNode& node = nodes[pc];
      switch (node.kind) {
        case Kind::kGroupBegin:
          groups.push_back({pc, node.repeat});
          ++pc;
          break;
        case Kind::kGroupEnd:
          // A group of repeat 3 pushes left = 3; its first two ends drop it to 2 and 1 and jump
          // back to the node after the begin, and the third pops it, so the body runs three times.
          if (--groups.back().left > 0) {
            pc = groups.back().begin + 1;
          } else {
            groups.pop_back();
            ++pc;
          }
          break;
        case Kind::kData:
          for (int32_t r = 0; r < node.repeat; ++r) {
            // Output stops at the first data descriptor with no value left: with "(3I5,'END')" and
            // two values, two integers are written and 'END' never is.
            if (next_ == values_.size()) return Finish();
            Edit(node, values_[next_]);
            ++next_;
          }
          ++pc;
          break;
        case Kind::kText:
          for (int32_t r = 0; r < node.repeat; ++r) WriteText(node);
          ++pc;
          break;
        case Kind::kSkip:
          pos_ += static_cast<size_t>(node.width);
          ++pc;
          break;
        case Kind::kTabTo:
          // T columns count from 1, so T1 puts the position at column 0 of the record.
          pos_ = static_cast<size_t>(node.width - 1);
          ++pc;
          break;
        case Kind::kTabLeft:
          pos_ =
              pos_ > static_cast<size_t>(node.width) ? pos_ - static_cast<size_t>(node.width) : 0;
          ++pc;
          break;
        case Kind::kSlash:
          for (int32_t r = 0; r < node.repeat; ++r) EndRecord();
          ++pc;
          break;
        case Kind::kColon:
          // A colon ends the output only once every value is used; otherwise it does nothing.
          if (next_ == values_.size()) return Finish();
          ++pc;
          break;
        case Kind::kOpenEnd:
          open_ = true;
          ++pc;
          break;
        case Kind::kScale:
          scale_ = node.width;
          ++pc;
          break;
        case Kind::kSign:
          sign_ = node.code == '+' ? SignMode::kPlus : SignMode::kDefault;
          ++pc;
          break;
      }
    }
    return Finish();
  }

 private:
  std::string Finish() {
    if (open_) {
      // The line stays open for the output that follows, so blanks skipped at its end are
      // written: "5X,I4,4X" \ then a cell puts the cell 4 columns after the integer.
      if (pos_ > record_.size()) record_.append(pos_ - record_.size(), ' ');
      // An open line is returned without its newline.
      out_ += record_;
    } else {
      out_ += record_;
      out_ += '\n';
    }
    return std::move(out_);
  }

  void EndRecord() {
    // Blanks skipped at the end of a record are not written.
    out_ += record_;
    out_ += '\n';
    record_.clear();
    pos_ = 0;
  }

  // Puts `field` at the current position of the record.
  void Put(std::string_view field) {
    // Pads with blanks when the position lies past the text, as after X or T.
    if (pos_ > record_.size()) record_.append(pos_ - record_.size(), ' ');
    if (pos_ == record_.size()) {
      record_.append(field);
    } else {
      // A position inside the text, as after TL, overwrites in place: record "ABCDE", position 3,
      // field "XYZ" gives "ABCXY" plus "Z", so "ABCXYZ" with the position at 6.
      size_t overlap = std::min(field.size(), record_.size() - pos_);
      record_.replace(pos_, overlap, field.substr(0, overlap));
      record_.append(field.substr(overlap));
    }
    pos_ += field.size();
  }

  void WriteText(const LayoutNode& node) {
    // The literal is read from the layout text by offset and length; node.code holds its
    // delimiter, so 'DON''T' writes DON'T.
    std::string_view raw(layout_.Text().data() + node.offset, static_cast<size_t>(node.length));
    field_.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
      field_ += raw[i];
      if (raw[i] == node.code) ++i;  // a doubled quote stands for one
    }
    Put(field_);
  }

  void Edit(const LayoutNode& node, const Value& value) {
    field_.clear();
    if (node.code == 'A') {
      const std::string* text = std::get_if<std::string>(&value);
      if (text == nullptr) Mismatch(node, "a text");
      EditText(field_, *text, node.width);
    } else if (node.code == 'I') {
      int64_t i = 0;
      if (IntegerOf(node, value, i)) {
        EditInteger(field_, i, node.width, node.digits, sign_);
      } else {
        // An integer that cannot be had is shown as a width of asterisks, at least one.
        field_.append(static_cast<size_t>(node.width > 0 ? node.width : 1), '*');
      }
    } else {
      double v = RealOf(node, value);
      switch (node.code) {
        case 'F':
          EditFixed(field_, v, node.width, node.digits, scale_, sign_);
          break;
        case 'E':
        case 'D':
          EditExponent(field_, v, node.width, node.digits, node.exponent_digits, scale_, node.code,
                       sign_);
          break;
        case 'S':
          EditScientific(field_, v, node.width, node.digits, node.exponent_digits, sign_);
          break;
        case 'G':
          EditGeneral(field_, v, node.width, node.digits, node.exponent_digits, scale_, sign_);
          break;
      }
    }
    Put(field_);
  }

  // A real given to I is written truncated toward zero; false (the field is filled with
  // asterisks) for a NaN or a real beyond the integer range.
  bool IntegerOf(const LayoutNode& node, const Value& value, int64_t& out) {
    if (const int64_t* i = std::get_if<int64_t>(&value)) {
      out = *i;
      return true;
    }
    if (const double* r = std::get_if<double>(&value)) {
      double t = std::trunc(*r);
      // The limits lie just inside the int64_t range, so the cast below cannot overflow.
      if (std::isnan(t) || t <= -9.2e18 || t >= 9.2e18) return false;
      out = static_cast<int64_t>(t);
      return true;
    }
    Mismatch(node, "an integer");
  }

  // An integer given to F, E, D or G is written with its value.
  double RealOf(const LayoutNode& node, const Value& value) {
    if (const double* r = std::get_if<double>(&value)) return *r;
    if (const int64_t* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
    Mismatch(node, "a number");
  }

  [[noreturn]] void Mismatch(const LayoutNode& node, const char* expected) {
    // Code 'S' is the ES descriptor, so the message names it as written in the layout.
    std::string descriptor = node.code == 'S' ? "ES" : std::string(1, node.code);
    // next_ + 1 gives the position of the offending value counted from 1.
    throw std::invalid_argument("value " + std::to_string(next_ + 1) + " does not suit " +
                                descriptor + ", which needs " + expected);
  }

  const Layout& layout_;
  std::span<const Value> values_;
  size_t next_ = 0;
  std::string out_;
  std::string record_;
  std::string field_;
  size_t pos_ = 0;
  int scale_ = 0;
  SignMode sign_ = SignMode::kDefault;
  bool open_ = false;
};

}  // namespace

std::string FormatValues(const Layout& layout, std::span<const Value> values) {
  try {
    return Interpreter(layout, values).Run();
  } catch (const std::invalid_argument& e) {
    // The layout text is added here so that every error names the layout that raised it.
    throw std::invalid_argument("layout \"" + layout.Text() + "\": " + e.what());
  }
}

std::string FormatValues(std::string_view layout, std::span<const Value> values) {
  // Parses the layout on each call; rows written many times should use the overload taking a
  // parsed Layout.
  return FormatValues(Layout(layout), values);
}

// "ABCDEFGHI" with width 4 and count 3 gives "ABCD", "EFGH" and "I   "; pieces past the text are
// all blanks, and a count of 0 or less gives none.
std::vector<std::string> Pieces(std::string_view text, int width, int count) {
  std::vector<std::string> pieces;
  pieces.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) {
    size_t start = static_cast<size_t>(i) * static_cast<size_t>(width);
    std::string piece(start < text.size() ? text.substr(start, static_cast<size_t>(width)) : "");
    piece.resize(static_cast<size_t>(width), ' ');
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace korva::text
