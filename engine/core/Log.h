#pragma once
// The debug log: debug, warning and error lines sent to every registered sink.
// Sinks are owned by the log; tests add a CaptureSink to assert exact lines.
// The game's console shows warnings and errors unless told otherwise, its log file
// every line, each with the local time it was written.
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Warning = 1, Error = 2 };

std::string_view logLevelName(LogLevel level);
// Parses "debug", "warning" or "error"; returns false on anything else.
bool parseLogLevel(std::string_view text, LogLevel& out);

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(const LogLine& line) = 0;
};

// Debug lines to standard output, warnings and errors to standard error, from
// `lowest` up.
class ConsoleSink : public LogSink {
public:
    explicit ConsoleSink(LogLevel lowest = LogLevel::Debug) : lowest_(lowest) {}
    void write(const LogLine& line) override;

private:
    LogLevel lowest_;
};

// Appends "YYYY-MM-DD HH:MM:SS.mmm [level] text" lines to a file; a line that would
// take it past maxBytes first renames it to NAME.1 (the one before that is dropped) so
// the log of a long session never fills the disk.
class FileSink : public LogSink {
public:
    FileSink(std::filesystem::path path, std::uintmax_t maxBytes = 1 << 20);
    void write(const LogLine& line) override;
    bool isOpen() const { return out_.is_open(); }

private:
    void rotate();
    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::uintmax_t written_ = 0;
    std::ofstream out_;
};

class CaptureSink : public LogSink {
public:
    void write(const LogLine& line) override { lines.push_back(line); }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    std::vector<std::string> texts() const;
    void clear() { lines.clear(); }
    std::vector<LogLine> lines;
};

class Log {
public:
    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    // Lines below this level are dropped before they reach any sink.
    static void setLevel(LogLevel level);
    static LogSink& addSink(std::unique_ptr<LogSink> sink);
    static void removeSink(LogSink& sink);
    static void clearSinks();

private:
    static std::mutex mutex_;
    static std::vector<std::unique_ptr<LogSink>> sinks_;
    static LogLevel level_;
};

}  // namespace engine
