// Reading and writing run files whatever the path leads to: a regular file is read up to its
// limit; a FIFO, a device, a kernel interface file or a file beyond the limit is refused at once,
// without blocking and without reading it.

#include "text/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "../run/run_test_support.h"

namespace korva::text {
namespace {

namespace fs = std::filesystem;
using korva::testing::ReadWholeFile;
using korva::testing::TempFolder;
using korva::testing::WriteWholeFile;

// Runs `work` on its own thread and says whether it finished within a few seconds. When it did
// not (it blocks on `fifo`), a writer is opened and closed on the FIFO so that the thread ends
// and the test fails instead of hanging.
bool FinishesPromptly(const std::function<void()>& work, const std::string& fifo) {
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread worker([work, done] {
    work();
    done->store(true);
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done->load() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const bool finished = done->load();
  if (!finished) {
    // Release a reader waiting for a writer, or a writer waiting for a reader.
    const int w = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    const int r = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (w >= 0) ::close(w);
    if (r >= 0) ::close(r);
  }
  worker.join();
  return finished;
}

TEST(ReadRegularFile, ReadsARegularFileWhole) {
  TempFolder dir;
  const std::string text = "TITLE\r\n1 3 0\n" + std::string(200000, 'x');
  WriteWholeFile(dir / "model.dat", text);
  std::string reason;
  const std::optional<std::string> got = ReadRegularFile(dir / "model.dat", 1 << 20, reason);
  ASSERT_TRUE(got) << reason;
  EXPECT_EQ(*got, text);
  // Through a link, and an empty file.
  fs::create_symlink(dir / "model.dat", dir.Path() / "link.dat");
  EXPECT_EQ(ReadRegularFile(dir / "link.dat", 1 << 20, reason), text);
  WriteWholeFile(dir / "empty.dat", "");
  EXPECT_EQ(ReadRegularFile(dir / "empty.dat", 1 << 20, reason), "");
}

TEST(ReadRegularFile, RefusesWhatIsNotARegularDataFile) {
  TempFolder dir;
  fs::create_directory(dir.Path() / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    std::string path;
    std::string reason;
  };
  std::vector<Case> cases = {
      {dir / "missing.dat", "No such file or directory"},
      {dir / "folder", "it is a directory, not a regular file"},
      {dir / "fifo", "it is a FIFO, not a regular file"},
  };
  if (fs::exists("/dev/zero")) cases.push_back({"/dev/zero", "it is a character device"});
  // /proc files claim to be regular; some block when read (/proc/kmsg), none is a data file.
  if (fs::exists("/proc/self/status")) {
    cases.push_back({"/proc/self/status", "it is a file of the kernel's /proc or /sys interface"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string reason;
    std::optional<std::string> got;
    ASSERT_TRUE(
        FinishesPromptly([&] { got = ReadRegularFile(c.path, 1 << 20, reason); }, dir / "fifo"));
    EXPECT_FALSE(got);
    EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
  }
}

TEST(ReadRegularFile, RefusesAFileLargerThanItsLimit) {
  TempFolder dir;
  WriteWholeFile(dir / "100.dat", std::string(100, 'a'));
  std::string reason;
  EXPECT_TRUE(ReadRegularFile(dir / "100.dat", 100, reason));
  EXPECT_FALSE(ReadRegularFile(dir / "100.dat", 99, reason));
  EXPECT_EQ(reason, "it is larger than 99 bytes, the most such a file may hold");
  // A file of the input limit and one byte more is refused without being read (sparse: it
  // takes no room on the disk).
  const std::string big = dir / "big.dat";
  WriteWholeFile(big, "");
  fs::resize_file(big, kMaxInputFileBytes + 1);
  EXPECT_FALSE(ReadRegularFile(big, kMaxInputFileBytes, reason));
  EXPECT_EQ(reason, "it is larger than 67108864 bytes, the most such a file may hold");
}

TEST(OpenForWriting, RewritesAFileAndRefusesAFifoWithoutReader) {
  TempFolder dir;
  WriteWholeFile(dir / "old.out", "an earlier, longer report\n");
  std::FILE* f = OpenForWriting(dir / "old.out");
  ASSERT_NE(f, nullptr);
  std::fputs("new\n", f);
  std::fclose(f);
  EXPECT_EQ(ReadWholeFile(dir / "old.out"), "new\n");

  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::FILE* fifo = nullptr;
  int err = 0;
  ASSERT_TRUE(FinishesPromptly(
      [&] {
        fifo = OpenForWriting(dir / "fifo");
        err = errno;
      },
      dir / "fifo"));
  EXPECT_EQ(fifo, nullptr);
  EXPECT_EQ(err, ENXIO);
  if (fifo != nullptr) std::fclose(fifo);
}

}  // namespace
}  // namespace korva::text
