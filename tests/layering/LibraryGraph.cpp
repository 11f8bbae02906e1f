/*
 * Parses the library manifest, builds the edges between libraries and searches them for cycles.
 * The constructor first settles which library owns each file and folder, and only then adds the
 * declared edges and scans the includes, because ownerOf needs both tables complete. cycles and
 * reason then only read the edges. The graph keeps a reference to the manifest, not a copy, so the
 * manifest must outlive it.
 */
#include "tests/layering/LibraryGraph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layering {

std::optional<Manifest> readManifest(const fs::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  Manifest manifest;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank lines are skipped, so the number in an error matches the line in the
    // file.
    ++number;
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    // A trailing tab yields no last empty field, so "library\ta\t" has two fields and is refused.
    // The root folder therefore has to be written as ".".
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    const bool known = fields.size() == 3 && (fields[0] == "library" || fields[0] == "source" || fields[0] == "dep");
    // A source or dep must follow the record of its own library. The target of a dep is not
    // checked, so it may be declared further down.
    if (!known || (fields[0] != "library" && !manifest.contains(fields[1]))) {
      error = file.string() + ":" + std::to_string(number) + ": malformed record \"" + line + "\"";
      return std::nullopt;
    }
    // The root becomes the empty string because that is what parent_path gives for a file at the
    // root, and ownerOf looks folders up that way.
    if (fields[0] == "library") manifest[fields[1]].dir = fields[2] == "." ? "" : fields[2];
    if (fields[0] == "source") manifest[fields[1]].sources.push_back(fields[2]);
    if (fields[0] == "dep") manifest[fields[1]].deps.push_back(fields[2]);
  }
  return manifest;
}

namespace {

bool isSource(const std::string& path) { return path.ends_with(".cpp"); }

// Swaps the last four characters, so call it only for paths that pass isSource: "a/A.cpp" gives
// "a/A.h".
std::string headerOf(const std::string& source) { return source.substr(0, source.size() - 4) + ".h"; }

// The project's own includes ("x/y.h"), from the repository root.
std::vector<std::string> includesOf(const fs::path& file) {
  // Takes only quoted includes, so system headers in angle brackets never match. Static, so the
  // pattern is compiled once.
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> found;
  // A file that cannot be opened gives no lines and so no includes. scan relies on this when a
  // .cpp has no header of its own name.
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_search(line, match, include)) found.push_back(match[1]);
  }
  return found;
}

}  // namespace

LibraryGraph::LibraryGraph(const Manifest& manifest, const fs::path& root) : manifest_(manifest) {
  for (const auto& [name, library] : manifest) {
    folders_[library.dir].push_back(name);
    for (const std::string& source : library.sources) {
      owner_[source] = name;
      if (isSource(source)) owner_.try_emplace(headerOf(source), name);
    }
  }
  // A header listed by a library wins over the header of a same-named .cpp.
  for (const auto& [name, library] : manifest)
    for (const std::string& source : library.sources)
      if (!isSource(source)) owner_[source] = name;
  for (const auto& [name, library] : manifest) {
    // Added before the scan, and addEdge keeps the first reason, so a dependency that is both
    // declared and included is reported as "declared".
    for (const std::string& dep : library.deps) addEdge(name, dep, "declared");
    scan(name, root);
  }
}

std::optional<std::string> LibraryGraph::ownerOf(const std::string& header) const {
  if (auto it = owner_.find(header); it != owner_.end()) return it->second;
  // Climbs from the header's folder to the root: "x/y/Z.h" tries "x/y", "x" and "". The test for
  // an empty path comes after the lookup so that the root is tried too. The first folder that
  // declares a library settles it; with several there, the search ends without an owner and does
  // not climb on.
  for (fs::path dir = fs::path(header).parent_path();; dir = dir.parent_path()) {
    if (auto it = folders_.find(dir.generic_string()); it != folders_.end())
      return it->second.size() == 1 ? std::optional(it->second.front()) : std::nullopt;
    if (dir.empty()) return std::nullopt;
  }
}

void LibraryGraph::scan(const std::string& library, const fs::path& root) {
  std::vector<std::string> pending;
  for (const std::string& source : manifest_.at(library).sources) {
    pending.push_back(source);
    if (isSource(source)) pending.push_back(headerOf(source));
  }
  std::set<std::string> seen;
  while (!pending.empty()) {
    const std::string file = pending.back();
    pending.pop_back();
    // Headers may include one another, so each file is opened once per library; without this the
    // loop might not end.
    if (!seen.insert(file).second) continue;
    for (const std::string& header : includesOf(root / file)) {
      if (!fs::exists(root / header)) continue;  // not one of the project's headers
      const auto owner = ownerOf(header);
      if (!owner)
        pending.push_back(header);  // part of whoever includes it
      else if (*owner != library)
        addEdge(library, *owner, file + " includes " + header);
    }
  }
}

void LibraryGraph::addEdge(const std::string& from, const std::string& to, const std::string& why) {
  // try_emplace leaves an existing edge alone, so the first reason found stays.
  edges_[from].try_emplace(to, why);
}

std::string LibraryGraph::reason(const std::string& from, const std::string& to) const {
  auto it = edges_.find(from);
  if (it == edges_.end()) return {};
  auto edge = it->second.find(to);
  return edge == it->second.end() ? std::string() : edge->second;
}

std::vector<std::vector<std::string>> LibraryGraph::cycles() const {
  const auto next = [this](const std::string& from) {
    std::vector<std::string> to;
    if (auto it = edges_.find(from); it != edges_.end())
      for (const auto& [name, why] : it->second) to.push_back(name);
    return to;
  };
  const auto reachable = [&](const std::string& from) {
    // The start is not entered here, so it appears in the result only when some path leads back to
    // it. cycles uses that to tell whether a library lies on a cycle.
    std::set<std::string> seen;
    std::vector<std::string> pending{from};
    while (!pending.empty()) {
      std::string at = pending.back();
      pending.pop_back();
      for (const std::string& to : next(at))
        if (seen.insert(to).second) pending.push_back(to);
    }
    return seen;
  };
  // Libraries by name, each group once: the libraries that reach the first
  // one and that it reaches; then the shortest way round from it.
  std::map<std::string, std::set<std::string>> reach;
  for (const auto& [name, library] : manifest_) reach[name] = reachable(name);
  std::set<std::string> grouped;
  std::vector<std::vector<std::string>> found;
  for (const auto& [start, from] : reach) {
    if (grouped.contains(start) || !from.contains(start)) continue;
    std::set<std::string> group;
    // Keeps the libraries that also lead back to `start`. A dep without a library record gets an
    // empty entry in `reach` here; inserting into a std::map does not disturb the loop over it,
    // and an empty set is skipped above.
    for (const std::string& other : from)
      if (reach[other].contains(start)) group.insert(other);
    grouped.insert(group.begin(), group.end());
    // A breadth-first search inside the group, so the first way back to `start` is a shortest one.
    // `start` is not marked as visited, which lets the search enter it once and close the loop.
    std::map<std::string, std::string> cameFrom;
    std::vector<std::string> layer{start};
    bool closed = false;
    while (!layer.empty() && !closed) {
      std::vector<std::string> following;
      for (const std::string& at : layer) {
        for (const std::string& to : next(at)) {
          if (!group.contains(to) || cameFrom.contains(to)) continue;
          cameFrom[to] = at;
          if (to == start) closed = true;
          following.push_back(to);
        }
        if (closed) break;
      }
      layer = following;
    }
    std::vector<std::string> cycle{start};
    // Walks back from `start`, so the middle comes out reversed. With a -> b -> c -> a it collects
    // a, c, b, a, and reversing all but the ends gives a, b, c, a.
    for (std::string at = cameFrom.at(start); at != start; at = cameFrom.at(at)) cycle.push_back(at);
    cycle.push_back(start);
    std::reverse(cycle.begin() + 1, cycle.end() - 1);
    found.push_back(cycle);
  }
  return found;
}

}  // namespace layering
