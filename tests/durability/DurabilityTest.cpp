// The headless game on one data directory, driving its levels by itself, killed with
// SIGKILL at random moments again and again. After each kill the saved game must pass
// SQLite's integrity check and hold every change the game acknowledged: the game runs
// with BAYLINE_TRACE_SAVES=1, which logs each commit before it is made and again once
// it is kept, so the file must equal the kept commits, plus at most the one that was
// being made. Seeded: a failing seed fails again.
//
//   BAYLINE_DURABILITY_SEED (2121)   BAYLINE_DURABILITY_KILLS (200)
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Saved = std::map<std::string, std::string>;  // key -> value as the trace writes it

long fromEnvironment(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atol(v) : fallback;
}

// The value as the trace shows it: digits, %.9g, or a quoted text.
std::string shown(sqlite3_stmt* row, int column) {
    char buf[40];
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return std::to_string(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT:
            std::snprintf(buf, sizeof buf, "%.9g", sqlite3_column_double(row, column));
            return buf;
        default:
            break;
    }
    std::string out = "\"";
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    for (int i = 0; text && i < sqlite3_column_bytes(row, column); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

struct FileState {
    std::string integrity;
    Saved saved;
};

// Read-only, so that closing it never checkpoints: the next start meets the log the
// kill left behind.
FileState readFile(const fs::path& file) {
    FileState out;
    if (!fs::exists(file)) return {"ok", {}};  // killed before it made one
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out.integrity += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                out.saved[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
                    shown(stmt, 1);
            }
        }
    } else {
        out.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

struct Commit {
    std::vector<std::pair<std::string, std::string>> sets;
    bool clears = false;
    bool kept = false;
};

void applyCommit(Saved& saved, const Commit& c) {
    if (c.clears) saved.clear();
    for (const auto& [key, value] : c.sets) saved[key] = value;
}

// The commits one run traced, in order.
std::vector<Commit> commitsIn(const std::string& output) {
    std::map<long, Commit> byNumber;
    std::istringstream lines(output);
    const std::string prefix = "[debug] saved game: commit ";
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) != 0) continue;
        std::size_t end = 0;
        const long n = std::stol(line.substr(prefix.size()), &end);
        const std::string rest = line.substr(prefix.size() + end);
        Commit& c = byNumber[n];
        if (rest == " kept") {
            c.kept = true;
        } else if (rest == ": every key cleared") {
            c.clears = true;
        } else if (rest.rfind(": ", 0) == 0 && rest.find(" = ") != std::string::npos) {
            const std::size_t eq = rest.find(" = ");
            c.sets.emplace_back(rest.substr(2, eq - 2), rest.substr(eq + 3));
        }
    }
    std::vector<Commit> out;
    for (auto& [n, c] : byNumber) out.push_back(std::move(c));
    return out;
}

// Starts the game with its output on a pipe; reads it until `seconds` have passed, or
// `thenSeconds` after what it wrote holds `until`; kills it, and returns everything it
// wrote.
std::string runAndKill(const fs::path& dataDir, double seconds, const std::string& until = "",
                       double thenSeconds = 0) {
    int out[2];
    if (::pipe(out) != 0) return "";
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        ::setenv("BAYLINE_TRACE_SAVES", "1", 1);
        ::execl(BAYLINE_EXECUTABLE, BAYLINE_EXECUTABLE, "--headless", "--autopilot", "--frames",
                "100000000", "--log-level", "debug", "--data-dir", dataDir.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buf[4096];
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool seen = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;  // it ended by itself
        text.append(buf, static_cast<std::size_t>(n));
        if (!seen && !until.empty() && text.find(until) != std::string::npos) {
            seen = true;
            deadline =
                std::chrono::steady_clock::now() + std::chrono::duration<double>(thenSeconds);
        }
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    return text;
}

std::string describe(const Saved& s) {
    std::string out;
    for (const auto& [k, v] : s) out += k + "=" + v + " ";
    return out;
}

TEST(Durability, AKilledGameKeepsEveryAcknowledgedChangeAndASoundFile) {
    const long seed = fromEnvironment("BAYLINE_DURABILITY_SEED", 2121);
    const long kills = fromEnvironment("BAYLINE_DURABILITY_KILLS", 200);
    const fs::path dir =
        fs::temp_directory_path() / ("bayline-durability-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    std::mt19937 random(static_cast<unsigned>(seed));
    // The first run goes from a fresh start to the end of the first level; how long
    // that took sets the scale of the others (a sanitizer build is several times
    // slower). Most of them end early, during the start-up page or the first coins of a
    // level. One in eight runs on to the level's end, where several keys change within a
    // few frames, and is killed a moment after the game starts saving the advance, so
    // that the kills reach that moment and the game moves on through its levels.
    const std::string advance = "Unlocks = ";
    const auto started = std::chrono::steady_clock::now();
    const std::string firstRun = runAndKill(dir, 120, advance);
    const double level =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::uniform_real_distribution<double> shortRun(0.0, 0.35 * level),
        afterAdvance(0.0, 0.15 * level);
    Saved acknowledged;
    long kept = 0, inFlightKept = 0, inFlightLost = 0, advances = 0;
    for (long i = 0; i < kills; ++i) {
        const bool toTheEnd = i % 8 == 0;
        const double seconds = toTheEnd ? afterAdvance(random) : shortRun(random);
        const std::string output = i == 0     ? firstRun
                                   : toTheEnd ? runAndKill(dir, 3 * level, advance, seconds)
                                              : runAndKill(dir, seconds);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", kill " + std::to_string(i) + " after " +
                     std::to_string(seconds) + " s");
        ASSERT_EQ(output.find("[error]"), std::string::npos) << output;
        std::optional<Commit> inFlight;
        for (const Commit& c : commitsIn(output)) {
            ASSERT_FALSE(inFlight.has_value())
                << "a commit was traced after one that was never kept";
            if (c.kept) {
                applyCommit(acknowledged, c);
                ++kept;
                for (const auto& set : c.sets) advances += set.first.ends_with("Unlocks");
            } else {
                inFlight = c;
            }
        }
        const FileState state = readFile(file);
        ASSERT_EQ(state.integrity, "ok");
        if (state.saved == acknowledged) {
            if (inFlight) ++inFlightLost;
            continue;
        }
        Saved withInFlight = acknowledged;
        if (inFlight) applyCommit(withInFlight, *inFlight);
        ASSERT_TRUE(inFlight.has_value() && state.saved == withInFlight)
            << "the file holds " << describe(state.saved)
            << "\nacknowledged: " << describe(acknowledged);
        acknowledged = withInFlight;  // it reached the file before the kill
        ++inFlightKept;
    }
    std::printf(
        "%ld kills, %ld acknowledged commits kept, %ld commits under way at a kill (%ld kept, %ld "
        "not)\n",
        kills, kept, inFlightKept + inFlightLost, inFlightKept, inFlightLost);
    std::printf("saved game at the end: %s\n", describe(acknowledged).c_str());
    std::printf("%ld levels passed between the kills\n", advances);
    EXPECT_GE(advances, kills / 20) << "the game moved on through its levels between the kills";
    fs::remove_all(dir);
}

}  // namespace
