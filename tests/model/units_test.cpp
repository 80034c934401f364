/*
 * Checks that UnitLabelsFor gives each unit code its expected labels: codes 1 to 3 each have their
 * own name and labels, codes 4 and 0 get the labels of code 3 with an empty name, and every code
 * shares the rotation unit.
 */
#include "model/units.h"

#include <gtest/gtest.h>

namespace korva::model {
namespace {

TEST(UnitLabels, EachCodeGivesItsLabels) {
  struct Case {
    int code;
    const char *name, *length, *length3, *force3, *force, *moment, *stress;
  };
  // The leading spaces are part of each expected label, so the test also fixes how wide each label
  // is padded, as " M" against "IN".
  const Case cases[] = {
      {1, "ENGL", "IN", " IN", "LBS", " LBS", "LBS-IN", "LBS/IN**2"},
      {2, "METR", " M", "  M", " KN", "  KN", " KN- M", " KN/ M**2"},
      {3, "OPEN", " L", "  L", "  F", "   F", "  F- L", "  F/ L**2"},
      {4, "", " L", "  L", "  F", "   F", "  F- L", "  F/ L**2"},
      {0, "", " L", "  L", "  F", "   F", "  F- L", "  F/ L**2"},
  };
  for (const Case& c : cases) {
    // Tags any failed expectation in this pass with the code being checked.
    SCOPED_TRACE(c.code);
    UnitLabels u = UnitLabelsFor(c.code);
    EXPECT_EQ(u.name, c.name);
    EXPECT_EQ(u.LengthUnit, c.length);
    EXPECT_EQ(u.LengthUnit3, c.length3);
    EXPECT_EQ(u.ForceUnit3, c.force3);
    EXPECT_EQ(u.ForceUnit, c.force);
    EXPECT_EQ(u.MomentUnit, c.moment);
    EXPECT_EQ(u.StressUnit, c.stress);
    EXPECT_EQ(u.RotUnit, "RAD");
  }
}

}  // namespace
}  // namespace korva::model
