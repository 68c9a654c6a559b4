/*
 * Passes each log line through a shared level filter and then to the registered sinks in the order
 * they were added. One mutex guards the level and the sink list and stays locked while the sinks
 * write, so lines from several threads don't interleave. The file sink stamps the time itself and
 * counts bytes to decide when to start a new file; the capture sink keeps lines in memory for
 * later queries.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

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

// Compares with the names from logLevelName, so parsing and printing share one spelling. On
// failure out keeps its value.
bool parseLogLevel(std::string_view text, LogLevel& out) {
    for (LogLevel l : {LogLevel::Debug, LogLevel::Warning, LogLevel::Error}) {
        if (text == logLevelName(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

namespace {

// Local time with milliseconds: "2025-06-01 14:03:07.123 ".
std::string timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    // The date and time take 19 characters and the milliseconds 5 more, which leaves room in the
    // 32 for the terminator.
    std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d ", static_cast<int>(millis));
    return text;
}

}  // namespace

void ConsoleSink::write(const LogLine& line) {
    if (line.level < lowest_) return;
    std::FILE* stream = line.level == LogLevel::Debug ? stdout : stderr;
    std::fprintf(stream, "[%s] %s\n", logLevelName(line.level).data(), line.text.c_str());
    // Flushed per line, so that the text is handed on at once even when the stream is buffered.
    std::fflush(stream);
}

FileSink::FileSink(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {
    std::error_code ec;
    // Counting starts from what an earlier run left, because the file is opened for appending.
    written_ = std::filesystem::exists(path_, ec) ? std::filesystem::file_size(path_, ec) : 0;
    out_.open(path_, std::ios::app);
}

void FileSink::write(const LogLine& line) {
    if (!out_.is_open()) return;
    const std::string text =
        timestamp() + '[' + std::string(logLevelName(line.level)) + "] " + line.text + '\n';
    // With a limit of 100 and 90 bytes written, a 20-byte line rotates first, while a 10-byte line
    // still fits. An empty file is not rotated, so a line longer than the limit is written whole.
    if (written_ > 0 && written_ + text.size() > maxBytes_) rotate();
    out_ << text;
    out_.flush();
    written_ += text.size();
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
    // The mutex is not recursive: a sink that logs from its own write would block on it.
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
    // Erasing destroys the sink, so the caller's reference is dead afterwards.
    std::erase_if(sinks_, [&](const auto& s) { return s.get() == &sink; });
}

void Log::clearSinks() {
    std::lock_guard lock(mutex_);
    sinks_.clear();
}

}  // namespace engine
