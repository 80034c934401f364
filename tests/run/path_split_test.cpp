#include "run/path_split.h"

#include <gtest/gtest.h>

namespace korva::run {
namespace {

TEST(SplitPath, DriveDirectoryNameAndExtension) {
  struct Case {
    std::string path, drive, directory, name, extension;
  };
  const Case cases[] = {
      {"C:\\jobs\\pier 12\\pier.dat", "C:", "\\jobs\\pier 12\\", "pier", ".dat"},
      {"d:model.dat", "d:", "", "model", ".dat"},
      {"/home/eng/jobs/pier.dat", "", "/home/eng/jobs/", "pier", ".dat"},
      {"jobs\\sub/pier.in", "", "jobs\\sub/", "pier", ".in"},
      {"pier.dat", "", "", "pier", ".dat"},
      {"pier", "", "", "pier", ""},
      // Only the last dot of the file name starts the extension; dots in folders do not.
      {"/v1.2/pier.group.dat", "", "/v1.2/", "pier.group", ".dat"},
      {"/v1.2/pier", "", "/v1.2/", "pier", ""},
      // An extension longer than four characters after the dot is cut to five with its dot.
      {"/jobs/pier.input", "", "/jobs/", "pier", ".inpu"},
      {"/jobs/.hidden", "", "/jobs/", "", ".hidd"},
      // "1:" is not a drive; a trailing blank of a piece is not written.
      {"1:pier.dat", "", "", "1:pier", ".dat"},
      {"/jobs/pier .dat", "", "/jobs/", "pier", ".dat"},
      {"/jobs/", "", "/jobs/", "", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const PathPieces p = SplitPath(c.path);
    EXPECT_EQ(p.drive, c.drive);
    EXPECT_EQ(p.directory, c.directory);
    EXPECT_EQ(p.name, c.name);
    EXPECT_EQ(p.extension, c.extension);
  }
}

TEST(SplitPath, LongPiecesAreCutToTheirFields) {
  const std::string folder(300, 'd');
  const std::string name(300, 'n');
  const PathPieces p = SplitPath("C:" + folder + "/" + name + ".dat");
  EXPECT_EQ(p.directory, std::string(256, 'd'));
  EXPECT_EQ(p.name, std::string(256, 'n'));
  EXPECT_EQ(p.extension, ".dat");
}

}  // namespace
}  // namespace korva::run
