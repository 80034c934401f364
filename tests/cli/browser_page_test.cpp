// The charts' page in a real browser: headless Chromium loads index.html of a run, renders it to
// a PNG, and the test checks that the page loaded every chart without an error and that each
// chart's area holds drawn lines and text. Skipped with a message where Chromium is not
// installed (CI installs it).

#include <gtest/gtest.h>

#ifndef KORVA_NO_PNG
#include <png.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../run/run_test_support.h"
#include "korva_process.h"

namespace korva::cli {
namespace {

namespace fs = std::filesystem;
using korva::testing::ReadWholeFile;
using korva::testing::TempFolder;
using testing::Korva;
using testing::Quoted;

// The browser: KORVA_CHROMIUM when set, else the first of the usual names on the PATH.
std::string FindChromium() {
  if (const char* given = std::getenv("KORVA_CHROMIUM"); given != nullptr && *given != '\0') {
    return given;
  }
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "");
  std::vector<std::string> folders;
  for (std::string d; std::getline(dirs, d, ':');) folders.push_back(d);
  for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
    for (const std::string& d : folders) {
      const fs::path p = fs::path(d) / name;
      if (::access(p.c_str(), X_OK) == 0) return p.string();
    }
  }
  return "";
}

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  std::string chart;
};

TEST(KorvaPlotsInABrowser, ThePageLoadsAndDrawsEveryChart) {
  const std::string chromium = FindChromium();
  if (chromium.empty()) {
    GTEST_SKIP() << "Chromium is not installed (Debian: chromium; or set KORVA_CHROMIUM): the "
                    "charts' page is not checked in a browser";
  }
#ifdef KORVA_NO_PNG
  GTEST_SKIP() << "libpng is not installed (Debian: libpng-dev): the rendered page cannot be "
                  "read back";
#else
  TempFolder dir;
  fs::copy_file(fs::path(KORVA_SOURCE_DIR) / "examples/battered-group.dat",
                dir.Path() / "pier.dat");
  ASSERT_EQ(Korva({"run", "pier.dat", "--plots", "--quiet"}, dir.Path()).exit_code, 0);
  const fs::path index = dir.Path() / "pier-out/plots/index.html";
  const std::string page = ReadWholeFile(index.string());

  // A window tall enough for the whole page: the charts one under another, and room for the
  // headings and the summary.
  const std::regex size("<img src=\"[^\"]+\" width=\"(\\d+)\" height=\"(\\d+)\"");
  int charts = 0, height = 1600;
  for (std::sregex_iterator it(page.begin(), page.end(), size), end; it != end; ++it) {
    ++charts;
    height += std::stoi((*it)[2]) + 80;
  }
  ASSERT_GT(charts, 20);
  const fs::path png = dir.Path() / "page.png";
  const std::string command =
      "timeout 120 " + Quoted(chromium) +
      " --headless --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run "
      "--hide-scrollbars --force-device-scale-factor=1 --window-size=1280," +
      std::to_string(height) + " --user-data-dir=" + Quoted(dir / "profile") +
      " --enable-logging=stderr --v=0 --screenshot=" + Quoted(png.string()) + " --dump-dom " +
      Quoted("file://" + index.string()) + " >" + Quoted(dir / "dom") + " 2>" +
      Quoted(dir / "log") + " </dev/null";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << "Chromium failed:\n"
                                                       << ReadWholeFile(dir / "log");

  // The page loaded: every chart shown, none missing, and no message on the console (a script
  // error would be one).
  const std::string dom = ReadWholeFile(dir / "dom");
  EXPECT_NE(dom.find("data-charts-shown=\"" + std::to_string(charts) + "\""), std::string::npos)
      << dom.substr(0, 2000);
  EXPECT_NE(dom.find("data-charts-missing=\"0\""), std::string::npos);
  std::istringstream log(ReadWholeFile(dir / "log"));
  for (std::string line; std::getline(log, line);) {
    EXPECT_EQ(line.find(":CONSOLE"), std::string::npos) << line;
  }

  // Where the page drew each chart.
  std::vector<Box> boxes;
  const std::regex drawn("<img src=\"([^\"]+)\"[^>]*data-box=\"(\\d+),(\\d+),(\\d+),(\\d+)\"");
  for (std::sregex_iterator it(dom.begin(), dom.end(), drawn), end; it != end; ++it) {
    boxes.push_back({std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]),
                     std::stoi((*it)[5]), (*it)[1]});
  }
  ASSERT_EQ(boxes.size(), static_cast<size_t>(charts));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, png.c_str())) << image.message;
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
  const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.chart);
    ASSERT_LE(b.x + b.width, w);
    ASSERT_LE(b.y + b.height, h) << "the window is too short for the page";
    // A drawn chart has coloured lines (the data) and dark pixels (axes and text) on white.
    int coloured = 0, dark = 0;
    for (int y = b.y; y < b.y + b.height; ++y) {
      for (int x = b.x; x < b.x + b.width; ++x) {
        const uint8_t* p = &rgb[3 * (static_cast<size_t>(y) * w + x)];
        const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
        if (hi - lo > 80) ++coloured;
        if (hi < 100) ++dark;
      }
    }
    EXPECT_GT(coloured, 150) << "no data lines drawn";
    EXPECT_GT(dark, 500) << "no axes or text drawn";
  }
#endif
}

}  // namespace
}  // namespace korva::cli
