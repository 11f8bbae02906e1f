/*
 * Checks the project's own libraries for cycles, then tries the graph and the manifest reader on
 * small made-up inputs. The parameterized cases each write a source tree to a temporary folder,
 * build a graph from it with a hand-written manifest and compare the cycles. The last two tests
 * cover the reasons given for edges and the records the reader refuses. Temporary names carry the
 * process id, so test processes running side by side do not share files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "tests/layering/LibraryGraph.h"

namespace fs = std::filesystem;
using layering::Library;
using layering::LibraryGraph;
using layering::Manifest;

namespace {

// Puts each step of a cycle on its own line with its reason, so {"a", "b", "a"} gives one line for
// a -> b and one for b -> a.
std::string describe(const LibraryGraph& graph, const std::vector<std::string>& cycle) {
  std::string text;
  // Written as i + 1 < size because size() - 1 would wrap around for an empty cycle.
  for (size_t i = 0; i + 1 < cycle.size(); ++i)
    text += "\n  " + cycle[i] + " -> " + cycle[i + 1] + " (" + graph.reason(cycle[i], cycle[i + 1]) + ")";
  return text;
}

}  // namespace

TEST(LibraryGraph, TheProjectsLibrariesFormNoCycle) {
  std::string error;
  const auto manifest = layering::readManifest(TW_LIBRARY_MANIFEST, error);
  ASSERT_TRUE(manifest) << error;
  // The manifest holds every library with its sources, those other folders
  // add included.
  ASSERT_TRUE(manifest->contains("network"));
  const auto& network = manifest->at("network").sources;
  // A source from outside the network folder. If such files were missing from the manifest, their
  // includes would go unscanned and the cycle check would pass for too little.
  EXPECT_NE(std::find(network.begin(), network.end(), "tournaments/UserTournament.cpp"), network.end());

  const LibraryGraph graph(*manifest, TW_SOURCE_DIR);
  std::string found;
  for (const auto& cycle : graph.cycles()) found += "\ncycle:" + describe(graph, cycle);
  // Comparing the text, not a count, makes a failure print every cycle with the reason for each
  // edge.
  EXPECT_EQ(found, "") << "Libraries that depend on one another; move the shared part into a library both may use.";
}

namespace {

struct Case {
  // Also used in the folder name and as the test's name, so it must be unique and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  // Many texts are empty because the scan only needs an included header to exist before it looks
  // for its owner.
  std::map<std::string, std::string> files;  // path -> text
  Manifest manifest;
  std::vector<std::vector<std::string>> cycles;
};

class LibraryGraphCases : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tw-library-graph-" + std::to_string(::getpid()) + "-" + GetParam().name);
    // Clears what an interrupted run with the same process id may have left.
    fs::remove_all(root_);
    for (const auto& [path, text] : GetParam().files) {
      fs::create_directories((root_ / path).parent_path());
      // The temporary stream closes at the end of the statement, so the file is complete before
      // the graph reads it.
      std::ofstream(root_ / path) << text;
    }
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_P(LibraryGraphCases, FindsTheCyclesThroughDeclaredDependenciesAndIncludes) {
  // The graph refers to the manifest inside the parameter, which outlives the test body.
  const LibraryGraph graph(GetParam().manifest, root_);
  EXPECT_EQ(graph.cycles(), GetParam().cycles);
}

}  // namespace

// In a manifest each name maps to {folder, sources, deps}. In header_only_of_a_folder, a declares
// c, c includes b/Enum.h, which falls to b as its folder's only library, and b includes a header
// of a: hence a, c, b, a. In shared_folder_header_followed, s/Plain.h has no owner, so the scan of
// o goes on into it and finds s/High.h, owned by high. In one_group_two_loops, d belongs to the
// group but is absent from the expected cycle, as the shortest way round from a does not pass it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryGraphCases,
    testing::Values(
        Case{"layered",
             {{"a/A.h", ""}, {"a/A.cpp", "#include \"a/A.h\"\n#include \"b/B.h\"\n"}, {"b/B.h", ""}, {"b/B.cpp", ""}},
             {{"a", {"a", {"a/A.cpp"}, {"b"}}}, {"b", {"b", {"b/B.cpp"}, {}}}},
             {}},
        Case{"declared_both_ways",
             {{"a/A.cpp", ""}, {"b/B.cpp", ""}},
             {{"a", {"a", {"a/A.cpp"}, {"b"}}}, {"b", {"b", {"b/B.cpp"}, {"a"}}}},
             {{"a", "b", "a"}}},
        // b never declares a, but its header reaches a's: a cycle CMake
        // never sees, since static libraries tolerate one.
        Case{"included_back",
             {{"a/A.h", ""},
              {"a/A.cpp", "#include \"b/B.h\"\n"},
              {"b/B.h", "  #  include \"a/A.h\"\n"},
              {"b/B.cpp", ""}},
             {{"a", {"a", {"a/A.cpp"}, {}}}, {"b", {"b", {"b/B.cpp"}, {}}}},
             {{"a", "b", "a"}}},
        // A header without a .cpp belongs to its folder's only library.
        Case{"header_only_of_a_folder",
             {{"a/A.h", ""},
              {"a/A.cpp", ""},
              {"b/Enum.h", ""},
              {"b/B.cpp", "#include \"a/A.h\"\n"},
              {"c/C.cpp", "#include \"b/Enum.h\"\n"}},
             {{"a", {"a", {"a/A.cpp"}, {"c"}}}, {"b", {"b", {"b/B.cpp"}, {}}}, {"c", {"c", {"c/C.cpp"}, {}}}},
             {{"a", "c", "b", "a"}}},
        // A folder of two libraries: its header that neither builds counts
        // as its includer's, so what it includes decides.
        Case{"shared_folder_header_followed",
             {{"s/Low.cpp", ""},
              {"s/High.h", ""},
              {"s/High.cpp", "#include \"o/O.h\"\n"},
              {"s/Plain.h", "#include \"s/High.h\"\n"},
              {"o/O.h", ""},
              {"o/O.cpp", "#include \"s/Plain.h\"\n"}},
             {{"low", {"s", {"s/Low.cpp"}, {}}},
              {"high", {"s", {"s/High.cpp"}, {"low"}}},
              {"o", {"o", {"o/O.cpp"}, {"low"}}}},
             {{"high", "o", "high"}}},
        Case{"shared_folder_header_harmless",
             {{"s/Low.cpp", ""},
              {"s/High.cpp", "#include \"o/O.h\"\n"},
              {"s/Plain.h", ""},
              {"o/O.h", ""},
              {"o/O.cpp", "#include \"s/Plain.h\"\n"}},
             {{"low", {"s", {"s/Low.cpp"}, {}}}, {"high", {"s", {"s/High.cpp"}, {"o"}}}, {"o", {"o", {"o/O.cpp"}, {}}}},
             {}},
        // A record in the screens' folder built and listed by the lower
        // library belongs to it, not to the folder.
        Case{"record_built_below",
             {{"t/Rec.h", ""},
              {"t/Rec.cpp", ""},
              {"t/Vocab.h", ""},
              {"t/Screen.cpp", "#include \"n/N.h\"\n"},
              {"n/N.h", "#include \"t/Rec.h\"\n#include \"t/Vocab.h\"\n"},
              {"n/N.cpp", ""}},
             {{"n", {"n", {"n/N.cpp", "t/Rec.cpp", "t/Vocab.h"}, {}}}, {"t", {"t", {"t/Screen.cpp"}, {"n"}}}},
             {}},
        Case{"one_group_two_loops",
             {{"a/A.cpp", ""}, {"b/B.cpp", ""}, {"c/C.cpp", ""}, {"d/D.cpp", ""}},
             {{"a", {"a", {"a/A.cpp"}, {"b"}}},
              {"b", {"b", {"b/B.cpp"}, {"c"}}},
              {"c", {"c", {"c/C.cpp"}, {"a", "d"}}},
              {"d", {"d", {"d/D.cpp"}, {"c"}}}},
             {{"a", "b", "c", "a"}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(LibraryGraph, ExplainsEachEdge) {
  const fs::path root = fs::temp_directory_path() / ("tw-library-graph-reason-" + std::to_string(::getpid()));
  fs::create_directories(root / "a");
  fs::create_directories(root / "b");
  std::ofstream(root / "a/A.cpp") << "#include \"b/B.h\"\n";
  // Has to exist, since the scan skips includes it cannot find under the root. b/B.cpp is never
  // written and simply counts as a file without includes.
  std::ofstream(root / "b/B.h") << "";
  const Manifest manifest{{"a", {"a", {"a/A.cpp"}, {}}}, {"b", {"b", {"b/B.cpp"}, {"a"}}}};
  const LibraryGraph graph(manifest, root);
  EXPECT_EQ(graph.reason("a", "b"), "a/A.cpp includes b/B.h");
  EXPECT_EQ(graph.reason("b", "a"), "declared");
  // An unknown pair gives an empty reason, not an error.
  EXPECT_EQ(graph.reason("a", "c"), "");
  fs::remove_all(root);
}

TEST(LibraryGraph, RefusesAMalformedManifest) {
  const fs::path file = fs::temp_directory_path() / ("tw-library-graph-manifest-" + std::to_string(::getpid()));
  // The first text also shows what is allowed: a blank line, and a dep on b before b's own record.
  const std::pair<const char*, bool> cases[] = {
      {"library\ta\ta\nsource\ta\ta/A.cpp\ndep\ta\tb\n\nlibrary\tb\tb\n", true},
      {"library\ta\ta\nsource\tz\tz/Z.cpp\n", false},  // a source of an undeclared library
      {"library\ta\n", false},
      {"module\ta\ta\n", false},
  };
  for (const auto& [text, readable] : cases) {
    // Opening the stream truncates the file, so each case replaces the one before.
    std::ofstream(file) << text;
    // Fresh for each case, because readManifest sets the error on failure but does not clear it on
    // success.
    std::string error;
    EXPECT_EQ(layering::readManifest(file, error).has_value(), readable) << text;
    EXPECT_EQ(error.empty(), readable) << text;
  }
  // Removed before the last check, which needs the file to be missing to reach the other kind of
  // error.
  fs::remove(file);
  std::string error;
  EXPECT_FALSE(layering::readManifest(file, error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}
