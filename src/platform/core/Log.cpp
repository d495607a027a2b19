/*
 * Hands log lines to the active captures and, from the echo level up, to stderr. Captures register
 * and leave under the same lock that Write holds, so the list cannot change while a line goes out.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace gy {

namespace {
LogLevel echoLevel = LogLevel::Debug;
std::vector<LogCapture*> captures;
// The back-end's start-up check reports from its own thread; lines must not interleave or race the captures.
std::mutex writeLock;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard<std::mutex> guard(writeLock);
    for (LogCapture* capture : captures) capture->lines_.push_back({level, std::string(text)});
    if (level >= echoLevel) {
        // A string_view need not end in a null character, so the length is passed along with the
        // pointer.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

void Log::SetEchoLevel(LogLevel level) { echoLevel = level; }
LogLevel Log::EchoLevel() { return echoLevel; }

LogCapture::LogCapture(bool echo) : savedEcho_(echoLevel) {
    // One above Error, a level no named value has, so the echo test fails for them all.
    if (!echo) echoLevel = static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1);
    std::lock_guard<std::mutex> guard(writeLock);
    captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> guard(writeLock);
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
    // Nested captures have to end in reverse order, because each puts back the level it found at
    // its own start.
    echoLevel = savedEcho_;
}

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace gy
