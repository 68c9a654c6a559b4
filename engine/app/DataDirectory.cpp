/*
 * Makes sure a folder exists and can be written to by creating it and then a small file inside it,
 * reporting the first step that fails.
 */
#include "engine/app/DataDirectory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::string prepareDataDir(const std::filesystem::path& dir) {
    const std::string name = dir.string();
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
        return "the data directory " + name + " is not a folder";
    }
    // Missing parent folders are made too, and a folder that already exists is no error.
    std::filesystem::create_directories(dir, ec);
    if (ec) return "cannot make the data directory " + name + ": " + ec.message();
    // Permission bits do not tell (root, read-only mounts): write a file to know.
    const std::filesystem::path probe = dir / (".write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return "cannot write in the data directory " + name + ": " + std::strerror(errno);
    ::close(fd);
    std::filesystem::remove(probe, ec);
    return {};
}

}  // namespace engine
