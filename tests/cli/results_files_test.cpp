// The results of a run as the host writes them for other programs: the JSON document and the
// CSV tables hold every number of the text files they come from, in the same order and to the
// last digit. The text files are read here word by word, without the host's column reader.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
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
using nlohmann::json;
using testing::Has;
using testing::Korva;
using testing::Outcome;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

// The numbers of a text file from line `first` (0-based) on: every word (words are separated by
// blanks and commas) that starts like a number and reads whole as one.
std::vector<double> NumberWords(const std::string& text, size_t first) {
  std::vector<double> numbers;
  const std::vector<std::string> lines = Lines(text);
  for (size_t i = first; i < lines.size(); ++i) {
    std::string line = lines[i];
    for (char& c : line) c = c == ',' ? ' ' : c;
    std::istringstream s(line);
    for (std::string w; s >> w;) {
      if (!(std::isdigit(static_cast<unsigned char>(w[0])) || w[0] == '-' || w[0] == '+' ||
            w[0] == '.')) {
        continue;
      }
      char* end = nullptr;
      const double v = std::strtod(w.c_str(), &end);
      if (end == w.c_str() + w.size()) numbers.push_back(v);
    }
  }
  return numbers;
}

void Add(std::vector<double>& out, const json& values) {
  for (const json& v : values) out.push_back(v.get<double>());
}

// The numbers of the results data file in the order the file holds them, taken from the JSON
// document: the heading number of each analysis, its estimation lines (N with the sign of a
// solved point, the force, then the displacements; a degree of freedom not considered holds -N
// and one zero), its stiffness matrices (N and FACTOR, then the rows: numbered, or the diagonal
// alone), Table L, then per pile its number, the pile-top values and every node's values.
std::vector<double> ResultsNumbers(const json& doc) {
  std::vector<double> out;
  for (const json& a : doc["analyses"]) {
    out.push_back(a["number"].get<double>());
    const json& e = a["estimation"];
    if (!e.is_null()) {
      for (const json& d : e["dofs"]) {
        out.push_back(d["dof"].get<double>());
        for (const json& p : d["points"]) {
          const double n = p["point"].get<double>();
          out.push_back(p["solved"].get<bool>() ? n : -n);
          out.push_back(p["force"].get<double>());
          if (d["considered"].get<bool>()) {
            out.push_back(p["displacement_in_dof"].get<double>());
            Add(out, p["displacements"]);
          }
        }
      }
      for (const json& l : e["stiffness"]) {
        out.push_back(l["point"].get<double>());
        out.push_back(l["factor"].get<double>());
        double row_number = 0;
        for (const json& r : l["rows"]) {
          if (!l["diagonal_only"].get<bool>()) out.push_back(++row_number);
          Add(out, r);
        }
      }
    }
    if (!a["cap"].is_null()) {
      Add(out, a["cap"]["load"]);
      Add(out, a["cap"]["displacement"]);
    }
    for (const json& p : a["piles"]) {
      out.push_back(p["pile"].get<double>());
      for (const char* axes : {"global", "local"}) {
        Add(out, p["top"][axes]["displacements"]);
        Add(out, p["top"][axes]["forces"]);
        out.push_back(p["top"][axes]["stress"].get<double>());
      }
      for (const json& n : p["nodes"]) Add(out, n);
    }
  }
  return out;
}

// The numbers of the plot output file in its order: per kind of generated curve the number of
// curves, then per curve its number, property and number of points and per point its number and
// its two values; then Table N's number of curves and per curve its number, pile group, number of
// points, the criterion's depth record and the points.
std::vector<double> PlotNumbers(const json& curves) {
  std::vector<double> out;
  for (const char* kind : {"load_settlement", "torque_rotation"}) {
    if (curves[kind].empty()) continue;
    out.push_back(static_cast<double>(curves[kind].size()));
    for (const json& c : curves[kind]) {
      out.push_back(c["number"].get<double>());
      out.push_back(c["property"].get<double>());
      out.push_back(static_cast<double>(c["points"].size()));
      double i = 0;
      for (const json& p : c["points"]) {
        out.push_back(++i);
        Add(out, p);
      }
    }
  }
  if (!curves["py"].empty()) {
    out.push_back(static_cast<double>(curves["py"].size()));
    for (const json& c : curves["py"]) {
      out.push_back(c["curve"].get<double>());
      out.push_back(c["pile_group"].get<double>());
      out.push_back(static_cast<double>(c["points"].size()));
      Add(out, c["depth_record"]);
      for (const json& p : c["points"]) Add(out, p);
    }
  }
  return out;
}

// The result lines of the analysis status file ("code text"), in order, and the same from the
// JSON document.
std::vector<std::string> StatusLines(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& line : Lines(text)) {
    if (line.size() > 5 && line.compare(0, 4, "    ") == 0 && std::isdigit(line[4])) {
      out.push_back(line.substr(4, line.find_last_not_of(' ') - 3));
    }
  }
  return out;
}

std::vector<std::string> JsonStatusLines(const json& doc) {
  std::vector<std::string> out;
  for (const json& a : doc["analyses"]) {
    if (!a["estimation"].is_null()) {
      for (const json& o : a["estimation"]["outcomes"]) {
        out.push_back(std::to_string(o["code"].get<int>()) + " " + o["text"].get<std::string>());
      }
    }
    if (!a["outcome"].is_null()) {
      out.push_back(std::to_string(a["outcome"]["code"].get<int>()) + " " +
                    a["outcome"]["text"].get<std::string>());
    }
  }
  return out;
}

void ExpectSameNumbers(const std::vector<double>& from_text, const std::vector<double>& from_json,
                       const std::string& what) {
  EXPECT_GT(from_text.size(), 40u) << what;
  ASSERT_EQ(from_json.size(), from_text.size()) << what;
  size_t differing = 0;
  for (size_t i = 0; i < from_text.size(); ++i) {
    if (from_json[i] != from_text[i] && differing++ < 5) {
      ADD_FAILURE() << what << ": number " << i << " is " << from_json[i] << " in the JSON, "
                    << from_text[i] << " in the text file";
    }
  }
  EXPECT_EQ(differing, 0u) << what;
}

// Every number of the JSON document equals the one of the text file it came from, and every
// CSV cell the one of the JSON document.
void CheckAgainstTextFiles(const fs::path& out, const std::string& stem, const json& doc) {
  SCOPED_TRACE(stem);
  ExpectSameNumbers(NumberWords(ReadWholeFile(out / (stem + ".res")), 2), ResultsNumbers(doc),
                    "results data file");
  ExpectSameNumbers(NumberWords(ReadWholeFile(out / (stem + ".plt")), 0),
                    PlotNumbers(doc["curves"]), "plot output file");
  EXPECT_EQ(JsonStatusLines(doc), StatusLines(ReadWholeFile(out / (stem + ".status"))));
  const std::vector<std::string> title = Lines(ReadWholeFile(out / (stem + ".res")));
  ASSERT_GE(title.size(), 2u);
  EXPECT_EQ(doc["title"].get<std::string>(),
            title[1].substr(0, title[1].find_last_not_of(' ') + 1));

  for (const json& a : doc["analyses"]) {
    if (a["piles"].empty()) continue;
    const fs::path csv = out / (stem + "-" + a["key"].get<std::string>() + ".csv");
    SCOPED_TRACE(csv.filename().string());
    const std::vector<std::string> rows = Lines(ReadWholeFile(csv.string()));
    ASSERT_FALSE(rows.empty());
    // The heading: the pile, then the node columns with their units.
    std::string heading = "pile";
    for (const json& c : a["node_columns"]) {
      heading += "," + c["name"].get<std::string>();
      if (!c["unit"].get<std::string>().empty())
        heading += " (" + c["unit"].get<std::string>() + ")";
    }
    EXPECT_EQ(rows[0], heading);
    size_t r = 1;
    for (const json& p : a["piles"]) {
      for (const json& n : p["nodes"]) {
        ASSERT_LT(r, rows.size());
        std::vector<double> cells;
        std::istringstream s(rows[r++]);
        for (std::string cell; std::getline(s, cell, ',');) cells.push_back(std::stod(cell));
        ASSERT_EQ(cells.size(), n.size() + 1);
        EXPECT_EQ(cells[0], p["pile"].get<double>());
        for (size_t k = 0; k < n.size(); ++k) EXPECT_EQ(cells[k + 1], n[k].get<double>());
      }
    }
    EXPECT_EQ(r, rows.size());
  }
}

TEST(KorvaResultsFiles, TheJsonAndCsvFilesHoldTheNumbersOfTheTextFiles) {
  // The battered group: cases, combinations and envelopes; the drilled shafts: the cap stiffness
  // and flexibility estimation and printed p-y curves.
  for (const std::string stem : {"battered-group", "all-sections"}) {
    TempFolder dir;
    fs::copy_file(fs::path(KORVA_SOURCE_DIR) / "examples" / (stem + ".dat"),
                  dir.Path() / (stem + ".dat"));
    const Outcome o = Korva({"run", stem + ".dat", "--json"}, dir.Path());
    ASSERT_EQ(o.exit_code, 0) << o.err;
    const fs::path out = dir.Path() / (stem + "-out");
    EXPECT_TRUE(Has(o.out, "  " + stem + ".json")) << o.out;
    const json doc = json::parse(ReadWholeFile(out / (stem + ".json")));
    EXPECT_EQ(doc["format"], "korva-results");
    EXPECT_EQ(doc["analysis_type"], "space");
    EXPECT_EQ(doc["status"]["code"], 0);
    EXPECT_EQ(doc["units"]["system"], stem == "battered-group" ? "SI" : "English");
    EXPECT_TRUE(doc["warnings"].empty()) << doc["warnings"];
    CheckAgainstTextFiles(out, stem, doc);
    if (stem == "battered-group") {
      // Two cases, their envelopes and one combination; names from the input.
      ASSERT_EQ(doc["analyses"].size(), 5u);
      EXPECT_EQ(doc["analyses"][0]["name"], "DEAD LOAD OF PIER AND SUPERSTRUCTURE");
      EXPECT_EQ(doc["analyses"][3]["key"], "case-env-max");
      EXPECT_EQ(doc["analyses"][4]["node_columns"].size(), 14u);  // with the two ratios
      EXPECT_EQ(doc["units"]["moment"], "KN-M");
      EXPECT_EQ(doc["analyses"][2]["node_columns"][12]["name"], "deflection_resultant");
    } else {
      const json& e = doc["analyses"][0]["estimation"];
      ASSERT_FALSE(e.is_null());
      EXPECT_EQ(e["dofs"].size(), 6u);
      EXPECT_FALSE(e["dofs"][4]["considered"].get<bool>());
      EXPECT_EQ(e["stiffness"].size(), 3u);
      EXPECT_EQ(doc["curves"]["py"].size(), 2u);
    }
  }
}

TEST(KorvaResultsFiles, APlaneRunWithItsThreeDegreesOfFreedom) {
  // A bent of three battered rows: cases, combinations and both envelopes of each.
  TempFolder dir;
  fs::copy_file(fs::path(KORVA_SOURCE_DIR) / "examples/plane-battered-bent.dat",
                dir.Path() / "bent.dat");
  const Outcome o = Korva({"run", "bent.dat", "--json", "--quiet"}, dir.Path());
  ASSERT_EQ(o.exit_code, 0) << o.err;
  const fs::path out = dir.Path() / "bent-out";
  const json doc = json::parse(ReadWholeFile(out / "bent.json"));
  EXPECT_EQ(doc["analysis_type"], "plane");
  ASSERT_EQ(doc["analyses"].size(), 8u);
  const json& comb_max = doc["analyses"][7];
  EXPECT_EQ(comb_max["key"], "comb-env-max");
  EXPECT_EQ(comb_max["cap"]["load"].size(), 3u);
  EXPECT_EQ(comb_max["piles"][0]["top"]["local"]["forces"].size(), 3u);
  EXPECT_EQ(comb_max["node_columns"].size(), 9u);  // x, six values, the two ratios
  EXPECT_EQ(doc["analyses"][0]["node_columns"][1]["name"], "deflection");
  EXPECT_TRUE(doc["curves"]["torque_rotation"].empty());
  CheckAgainstTextFiles(out, "bent", doc);
}

}  // namespace
}  // namespace korva::cli
