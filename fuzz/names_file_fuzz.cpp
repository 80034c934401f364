// libFuzzer target: any bytes as the file-name list Names.dat. The list must be read or refused
// with a Names.dat status and a message; then, as a run does before it opens anything, the paths
// are compared with the input and with each other (which only looks at the file system).

#include <cstddef>
#include <cstdint>
#include <string>

#include "run/names_file.h"
#include "run/status.h"
#include "text/input_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  try {
    const korva::run::RunFiles files = korva::run::ParseNamesFile("Names.dat", content);
    korva::run::CheckInputNotOverwritten(files, "Names.dat");
    korva::run::CheckOutputsDistinct(files, "Names.dat");
  } catch (const korva::text::InputError& e) {
    const int32_t s = e.Status();
    const bool names_status = s == korva::run::kStatusNamesFileMalformed ||
                              s == korva::run::kStatusNamesFileOverwritesInput ||
                              s == korva::run::kStatusNamesFileSharedOutput;
    if (!names_status || std::string(e.what()).rfind("Names.dat", 0) != 0) __builtin_trap();
  }
  return 0;
}
