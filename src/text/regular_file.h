#pragma once
// The files a run reads (Names.dat, the input data file) and the files a host reads back (the
// progress file, the analysis status file) are read whole, and only when they are ordinary data
// files of a sensible size. A path that leads to anything else must not stop or sink the reader:
//  - a FIFO or a device would block the read forever (a FIFO with no writer) or never end it
//    (/dev/zero), growing the text until memory runs out;
//  - files of the kernel's /proc and /sys interfaces claim to be regular files yet may block
//    (/proc/kmsg waits for kernel messages, and consumes them when it reads);
//  - a regular file can be far larger than any real one (a mistyped path, a disk image).
// So the file is opened without waiting (O_NONBLOCK: a FIFO opens at once, and a kernel file that
// has nothing to give says so instead of waiting), is refused unless it is a regular file outside
// those interfaces and at most `max_bytes` long, and is read up to that limit only.
//
// Files the run writes are opened without waiting as well, so that a FIFO with no reader named
// as a run file is refused at once instead of blocking the run before its first line.

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

namespace korva::text {

// The largest input data file a run reads: 64 MiB. The capacities of the model allow some
// 12 MB of records written generously (2000 distributed load sets of 101 points make the bulk).
inline constexpr size_t kMaxInputFileBytes = size_t{64} << 20;
// The largest Names.dat: 64 KiB (17 lines of at most 256 characters are some 4.4 KB).
inline constexpr size_t kMaxNamesFileBytes = size_t{64} << 10;

// The content of the file at `path` (opened for reading only: it is never created, truncated or
// written), or nothing when it cannot be used; `reason` then says why, as a phrase that follows
// "cannot be read: ", e.g. "No such file or directory", "it is a FIFO, not a regular file",
// "it is larger than 65536 bytes, the most such a file may hold".
std::optional<std::string> ReadRegularFile(const std::string& path, size_t max_bytes,
                                           std::string& reason);

// Opens `path` for writing as fopen(path, "w") does (created when missing, emptied when there),
// except that a FIFO without a reader is refused (errno ENXIO) instead of waiting for one. The
// stream writes normally (blocking) once open. nullptr with errno set on failure.
std::FILE* OpenForWriting(const std::string& path);

}  // namespace korva::text
