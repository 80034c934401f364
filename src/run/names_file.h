#pragma once
// The file-name list Names.dat, written by the host before it calls ROVIDA8: 17 lines giving the
// program version, three reserved lines, the input data file and the files the run writes.

#include <filesystem>
#include <string>

#include "run/run.h"

namespace korva::run {

// The longest path a line of the list may give.
inline constexpr size_t kMaxPathLength = 255;

// Reads the list at `path` (the host's "Names.dat"). Text lines are taken from their first
// column without trailing blanks; line 1 keeps its first 8 characters, blank-padded; line 4 must
// hold one free-format integer. Throws text::InputError naming the file and the line:
//  - kStatusNamesFileUnreadable when the file cannot be opened or read;
//  - kStatusNamesFileMalformed when a line is missing, line 4 is not an integer, a path is
//    longer than 255 characters or holds a NUL character (either way it would name another
//    file), or the path of the input data file or of a run file opened at the start is blank.
RunFiles ReadNamesFile(const std::string& path);
// The same for a list already read: `content` is its text, `path` names it in messages.
RunFiles ParseNamesFile(const std::string& path, std::string content);

// Refuses, with kStatusNamesFileOverwritesInput, a list that names the input data file again, or
// the list itself (`names_path`), as one of the files the run writes (lines 6 to 17): the run
// would destroy its own input. Called before anything is opened for writing.
void CheckInputNotOverwritten(const RunFiles& files, const std::string& names_path);

// Refuses, with kStatusNamesFileSharedOutput, a list that names one file for two of the files the
// run writes (lines 6 to 17): the run would garble both, for instance the summary written over
// the report, and still return 0. A device such as /dev/null may be named more than once. Called
// before anything is opened for writing.
void CheckOutputsDistinct(const RunFiles& files, const std::string& names_path);

// Whether two paths name the same file: the same device and inode when both exist, else the same
// final target (below).
bool SameFile(const std::string& a, const std::string& b);

// The file that opening `path` reaches: its absolute, normalised path with every symbolic link
// followed, the last one too when its target does not exist yet (opening the link for writing
// creates that target). A chain of more than 40 links is left where it stands.
std::filesystem::path FinalTarget(const std::string& path);

}  // namespace korva::run
