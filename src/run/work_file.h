#pragma once
// A work file of the run: scratch text that one pass of the analysis writes and then reads back
// (the pile results work file, for one). Each pass creates the file, or rewrites it from its
// start, and closes it again; each reader opens it, reads it from its start and closes it.
//
// A work file whose line of Names.dat is blank has no place on disk: its text is then kept in
// memory for the life of the run, which gives the readers the same records.
//
// Failures are not ignored, since a table read back from a partial work file would show wrong
// extremes: a file that cannot be created or opened again stops the run with status 104, and one
// whose text did not all reach the disk (a full disk, a failed close) or cannot be read back
// stops it with status 106. Each message names the work file and its path.
//
//   text::TextOut& out = work.OpenForWriting(run, run.files.pile_results_work);
//   out.Write("(5X,I6)", 12);
//   work.Close(run);
//   std::string records = work.ReadBack(run, run.files.pile_results_work);

#include <string>

#include "run/run.h"
#include "text/text_out.h"

namespace korva::run {

class WorkFile {
 public:
  // `description` names the file in messages, e.g. "pile results work file".
  explicit WorkFile(std::string description) : description_(std::move(description)) {}

  // Creates the file at `path`, or empties it; a blank path keeps the text in memory. Stops the
  // run with status 104 when the file cannot be opened for writing.
  text::TextOut& OpenForWriting(Run& run, const std::string& path);
  // Ends the pass that writes the file. Stops the run with status 106 when the text did not all
  // reach the file. Closing a work file that is not open does nothing.
  void Close(Run& run);
  // The whole text of the work file at `path`, read from its start (from memory for a blank
  // path). Stops the run with status 104 when the file cannot be opened and 106 when it cannot be
  // read to its end. A pass still writing is ended first.
  std::string ReadBack(Run& run, const std::string& path);

  bool IsOpen() const { return open_; }
  const std::string& Description() const { return description_; }

 private:
  std::string description_;
  std::string path_;
  text::TextOut out_;
  bool open_ = false;
};

}  // namespace korva::run
