// A program that embeds the korva engine: it reads an input data file with the engine's reader
// to say what the model holds, then runs the whole analysis as a host does (a Names.dat in a
// folder of its own, one call of the entry point) and says how the run ended.
//
//   korva_embed INPUT RUN_FOLDER

#include <korva/input/input_reader.h>
#include <korva/run/entry_point.h>
#include <korva/text/free_format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: korva_embed INPUT RUN_FOLDER\n");
    return 2;
  }
  const fs::path input = fs::absolute(argv[1]);
  const fs::path folder = fs::absolute(argv[2]);

  // The model as the engine reads it (nothing is written: the run's files stay in memory).
  auto reading = std::make_unique<korva::run::Run>();
  reading->error_stream.UseStream(nullptr);
  try {
    korva::text::FreeFormatReader in = korva::text::FreeFormatReader::FromFile(input.string());
    korva::input::ReadInputFile(*reading, in);
  } catch (const korva::run::StopRun&) {
    std::fprintf(stderr, "%s", reading->error_stream.Text().c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  const korva::model::ProjectModel& m = reading->model;
  std::string title = m.title;
  title.erase(title.find_last_not_of(' ') + 1);
  std::printf("title: %s\npiles: %zu, load cases: %zu\n", title.c_str(), m.pile_groups.size(),
              m.load_cases.size());

  // The run: Names.dat names the input and the files of the run, which go to the folder.
  fs::create_directories(folder);
  const std::string stem = input.stem().string();
  std::ofstream names(folder / "Names.dat");
  names << "0.1.0\nkorva_embed\nreserved\n0\n" << input.string() << "\n";
  for (const char* suffix : {".out", ".sum", ".plt", ".run", ".status", ".res", ".progress", ".tz",
                             ".cap1", ".cap2", ".piles", ".warn"}) {
    names << (folder / (stem + suffix)).string() << "\n";
  }
  names.close();
  korva::run::RunOptions options;
  options.names_path = (folder / "Names.dat").string();
  options.error_stream = nullptr;  // the banner stays in the run's memory
  const int32_t status = korva::run::Rovida8(13, options);
  std::printf("status: %d\n", status);
  return status == 0 ? 0 : 1;
}
