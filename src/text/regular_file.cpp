#include "text/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace korva::text {
namespace {

constexpr size_t kReadChunk = 65536;

std::string ErrorText(int err) { return err != 0 ? std::strerror(err) : "cannot be read"; }

// What a file that is not a regular file is, for the message.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a file";
}

// The kernel's own interfaces: their files are views of the running system, not data, and some
// of them block or change the system when read.
bool OnKernelInterface(int fd) {
#ifdef __linux__
  struct statfs fs {};
  if (::fstatfs(fd, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case EFIVARFS_MAGIC:
    case PSTOREFS_MAGIC:
      return true;
    default:
      return false;
  }
#else
  (void)fd;
  return false;
#endif
}

std::string TooLarge(size_t max_bytes) {
  return "it is larger than " + std::to_string(max_bytes) + " bytes, the most such a file may hold";
}

// Closes `fd` on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& path, size_t max_bytes,
                                           std::string& reason) {
  errno = 0;
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    reason = ErrorText(errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    reason = ErrorText(errno);
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    reason = std::string("it is ") + KindOf(st.st_mode) + ", not a regular file";
    return std::nullopt;
  }
  if (OnKernelInterface(fd.get())) {
    reason = "it is a file of the kernel's /proc or /sys interface, not a data file";
    return std::nullopt;
  }
  if (st.st_size > 0 && static_cast<unsigned long long>(st.st_size) > max_bytes) {
    reason = TooLarge(max_bytes);
    return std::nullopt;
  }
  std::string content;
  content.reserve(static_cast<size_t>(st.st_size));
  char buffer[kReadChunk];
  // One byte beyond the limit shows a file that has grown past it since fstat.
  while (content.size() <= max_bytes) {
    const size_t want = std::min(sizeof buffer, max_bytes + 1 - content.size());
    const ssize_t got = ::read(fd.get(), buffer, want);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      reason = errno == EAGAIN ? std::string("it has nothing to read (a file that waits for data)")
                               : ErrorText(errno);
      return std::nullopt;
    }
    content.append(buffer, static_cast<size_t>(got));
  }
  if (content.size() > max_bytes) {
    reason = TooLarge(max_bytes);
    return std::nullopt;
  }
  return content;
}

std::FILE* OpenForWriting(const std::string& path) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  // Once open, a FIFO with its reader (or a terminal) is written to as usual, waiting when full.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int err = errno;
    ::close(fd);
    errno = err;
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, "w");
  if (f == nullptr) {
    const int err = errno;
    ::close(fd);
    errno = err;
  }
  return f;
}

}  // namespace korva::text
