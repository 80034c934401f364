#pragma once
// The `korva` program run as a user runs it from a shell, for the tests of the host.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../run/run_test_support.h"

namespace korva::cli::testing {

struct Outcome {
  int exit_code = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

inline std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs korva with `args` in the folder `cwd`; `environment` is put before the command
// ("KORVA_THREADS=2").
inline Outcome Korva(const std::vector<std::string>& args, const std::filesystem::path& cwd,
                     const std::string& environment = "") {
  korva::testing::TempFolder capture;
  std::string command =
      "cd " + Quoted(cwd.string()) + " && " + environment + " " + Quoted(KORVA_CLI_PATH);
  for (const std::string& a : args) command.append(" ").append(Quoted(a));
  command.append(" </dev/null >").append(Quoted(capture / "out")).append(" 2>");
  command.append(Quoted(capture / "err"));
  const int raw = std::system(command.c_str());
  Outcome o;
  o.exit_code = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  o.out = korva::testing::ReadWholeFile(capture / "out");
  o.err = korva::testing::ReadWholeFile(capture / "err");
  return o;
}

inline bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace korva::cli::testing
