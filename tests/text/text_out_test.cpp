// A run file as the host sees it while the run goes on.

#include "text/text_out.h"

#include <gtest/gtest.h>

#include "../run/run_test_support.h"

namespace korva::text {
namespace {

using korva::testing::ReadWholeFile;

TEST(TextOut, AFileIsRewrittenFromItsStartAndFlushedTextIsSeenWhileItStaysOpen) {
  korva::testing::TempFolder dir;
  const std::string path = dir / "pier.run";
  korva::testing::WriteWholeFile(path, std::string(5000, '#') + "\nan older, longer log\n");
  TextOut runtime;
  ASSERT_TRUE(runtime.Open(path));
  EXPECT_EQ(ReadWholeFile(path), "");  // the former content is gone at once
  runtime.Write("(/,10X,'  KORVA for Windows, Version ',A8,/)", "0.1.0");
  runtime.Flush();
  // The host reads the log through its own handle while the engine keeps writing.
  const std::string banner = "\n            KORVA for Windows, Version    0.1.0\n\n";
  EXPECT_EQ(ReadWholeFile(path), banner);
  runtime.Write("(5X,'READING SECTION 1')");
  runtime.Flush();
  EXPECT_EQ(ReadWholeFile(path), banner + "     READING SECTION 1\n");
  EXPECT_TRUE(runtime.Close());
  EXPECT_EQ(ReadWholeFile(path), banner + "     READING SECTION 1\n");
}

}  // namespace
}  // namespace korva::text
