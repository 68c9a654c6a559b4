#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::mutex Log::mutex_;
std::vector<std::unique_ptr<LogSink>> Log::sinks_;
LogLevel Log::level_ = LogLevel::Debug;

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "debug";
}

bool parseLogLevel(std::string_view text, LogLevel& out) {
    for (LogLevel l : {LogLevel::Debug, LogLevel::Warning, LogLevel::Error}) {
        if (text == logLevelName(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

void ConsoleSink::write(const LogLine& line) {
    std::FILE* stream = line.level == LogLevel::Debug ? stdout : stderr;
    std::fprintf(stream, "[%s] %s\n", logLevelName(line.level).data(), line.text.c_str());
    std::fflush(stream);
}

FileSink::FileSink(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {
    std::error_code ec;
    written_ = std::filesystem::exists(path_, ec) ? std::filesystem::file_size(path_, ec) : 0;
    out_.open(path_, std::ios::app);
}

void FileSink::write(const LogLine& line) {
    if (!out_.is_open()) return;
    if (written_ > maxBytes_) rotate();
    out_ << '[' << logLevelName(line.level) << "] " << line.text << '\n';
    out_.flush();
    written_ += line.text.size() + 12;
}

void FileSink::rotate() {
    out_.close();
    std::error_code ec;
    std::filesystem::path old = path_;
    old += ".1";
    std::filesystem::rename(path_, old, ec);
    written_ = 0;
    out_.open(path_, std::ios::trunc);
}

bool CaptureSink::contains(std::string_view text) const { return count(text) > 0; }

int CaptureSink::count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; }));
}

std::vector<std::string> CaptureSink::texts() const {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
}

void Log::write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    if (level < level_) return;
    LogLine line{level, std::string(text)};
    for (auto& sink : sinks_) sink->write(line);
}

void Log::setLevel(LogLevel level) {
    std::lock_guard lock(mutex_);
    level_ = level;
}

LogSink& Log::addSink(std::unique_ptr<LogSink> sink) {
    std::lock_guard lock(mutex_);
    sinks_.push_back(std::move(sink));
    return *sinks_.back();
}

void Log::removeSink(LogSink& sink) {
    std::lock_guard lock(mutex_);
    std::erase_if(sinks_, [&](const auto& s) { return s.get() == &sink; });
}

void Log::clearSinks() {
    std::lock_guard lock(mutex_);
    sinks_.clear();
}

}  // namespace engine
