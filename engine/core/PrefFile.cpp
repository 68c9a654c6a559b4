/*
 * Checks whether a database file and its companion files can be used, and renames them out of the
 * way when they can't be kept. The probe goes from the kind of each file to the folder, then to
 * permissions, and last to companions without a database; the first objection is returned with its
 * reason. Moving aside picks an unused name, then renames the whole set or puts back what it had
 * moved.
 */
#include "engine/core/PrefFile.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

namespace engine::pref_file {

namespace fs = std::filesystem;

namespace {

// UTC, so the names don't depend on the local time zone.
std::string timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

fs::path with(const fs::path& path, const char* suffix) {
    return fs::path(path.string() + suffix);
}

bool present(const fs::path& p) {
    std::error_code ec;
    // Looks at a link itself, so a link whose target is gone still counts as occupying the name.
    return fs::exists(fs::symlink_status(p, ec));
}

bool allowed(const fs::path& p, int mode, std::string& reason) {
    if (::access(p.c_str(), mode) == 0) return true;
    reason = "no permission to " + std::string(mode & W_OK ? "write " : "read ") + p.string() +
             " (" + std::strerror(errno) + ")";
    return false;
}

// A name beside `path` that nothing uses yet, for the database and each companion.
fs::path freeAsideName(const fs::path& path) {
    const std::string base = path.string() + ".corrupt-" + timestamp();
    for (int n = 1;; ++n) {
        // The second try within one second gets "-2", the third "-3".
        fs::path candidate = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        bool taken = present(candidate);
        for (const char* suffix : kCompanions) taken = taken || present(with(candidate, suffix));
        if (!taken) return candidate;
    }
}

}  // namespace

Probe probe(const fs::path& path) {
    std::vector<fs::path> files{path};
    for (const char* suffix : kCompanions) files.push_back(with(path, suffix));
    bool companion = false;
    for (const fs::path& f : files) {
        std::error_code ec;
        fs::file_status s = fs::status(f, ec);
        if (!fs::exists(s)) continue;
        companion = companion || f != path;
        if (!fs::is_regular_file(s)) {
            // The last field names the companion at fault and stays empty when the database itself
            // is the problem.
            return {Reach::Unusable,
                    f.filename().string() +
                        (fs::is_directory(s) ? " is a directory" : " is not a regular file"),
                    f == path ? fs::path() : f};
        }
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return {Reach::OutOfReach, folder.string() + " is not a folder", {}};
    Probe out{Reach::OutOfReach, "", {}};
    // Creating or renaming files changes the folder's entries, which takes write and search
    // permission on the folder, not just on the files.
    if (!allowed(folder, W_OK | X_OK, out.reason)) return out;
    for (const fs::path& f : files) {
        if (present(f) && (!allowed(f, R_OK, out.reason) || !allowed(f, W_OK, out.reason)))
            return out;
    }
    // A log without its database belongs to one that was deleted: replayed into a new
    // store it would bring back pages of the old one.
    if (!present(path) && companion)
        return {Reach::Unusable, "its log files were left behind without it", {}};
    return {};
}

// Renames this one file and leaves its companions in place; an empty path means the rename failed.
fs::path moveAsideAlone(const fs::path& file) {
    const fs::path aside = freeAsideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    return ec ? fs::path() : aside;
}

fs::path moveAside(const fs::path& path) {
    const fs::path aside = freeAsideName(path);
    std::vector<std::pair<fs::path, fs::path>> moved;
    // The companions first: they may hold the newest commits, and one left behind must
    // not meet the fresh store.
    std::vector<std::pair<fs::path, fs::path>> plan;
    // Each companion keeps its suffix after the new base name, so the set still matches up once
    // moved.
    for (const char* suffix : kCompanions)
        plan.emplace_back(with(path, suffix), with(aside, suffix));
    plan.emplace_back(path, aside);
    for (const auto& [from, to] : plan) {
        if (!present(from)) continue;
        std::error_code ec;
        fs::rename(from, to, ec);
        if (ec) {
            // A partial move would part the database from its logs, so the earlier renames are
            // undone. If the second rename fails, the first file goes back to its old name and the
            // caller gets an empty path.
            for (const auto& [back, at] : moved) fs::rename(at, back, ec);
            return {};
        }
        moved.emplace_back(from, to);
    }
    return aside;
}

}  // namespace engine::pref_file
