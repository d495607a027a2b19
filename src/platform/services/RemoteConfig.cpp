/*
 * Reads typed values out of the current engine's RemoteConfigSystem, where they are held as text.
 * Each getter looks up the key, converts the whole text and otherwise returns the fallback.
 * LoadLocal feeds the same system from a file.
 */
#include "platform/services/RemoteConfig.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/scene/Engine.h"
#include "platform/services/RemoteConfigFile.h"
#include "platform/services/RemoteConfigSystem.h"

namespace gy {

namespace {
RemoteConfigSystem& System() {
    return Engine::Current().System<RemoteConfigSystem>();
}

// The result points into the system's own map, so read it at once and do not keep it.
const std::string* Find(std::string_view key) {
    const auto& values = System().values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

// The whole text must be the number: "12abc" is not 12.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out-of-range numbers set the error, and a leading space or plus sign is rejected too.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

bool RemoteConfig::Has(std::string_view key) {
    return Find(key) != nullptr;
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view fallback) {
    const std::string* text = Find(key);
    return text ? *text : std::string(fallback);
}

int RemoteConfig::GetInt(std::string_view key, int fallback) {
    const std::string* text = Find(key);
    if (!text) return fallback;
    // A value stored as "3.0" gives the fallback, since integer parsing stops at the dot.
    return ParseWhole<int>(*text).value_or(fallback);
}

float RemoteConfig::GetFloat(std::string_view key, float fallback) {
    const std::string* text = Find(key);
    if (!text) return fallback;
    std::optional<float> value = ParseWhole<float>(*text);
    // from_chars accepts "inf" and "nan" as floats, hence the extra test.
    return value && std::isfinite(*value) ? *value : fallback;
}

Signal<>& RemoteConfig::Loaded() {
    return System().loaded;
}

bool RemoteConfig::Arrived() {
    return System().arrived();
}

ScopedConnection<> RemoteConfig::Subscribe(std::function<void()> onLoaded) {
    // Must come before the next line, which moves `onLoaded` away. An empty function would throw
    // here.
    if (Arrived()) onLoaded();
    return ScopedConnection<>(Loaded(), std::move(onLoaded));
}

bool RemoteConfig::LoadLocal(const std::filesystem::path& file) {
    std::optional<RemoteConfigSystem::Values> values = RemoteConfigFile::Read(file);
    if (!values) return false;
    // Reached only with a fully read configuration, so a bad file leaves the current values alone.
    System().Deliver(std::move(*values));
    return true;
}

}  // namespace gy
