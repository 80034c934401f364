#pragma once
// The files of a flexible cap analysis and the plate run list that names them.
//
// The five plate files are named after the output report of the run and written in its folder:
// for "job/model.out" they are job/model.plate.key (keyword plate model), job/model.plate.dat
// (numeric plate model), job/model.plate.out (plate report), job/model.plate.stp (plate step
// results) and job/model.plate.log (plate iteration log), and the run list is job/ravuv.dat.
// None of them may be a file that the run reads or writes (the input data file and every file of
// Names.dat): they would destroy the input or a report.

#include <string>

#include "run/run.h"

namespace korva::plate {

inline constexpr const char* kRunListName = "ravuv.dat";

// The entries of the plate run list, in its order.
struct PlateFiles {
  std::string keyword_model;  // entry 1: read by nobody here, for other programs
  std::string numeric_model;  // entry 2: the plate solver's input
  std::string report;         // entry 3: echo, diagnoses and results
  std::string step_results;   // entry 4: per-step result records
  std::string iteration_log;  // entry 5: step and iteration lines
};

// The plate files for the output report `output_report` (its folder and its name without the
// extension).
PlateFiles PlateFilesFor(const std::string& output_report);
// The run list ravuv.dat in the folder of `output_report`.
std::string RunListPathFor(const std::string& output_report);

// Throws PlateStop (kStatusPlateFileError) when a plate file or the run list `run_list` is the
// input data file or a file of Names.dat (the same file, or the same normalised path).
void CheckPlateFilesSpareRunFiles(const run::RunFiles& files, const PlateFiles& plate,
                                  const std::string& run_list);

// The run list: five lines, each path blank-padded to 75 columns (A75). A longer path is written
// whole, since a cut path would name another file.
std::string RunListText(const PlateFiles& plate);
// Writes the run list at `path`; throws PlateStop (kStatusPlateFileError) when it cannot.
void WriteRunList(const std::string& path, const PlateFiles& plate);
// Reads a run list: each line without its trailing blanks (and a CR before the line end).
// Throws PlateStop (kStatusPlateFileError) when the list cannot be read or a line is missing or
// blank.
PlateFiles ReadRunList(const std::string& path);

}  // namespace korva::plate
