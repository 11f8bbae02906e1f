#pragma once
// Shared pieces of the benchmarks that print JSON figures beside a peer's:
// "--name value" arguments and nearest-rank percentiles computed as the
// JavaScript benchmarks compute them.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// Parses "--name value" pairs; nullopt when an argument has no value or
// does not start with "--".
inline std::optional<std::map<std::string, std::string>> parsePairs(int argc, char** argv) {
  if ((argc - 1) % 2 != 0) return std::nullopt;
  std::map<std::string, std::string> pairs;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name.rfind("--", 0) != 0) return std::nullopt;
    pairs[name.substr(2)] = argv[i + 1];
  }
  return pairs;
}

// Takes a whole-number argument out of `pairs` into `out` (kept when absent).
inline void takeInt(std::map<std::string, std::string>& pairs, const std::string& name, int& out) {
  if (auto it = pairs.find(name); it != pairs.end()) {
    out = std::atoi(it->second.c_str());
    pairs.erase(it);
  }
}

inline void takeText(std::map<std::string, std::string>& pairs, const std::string& name, std::string& out) {
  if (auto it = pairs.find(name); it != pairs.end()) {
    out = it->second;
    pairs.erase(it);
  }
}

// Nearest-rank percentile of sorted samples.
inline double rank(const std::vector<double>& sorted, double p) {
  auto index = static_cast<std::size_t>(std::max(0.0, std::ceil(p * static_cast<double>(sorted.size())) - 1));
  return sorted[index];
}

inline double round1(double value) { return std::round(value * 10) / 10; }

}  // namespace bench
