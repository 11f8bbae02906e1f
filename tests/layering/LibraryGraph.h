#pragma once
// The dependency graph of the project's libraries, from the manifest that
// CMake writes (tw_write_library_manifest) and from the headers their files
// include. An edge A -> B means A declares B as a dependency or a file of A
// includes a header of B. A header belongs to the library that lists it or
// builds its same-named .cpp; otherwise to the only library declared in its
// nearest folder that declares any; a header of a folder with several
// libraries that none of them builds or lists belongs to no library, and its
// own includes count as the includer's.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace layering {

struct Library {
  std::string dir;                   // the folder that declares it, from the root
  std::vector<std::string> sources;  // from the root
  std::vector<std::string> deps;     // the project's libraries it links
};

using Manifest = std::map<std::string, Library>;

// Reads the manifest's "library", "source" and "dep" records; nothing, with
// the reason in `error`, when the file is missing or a record is malformed.
std::optional<Manifest> readManifest(const std::filesystem::path& file, std::string& error);

class LibraryGraph {
 public:
  LibraryGraph(const Manifest& manifest, const std::filesystem::path& root);

  // Each group of libraries that reach one another, as one cycle through
  // them that starts and ends at the group's first library by name:
  // {"a", "b", "a"}. Empty when the graph has no cycle.
  std::vector<std::vector<std::string>> cycles() const;

  // Why the edge exists: "declared" or "x/File.cpp includes y/Other.h".
  std::string reason(const std::string& from, const std::string& to) const;

 private:
  std::optional<std::string> ownerOf(const std::string& header) const;
  void scan(const std::string& library, const std::filesystem::path& root);
  void addEdge(const std::string& from, const std::string& to, const std::string& why);

  const Manifest& manifest_;
  std::map<std::string, std::string> owner_;                         // header or source -> library
  std::map<std::string, std::vector<std::string>> folders_;          // folder -> libraries declared there
  std::map<std::string, std::map<std::string, std::string>> edges_;  // from -> to -> reason
};

}  // namespace layering
