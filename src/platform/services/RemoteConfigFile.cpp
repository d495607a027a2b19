/*
 * Reads a JSON file into the text map that RemoteConfigSystem takes. ReadText first settles
 * whether the path can be read at all, then Read parses the text and converts each entry. Every
 * failure is logged where it is found and ends in nullopt, so the caller needs no message of its
 * own. The result is all or nothing: one entry of the wrong type rejects the whole file.
 */
#include "platform/services/RemoteConfigFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace gy {

namespace {
// The configuration is a few dozen keys; a file far beyond that is no configuration and is not read in.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

void ReportMalformed(const std::filesystem::path& file, std::string_view problem) {
    Log::Error(
        "Remote configuration {} is malformed ({}); it is ignored. Write one JSON object of "
        "key → string or number.",
        file.string(), problem);
}

void ReportUnreadable(const std::filesystem::path& file, std::string_view reason) {
    Log::Error("Remote configuration {} cannot be read ({}); it is skipped and the built-in tables stay.",
               file.string(), reason);
}

// The whole file, or nothing when it cannot be read. A folder opens as a stream on this system and only
// fails (by throwing) once read, so it is turned away by its kind first.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    // Having no file is an ordinary case, so it gets a debug line and not an error.
    if (!std::filesystem::exists(status)) {
        Log::Debug("No remote configuration at {}", file.string());
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        ReportUnreadable(file, std::filesystem::is_directory(status) ? "it is a folder, not a JSON file"
                                                                     : "it is not a regular file");
        return std::nullopt;
    }
    // A file of exactly 1048576 bytes still passes. If the size cannot be had, the check is
    // skipped and the read below decides.
    if (const std::uintmax_t size = std::filesystem::file_size(file, ec); !ec && size > kMaxFileBytes) {
        ReportUnreadable(
            file, fmt::format("{} bytes, more than the {} a configuration may have", size, kMaxFileBytes));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ReportUnreadable(file, std::strerror(errno));
        return std::nullopt;
    }
    try {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Thrown so that a stream that went bad without an exception reaches the same report as
        // one that threw.
        if (in.bad()) throw std::ios_base::failure("read error");
        return text;
    } catch (const std::exception& e) {
        ReportUnreadable(file, e.what());
        return std::nullopt;
    }
}
}  // namespace

std::optional<RemoteConfigSystem::Values> RemoteConfigFile::Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadText(file);
    if (!text) return std::nullopt;
    // With exceptions off, bad syntax comes back as a discarded value, tested next.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        ReportMalformed(file, "not valid JSON");
        return std::nullopt;
    }
    if (!root.is_object()) {
        ReportMalformed(file, "the top level is not an object");
        return std::nullopt;
    }
    RemoteConfigSystem::Values values;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            // Takes the bare text; dump() would add quotes and escapes.
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number()) {
            // Numbers are kept as JSON text: 10 becomes "10" and 2.50 becomes "2.5", ready for
            // GetInt and GetFloat to parse.
            values.emplace(key, value.dump());
        } else {
            // true, false, null, arrays and nested objects all end here, and the entries gathered
            // so far are dropped.
            ReportMalformed(file, fmt::format("\"{}\" is neither a string nor a number", key));
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace gy
