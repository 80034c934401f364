#include "text/text_out.h"

#include "text/regular_file.h"

namespace korva::text {

TextOut::~TextOut() { Close(); }

bool TextOut::Open(const std::string& path) {
  Close();
  text_.clear();
  path_ = path;
  file_ = OpenForWriting(path);
  owns_file_ = file_ != nullptr;
  return file_ != nullptr;
}

void TextOut::UseStream(std::FILE* stream) {
  Close();
  text_.clear();
  path_.clear();
  file_ = stream;
  owns_file_ = false;
}

bool TextOut::Close() {
  bool written = true;
  if (file_ != nullptr && owns_file_) {
    written = std::ferror(file_) == 0;
    if (std::fclose(file_) != 0) written = false;
  }
  file_ = nullptr;
  owns_file_ = false;
  return written;
}

void TextOut::Put(std::string_view s) {
  if (file_ != nullptr) {
    std::fwrite(s.data(), 1, s.size(), file_);
  } else {
    text_.append(s);
  }
}

void TextOut::Flush() {
  // Handing the buffered text to the operating system is enough for a host that reads the file
  // while the run goes on (and survives a crash of the engine's process). Forcing it onto the
  // disk as well would cost a disk write at every progress line of a long analysis.
  if (file_ != nullptr) std::fflush(file_);
}

}  // namespace korva::text
