#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace gy {

namespace {
LogLevel echoLevel = LogLevel::Debug;
std::vector<LogCapture*> captures;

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
    for (LogCapture* capture : captures) capture->lines_.push_back({level, std::string(text)});
    if (level >= echoLevel) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

void Log::SetEchoLevel(LogLevel level) { echoLevel = level; }
LogLevel Log::EchoLevel() { return echoLevel; }

LogCapture::LogCapture(bool echo) : savedEcho_(echoLevel) {
    if (!echo) echoLevel = static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1);
    captures.push_back(this);
}

LogCapture::~LogCapture() {
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
    echoLevel = savedEcho_;
}

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace gy
