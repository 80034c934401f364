#include "text/free_format.h"

#include <stdexcept>

namespace korva::text {

// Placeholder until the free-format reader lands.
FreeFormatReader::FreeFormatReader(std::string file_name, std::string content)
    : file_name_(std::move(file_name)), content_(std::move(content)) {}

}  // namespace korva::text
