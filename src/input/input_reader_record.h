#pragma once
// One free-format record of the input data file, described item by item with the names that
// the error messages use ("expected a real number for the pile length of pile property 2").

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "text/free_format.h"

namespace korva::input {

class Record {
 public:
  // `owner` ends every item name, e.g. "of load case 3"; empty for records of the whole file.
  Record(text::FreeFormatReader& in, std::string owner) : in_(in), owner_(std::move(owner)) {}

  Record& Int(int32_t& v, std::string_view what) {
    items_.push_back(text::Int(v, Name(what)));
    return *this;
  }
  Record& Real(double& v, std::string_view what) {
    items_.push_back(text::Real(v, Name(what)));
    return *this;
  }
  Record& Text(std::string& v, std::string_view what) {
    items_.push_back(text::Text(v, Name(what)));
    return *this;
  }
  // An integer the analysis does not use; it must still be an integer.
  Record& UnusedInt(std::string_view what) { return Int(unused_.emplace_back(0), what); }
  // A real read as an integer (the number of cycles): null values keep `v`.
  Record& IntAsReal(double& v, std::string_view what) {
    as_real_.push_back({&v, static_cast<int32_t>(v)});
    return Int(as_real_.back().value, what);
  }

  // Reads the record and returns the number of the line its first value stands on.
  int Read() {
    const int next_line = in_.LineNumber() + 1;
    in_.ReadRecord(std::span<const text::Item>(items_.data(), items_.size()));
    for (const AsReal& r : as_real_) *r.target = r.value;
    const int first_item_line = in_.ItemLine(0);
    return first_item_line > 0 ? first_item_line : next_line;
  }

 private:
  struct AsReal {
    double* target;
    int32_t value;
  };
  std::string_view Name(std::string_view what) {
    std::string& name = names_.emplace_back(what);
    if (!owner_.empty()) name.append(" ").append(owner_);
    return name;
  }

  text::FreeFormatReader& in_;
  std::string owner_;
  std::deque<std::string> names_;  // a deque keeps the item names in place as it grows
  std::deque<int32_t> unused_;
  std::deque<AsReal> as_real_;
  std::vector<text::Item> items_;
};

}  // namespace korva::input
