#pragma once
// Text of the input data file (titles, names of load cases) as UTF-8 for the JSON document, the
// charts and their page. Input files are plain bytes: an editor may have saved them as UTF-8 or
// in a single-byte code page (Latin-1, Windows-1252), and a JSON writer or an SVG viewer refuses
// bytes that are not UTF-8.

#include <string>
#include <string_view>

namespace korva::cli {

// `text` with its valid UTF-8 sequences kept and every other byte read as a Latin-1 character
// (0xC9 becomes "É"); ASCII text comes back unchanged.
std::string Utf8Text(std::string_view text);

}  // namespace korva::cli
