/*
 * Finds the assets folder, reads a named JSON file from it and gives the parsed value to the Load
 * template, which converts and caches it. A file that is absent, too large, unreadable or
 * malformed becomes an error line and an empty optional, so the caller tests the result instead of
 * catching. The folder is worked out afresh for each path, so the environment variable is
 * consulted on every read.
 */
#include "frame/Resources.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace gy {

namespace fs = std::filesystem;

namespace {
// Far above any configuration asset; a file this large is not one.
constexpr std::uintmax_t kMaxAssetBytes = 16u * 1024u * 1024u;

// Linux links the running binary here. If the link cannot be read, the empty path turns the first
// candidate into a relative one, resolved against the working directory.
fs::path ExecutableFolder() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path{} : exe.parent_path();
}

// The error_code overload makes a missing or inaccessible path answer false instead of throwing.
bool IsFolder(const fs::path& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}
}  // namespace

fs::path Resources::AssetsFolder() {
    // An empty variable counts as unset; a set one is returned as it stands, without a test that
    // the folder exists.
    if (const char* env = std::getenv("GEARYARD_ASSETS"); env && *env) return env;
    const std::array<fs::path, 2> candidates{
        ExecutableFolder() / ".." / ".." / "assets",
        // src/frame/Resources.cpp → the checkout's assets folder, for tools run from a build tree.
        fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets",
    };
    for (const fs::path& candidate : candidates) {
        if (IsFolder(candidate)) return candidate.lexically_normal();
    }
    // With no candidate present the source tree's path is still returned, so the later error line
    // can name a place.
    return candidates.back().lexically_normal();
}

fs::path Resources::PathOf(std::string_view name) { return AssetsFolder() / (std::string(name) + ".json"); }

std::optional<nlohmann::json> Resources::ReadJson(std::string_view name) {
    const fs::path path = PathOf(name);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Linux lets a directory be opened and fails only on reading, so it is turned away here. A
    // missing file passes on to the "missing" message below.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        Log::Error("Asset \"{}\" cannot be read: {} is not a file", name, path.string());
        return std::nullopt;
    }
    // On failure file_size returns the largest possible value, so the error is tested first;
    // otherwise a missing file would be reported as too large.
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > kMaxAssetBytes) {
        Log::Error("Asset \"{}\" cannot be read: {} holds {} bytes, more than an asset may ({})", name,
                   path.string(), size, kMaxAssetBytes);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (error || !in) {
        Log::Error("Asset \"{}\" is missing: cannot open {} (set GEARYARD_ASSETS to the assets folder)", name,
                   path.string());
        return std::nullopt;
    }
    // Read through the stream, not its buffer: a failing read then marks the stream instead of throwing.
    std::string text(static_cast<std::size_t>(size), '\0');
    // A file that shrank after being measured fails here. An empty one reads successfully and is
    // then reported as malformed by the parser.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        Log::Error("Asset \"{}\" cannot be read: reading {} failed", name, path.string());
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        ReportMalformed(name, e.what());
        return std::nullopt;
    }
}

void Resources::ReportMalformed(std::string_view name, std::string_view reason) {
    Log::Error("Asset \"{}\" is malformed ({}): {}", name, PathOf(name).string(), reason);
}

}  // namespace gy
