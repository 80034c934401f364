// Time of a group analysis through the whole run (reading, preparation, one load case with the
// final print pass), for generated groups of 10 x 10 and 40 x 50 piles (see group_model.h), with
// the piles evaluated on 1 and on 2 threads (the third argument).
// Counters: the time per load case is the benchmark's time (wall-clock time: the run's threads
// work at once); "per_iteration_s" is the time of one cap iteration (one group reaction and one
// group tangent: 14 evaluations of every pile); "pile_analyses_per_s" is the number of pile
// evaluations per second of the run; "carry_repeats" the piles evaluated a second time because
// the MinDeflection foreseen for them was not the one carried to them (0 expected).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "group/group_evaluation.h"
#include "group_model.h"
#include "run/entry_point.h"
#include "run/run.h"

namespace {

namespace fs = std::filesystem;
using namespace korva;

void BM_GroupAnalysis(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const int columns = static_cast<int>(state.range(1));
  const int threads = static_cast<int>(state.range(2));
  const fs::path folder =
      fs::temp_directory_path() / ("korva-group-bench-" + std::to_string(rows * columns));
  fs::create_directories(folder);
  const std::string stem = "group";
  if (!bench::WriteText((folder / "group.dat").string(), bench::GroupModel(rows, columns)) ||
      !bench::WriteText((folder / "Names.dat").string(), bench::NamesFile(folder.string(), stem))) {
    state.SkipWithError("cannot write the generated model");
    return;
  }
  int64_t evaluations = 0, iterations = 0, repeats = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    run::Run run;
    run::RunOptions options;
    options.names_path = (folder / "Names.dat").string();
    options.threads = threads;
    const auto start = std::chrono::steady_clock::now();
    const int32_t status = run::ExecuteRun(run, options);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) {
      state.SkipWithError(("the run ended with status " + std::to_string(status)).c_str());
      return;
    }
    const auto& st = run.State<group::GroupEvaluationState>();
    evaluations += st.pile_evaluations;
    iterations += st.cap_iterations;
    repeats += st.carry_repeats;
  }
  state.counters["piles"] = rows * columns;
  state.counters["threads"] = threads;
  state.counters["carry_repeats"] = static_cast<double>(repeats);
  state.counters["cap_iterations"] =
      benchmark::Counter(static_cast<double>(iterations), benchmark::Counter::kAvgIterations);
  state.counters["per_iteration_s"] = iterations > 0 ? seconds / iterations : 0.0;
  state.counters["pile_analyses_per_s"] = seconds > 0.0 ? evaluations / seconds : 0.0;
}
BENCHMARK(BM_GroupAnalysis)
    ->ArgNames({"rows", "columns", "threads"})
    ->Args({10, 10, 1})
    ->Args({10, 10, 2})
    ->Args({40, 50, 1})
    ->Args({40, 50, 2})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
