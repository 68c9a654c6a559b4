/*
 * Walks the chunks of a WAV file until it reaches the sample data, then divides that chunk's size
 * by the byte rate from the format chunk. Problems are returned as an error text, not thrown.
 */
#include "engine/audio/WavHeader.h"

#include <cstdint>
#include <fstream>

namespace engine {
namespace {

std::uint32_t le32(const unsigned char* p) {
    // The top byte is made unsigned before shifting, since a value of 128 or more would overflow a
    // signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

WavLength fail(std::string why) { return {false, 0, std::move(why)}; }

}  // namespace

WavLength readWavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot be opened");
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::string(riff, riff + 4) != "RIFF" ||
        std::string(riff + 8, riff + 12) != "WAVE") {
        return fail("not a WAV file (no RIFF/WAVE header)");
    }
    std::uint32_t byteRate = 0;
    for (unsigned char chunk[8]; in.read(reinterpret_cast<char*>(chunk), 8);) {
        std::string id(chunk, chunk + 4);
        std::uint32_t size = le32(chunk + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return fail("fmt chunk is too short");
            byteRate = le32(fmt + 8);
            if (byteRate == 0) return fail("fmt chunk gives a byte rate of 0");
            // Skips the rest of the chunk plus the pad byte that follows an odd size: a size of 18
            // skips 2 more bytes.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            if (byteRate == 0) return fail("data chunk comes before the fmt chunk");
            // For example, 176400 bytes at 88200 bytes per second last 2 seconds.
            return {true, static_cast<double>(size) / byteRate, {}};
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return fail("no data chunk");
}

}  // namespace engine
