#pragma once
// Checked reading of the game's JSON data files. Every error names the file, the path of
// the field inside it and what is wrong, e.g.
//   content/levels/classic/07.json: obstacles[3].pos: expected 3 numbers
// Objects also refuse fields nobody asked for, so a misspelt name is an error, not a
// silently ignored value.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace content {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Limits every data file keeps, far above what the game's files need: a file larger,
// a list longer or a nesting deeper is an error, not minutes of loading.
inline constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
inline constexpr std::size_t kMaxListLength = 1000;
inline constexpr std::size_t kMaxJsonDepth = 32;

// Reads a whole file; a missing, unreadable or too large file is a ContentError naming it.
std::string readTextFile(const std::string& file);

// Parses JSON text; syntax errors report the line and column, a number beyond any range
// or a nesting too deep the field.
nlohmann::json parseJson(const std::string& text, const std::string& file);

// "is N bytes; a data file holds at most M".
std::string tooLarge(std::uintmax_t bytes);

// One JSON object being read field by field.
class JsonReader {
public:
    // Fails unless `value` is an object.
    JsonReader(const nlohmann::json& value, std::string file, std::string path);

    bool has(std::string_view key) const;

    // Required values; numbers must lie in [lo, hi].
    float number(std::string_view key, float lo, float hi);
    int integer(std::string_view key, int lo, int hi);
    std::string text(std::string_view key);
    engine::Vec2 vec2(std::string_view key, float lo, float hi);
    engine::Vec3 vec3(std::string_view key, float lo, float hi);
    JsonReader object(std::string_view key);

    // Optional values: the fallback when the field is absent, checked like the above
    // when present.
    float number(std::string_view key, float lo, float hi, float fallback);
    bool flag(std::string_view key, bool fallback);
    std::string text(std::string_view key, std::string fallback);

    // A text that must be one of `choices`; returns its position in the list.
    std::size_t choice(std::string_view key, const std::vector<std::string_view>& choices);

    // An array of objects; absent means empty unless `required`. More than `most`
    // entries is an error.
    std::vector<JsonReader> objects(std::string_view key, bool required = false,
                                    std::size_t most = kMaxListLength);
    // The raw elements of an array field, for formats that are not objects.
    const nlohmann::json& array(std::string_view key, bool required = false,
                                std::size_t most = kMaxListLength);

    // Fails when the object holds fields that were never read.
    void finish() const;

    std::string pathOf(std::string_view key) const;
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    [[noreturn]] void fail(std::string_view key, const std::string& reason) const;

private:
    const nlohmann::json& field(std::string_view key);

    const nlohmann::json& value_;
    std::string file_;
    std::string path_;
    std::set<std::string, std::less<>> used_;
};

// "file: path: reason", thrown as a ContentError.
[[noreturn]] void failAt(const std::string& file, const std::string& path,
                         const std::string& reason);

// Reads a number element of an array at `path`, checking its range.
float numberAt(const nlohmann::json& value, float lo, float hi, const std::string& file,
               const std::string& path);

// Formats a number for messages: at most two decimals, no trailing zeros.
std::string formatNumber(double v);

}  // namespace content
