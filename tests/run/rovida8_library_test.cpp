// The shared library as a host loads it: both exported names, and the interface check.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "run/status.h"
#include "run_test_support.h"

namespace korva::run {
namespace {

namespace fs = std::filesystem;
using Entry = int32_t (*)(int32_t);

class Rovida8Library : public ::testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW resolves every symbol when the library loads. If dlopen fails, the assertion ends
    // the test with handle_ still null, and TearDown skips dlclose in that case.
    handle_ = ::dlopen(KORVA_ROVIDA8_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << ::dlerror();
  }
  void TearDown() override {
    if (handle_ != nullptr) ::dlclose(handle_);
  }
  // Returns null for a name the library does not export.
  Entry Lookup(const char* name) { return reinterpret_cast<Entry>(::dlsym(handle_, name)); }

  void* handle_ = nullptr;
};

TEST_F(Rovida8Library, ExportsBothNames) {
  EXPECT_NE(Lookup("ROVIDA8"), nullptr);
  EXPECT_NE(Lookup("_ROVIDA8"), nullptr);
}

TEST_F(Rovida8Library, WrongInterfaceValueCreatesNoFile) {
  korva::testing::TempFolder dir;
  std::filesystem::copy_file(std::string(KORVA_SOURCE_DIR) + "/examples/single-pile.dat",
                             dir / "pier.dat");
  // Names.dat holds the version, two host lines, a 0 and the input path, then one output path for
  // each extension in the loop.
  std::string names = "0.1.0\nhost\nhost\n0\n" + (dir / "pier.dat") + "\n";
  for (const char* ext :
       {"out", "sum", "plt", "run", "sts", "res", "prg", "tz", "c1", "c2", "pil", "wrn"}) {
    names += dir / (std::string("pier.") + ext) + "\n";
  }
  korva::testing::WriteWholeFile(dir / "Names.dat", names);
  korva::testing::InDirectory in(dir.Path());
  for (const char* name : {"ROVIDA8", "_ROVIDA8"}) {
    SCOPED_TRACE(name);
    Entry entry = Lookup(name);
    ASSERT_NE(entry, nullptr);
    // With 12 the entry returns the wrong-interface status.
    EXPECT_EQ(entry(12), kStatusWrongInterface);
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path())) ++files;
    // Only the two files written above are there, so the refused call created none.
    EXPECT_EQ(files, 2);  // Names.dat and pier.dat
  }
  // The same call with 13 runs: both names are the one entry point.
  korva::testing::StandardErrorCapture capture;
  // The capture keeps what the run prints on standard error out of the test's output.
  EXPECT_EQ(Lookup("_ROVIDA8")(13), kStatusOk);
  capture.Take();
  EXPECT_TRUE(fs::exists(dir.Path() / "pier.out"));
}

}  // namespace
}  // namespace korva::run
