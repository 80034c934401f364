// Every report layout of the engine, taken from the lists each module keeps next to the layouts
// it writes, parses and formats: a layout with a typo on a rare warning path would otherwise
// end a real run with status 199 the first time that path is taken.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "axial/axial_layouts.h"
#include "group/group_layouts.h"
#include "input/input_layouts.h"
#include "pile/pile_layouts.h"
#include "plane/plane_layouts.h"
#include "plate/plate_layouts.h"
#include "report/report_layouts.h"
#include "run/run_layouts.h"
#include "soil/soil_layouts.h"
#include "text/format.h"
#include "text/format_layout.h"

namespace korva::text {
namespace {

// One list per module. A module that writes report lines adds its list function here.
struct Module {
  const char* name;
  std::vector<std::string_view> (*layouts)();
};
const Module kModules[] = {
    {"run", &run::RunLayouts},          {"input", &input::InputLayouts},
    {"axial", &axial::AxialLayouts},    {"soil", &soil::SoilLayouts},
    {"pile", &pile::PileLayouts},       {"group", &group::GroupLayouts},
    {"report", &report::ReportLayouts}, {"plane", &plane::PlaneLayouts},
    {"plate", &plate::PlateLayouts},
};

// A value of each kind the layout asks for, in its order: integers for I, reals for F, E, D and
// G, text for A.
std::vector<Value> SampleValues(const Layout& layout) {
  std::vector<Value> values;
  for (char kind : layout.DataKinds()) {
    if (kind == 'I') {
      values.emplace_back(int64_t{7});
    } else if (kind == 'A') {
      values.emplace_back(std::string("TEXT"));
    } else {
      values.emplace_back(1.25);
    }
  }
  return values;
}

TEST(ReportLayouts, EveryLayoutOfTheEngineParsesAndFormats) {
  for (const Module& m : kModules) {
    const std::vector<std::string_view> layouts = m.layouts();
    EXPECT_FALSE(layouts.empty()) << m.name;
    for (std::string_view text : layouts) {
      SCOPED_TRACE(std::string(m.name) + ": " + std::string(text));
      try {
        const Layout layout(text);
        const std::string out = FormatValues(layout, SampleValues(layout));
        // A layout writes something: at least a blank, a line end or a text.
        EXPECT_FALSE(out.empty() && layout.Nodes().empty());
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
}

// The check itself catches the faults a typo makes.
TEST(ReportLayouts, AMalformedLayoutIsCaught) {
  for (std::string_view bad : {std::string_view("(5X,'UNCLOSED,I5)"), std::string_view("(5X,I5"),
                               std::string_view("(5X,Q5)")}) {
    SCOPED_TRACE(std::string(bad));
    EXPECT_THROW(Layout{bad}, std::invalid_argument);
  }
}

}  // namespace
}  // namespace korva::text
