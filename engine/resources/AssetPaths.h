#pragma once
// Where the program's data assets live, and the rule that keeps an asset
// path (which is data, read from catalogues and records) inside that folder.
//
// The assets root is, in order of precedence: the folder given to
// setAssetsRoot(), the environment variable TARNWICK_ASSETS_DIR, or the
// repository's assets/ folder compiled into the program.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr const char* kAssetsRootVariable = "TARNWICK_ASSETS_DIR";

std::filesystem::path assetsRoot();
// An empty path returns to the environment variable or the compiled default.
void setAssetsRoot(std::filesystem::path root);

// Whether `relativePath` names a file inside the assets root: not empty, not
// absolute, no ".." component and no NUL byte.
bool isSafeAssetPath(std::string_view relativePath);

// The full path of an asset, or nothing (logged) for a path that is not safe.
std::optional<std::filesystem::path> resolveAssetPath(std::string_view relativePath);

// The whole text of a file, or nothing with `error` saying why (missing,
// not a regular file, unreadable).
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::string& error);

// The whole text of an asset file, or nothing (logged) when the path is not
// safe or the file is missing or unreadable.
std::optional<std::string> readAssetText(std::string_view relativePath);

}  // namespace engine
