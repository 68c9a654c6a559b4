/*
 * Reads the game's JSON data files and turns a mistake into a ContentError that names the file,
 * the field path and the reason. readTextFile and parseJson deliver the document; a JsonReader
 * then wraps one object of it, checks type and range as fields are read and hands out child
 * readers for nested objects. Reading a field marks it as used, and finish() reports one that was
 * left unread, so it is called once the caller has read all it wants. Failures leave through
 * failAt, which throws and does not return.
 */
#include "game/content/JsonReader.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace content {

using nlohmann::json;

void failAt(const std::string& file, const std::string& path, const std::string& reason) {
    throw ContentError(file + ": " + (path.empty() ? "" : path + ": ") + reason);
}

std::string formatNumber(double v) {
    // Two decimals, then trailing zeros and a bare point go: 5.50 becomes 5.5 and 3.00 becomes 3.
    // The point stops the trimming, so 100.00 keeps its whole part as 100. -0.001 ends up as -0
    // and is given as 0.
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << v;
    std::string s = out.str();
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string readTextFile(const std::string& file) {
    std::error_code ec;
    // The size is looked at before anything is read. A failure here is ignored: a missing file
    // falls through to the open below, which reports it.
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > kMaxFileBytes) failAt(file, "", tooLarge(size));
    // On some systems a directory opens like a file and only the read goes wrong, so it is refused
    // by itself.
    if (std::filesystem::is_directory(file, ec))
        failAt(file, "", "is a directory, not a data file");
    std::ifstream in(file, std::ios::binary);
    if (!in) failAt(file, "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) failAt(file, "", "cannot read the file");
    return text.str();
}

namespace {

// Where the parser stands, as a field path ("obstacles[3].pos[1]"), so that an error
// the parser itself raises (a number beyond any range, nesting too deep) names the
// field as the readers' errors do.
class ParsePosition {
public:
    explicit ParsePosition(const std::string& file) : file_(file) {}

    bool see(json::parse_event_t event, const json& parsed) {
        using E = json::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start:
                // A nested object or array is itself an element of the array around it, so the
                // outer index moves on before the new frame is pushed.
                begin();
                frames_.push_back({event == E::array_start, "", -1});
                if (frames_.size() > kMaxJsonDepth) {
                    failAt(file_, here(),
                           "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
                }
                break;
            case E::key:
                frames_.back().key = parsed.get<std::string>();
                break;
            case E::value:
                begin();
                break;
            case E::object_end:
            case E::array_end:
                frames_.pop_back();
                break;
        }
        // false would make the parser drop the value.
        return true;
    }

    // The field being read, or for an array the element after the last one read.
    std::string next() const { return pathOf(true); }
    std::string here() const { return pathOf(false); }

private:
    struct Frame {
        bool array;
        std::string key;
        long index;
    };
    void begin() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    std::string pathOf(bool nextElement) const {
        std::string out;
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame& f = frames_[i];
            const bool last = i + 1 == frames_.size();
            if (f.array) {
                // A number too large is raised before its value event, so the index still points
                // at the element before. In "pos": [1, 1e999] it stands at 0 and the reported
                // field is pos[1].
                long index = f.index + (last && nextElement ? 1 : 0);
                if (index >= 0) out += "[" + std::to_string(index) + "]";
            } else if (!f.key.empty()) {
                out += (out.empty() ? "" : ".") + f.key;
            }
        }
        return out;
    }

    const std::string& file_;
    std::vector<Frame> frames_;
};

// The number of "number overflow parsing '1e999'", for the message.
std::string overflowingNumber(const std::string& what) {
    const std::size_t open = what.find('\'');
    const std::size_t close = what.rfind('\'');
    return open != std::string::npos && close > open ? what.substr(open + 1, close - open - 1)
                                                     : "a number";
}

}  // namespace

std::string tooLarge(std::uintmax_t bytes) {
    return "is " + std::to_string(bytes) + " bytes; a data file holds at most " +
           std::to_string(kMaxFileBytes);
}

json parseJson(const std::string& text, const std::string& file) {
    if (text.size() > kMaxFileBytes) failAt(file, "", tooLarge(text.size()));
    ParsePosition position(file);
    try {
        return json::parse(text, [&](int, json::parse_event_t event, json& parsed) {
            return position.see(event, parsed);
        });
    } catch (const json::parse_error& e) {
        // Turn the byte offset into a line and column a text editor shows.
        std::size_t end = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        int line = 1, column = 1;
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        failAt(file, "line " + std::to_string(line) + ", column " + std::to_string(column),
               "not valid JSON");
    } catch (const json::out_of_range& e) {
        failAt(file, position.next(),
               overflowingNumber(e.what()) + " is beyond the range of a number");
    } catch (const json::exception& e) {
        // The base class is caught last; placed higher it would take the two cases above.
        failAt(file, position.next(), std::string("not valid JSON (") + e.what() + ")");
    }
}

float numberAt(const json& value, float lo, float hi, const std::string& file,
               const std::string& path) {
    if (!value.is_number()) failAt(file, path, "expected a number");
    double v = value.get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) {
        failAt(file, path,
               formatNumber(v) + " is out of range " + formatNumber(lo) + " to " +
                   formatNumber(hi));
    }
    return static_cast<float>(v);
}

JsonReader::JsonReader(const json& value, std::string file, std::string path)
    : value_(value), file_(std::move(file)), path_(std::move(path)) {
    if (!value_.is_object()) failAt(file_, path_, "expected an object");
}

std::string JsonReader::pathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void JsonReader::fail(std::string_view key, const std::string& reason) const {
    failAt(file_, key.empty() ? path_ : pathOf(key), reason);
}

// Does not mark the field as used; a field that is only asked about still fails finish().
bool JsonReader::has(std::string_view key) const { return value_.contains(key); }

const json& JsonReader::field(std::string_view key) {
    auto it = value_.find(key);
    if (it == value_.end()) fail(key, "missing");
    // finish() relies on this mark, so fields must be read through here and not from value_
    // directly.
    used_.emplace(key);
    return *it;
}

float JsonReader::number(std::string_view key, float lo, float hi) {
    return numberAt(field(key), lo, hi, file_, pathOf(key));
}

float JsonReader::number(std::string_view key, float lo, float hi, float fallback) {
    // The fallback is returned as it is, without the range test.
    return has(key) ? number(key, lo, hi) : fallback;
}

int JsonReader::integer(std::string_view key, int lo, int hi) {
    const json& v = field(key);
    // A value written as 3.0 is a floating-point number to the parser and is refused.
    if (!v.is_number_integer()) fail(key, "expected a whole number");
    const std::string range =
        " is out of range " + std::to_string(lo) + " to " + std::to_string(hi);
    // Beyond what a signed 64-bit number holds, the parser keeps it unsigned.
    if (v.is_number_unsigned() &&
        v.get<unsigned long long>() > static_cast<unsigned long long>(hi)) {
        fail(key, std::to_string(v.get<unsigned long long>()) + range);
    }
    // The unsigned test comes first because 18446744073709551615 read as signed would turn into
    // -1, and the message would show the wrong number.
    long long n = v.get<long long>();
    if (n < lo || n > hi) fail(key, std::to_string(n) + range);
    return static_cast<int>(n);
}

bool JsonReader::flag(std::string_view key, bool fallback) {
    if (!has(key)) return fallback;
    const json& v = field(key);
    if (!v.is_boolean()) fail(key, "expected true or false");
    return v.get<bool>();
}

std::string JsonReader::text(std::string_view key) {
    const json& v = field(key);
    if (!v.is_string()) fail(key, "expected a text");
    std::string s = v.get<std::string>();
    // A text that is present but empty fails here also for callers that gave a fallback; that
    // covers only a missing field.
    if (s.empty()) fail(key, "must not be empty");
    return s;
}

std::string JsonReader::text(std::string_view key, std::string fallback) {
    return has(key) ? text(key) : fallback;
}

std::size_t JsonReader::choice(std::string_view key, const std::vector<std::string_view>& choices) {
    std::string s = text(key);
    // The result is the position in `choices`, which callers may cast to an enum, so the order of
    // the list carries meaning.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == s) return i;
    }
    std::string list;
    for (auto c : choices) list += (list.empty() ? "" : ", ") + std::string(c);
    fail(key, "\"" + s + "\" is not one of " + list);
}

engine::Vec2 JsonReader::vec2(std::string_view key, float lo, float hi) {
    const json& v = field(key);
    if (!v.is_array() || v.size() != 2) fail(key, "expected 2 numbers");
    std::string p = pathOf(key);
    return {numberAt(v[0], lo, hi, file_, p + "[0]"), numberAt(v[1], lo, hi, file_, p + "[1]")};
}

engine::Vec3 JsonReader::vec3(std::string_view key, float lo, float hi) {
    const json& v = field(key);
    if (!v.is_array() || v.size() != 3) fail(key, "expected 3 numbers");
    std::string p = pathOf(key);
    return {numberAt(v[0], lo, hi, file_, p + "[0]"), numberAt(v[1], lo, hi, file_, p + "[1]"),
            numberAt(v[2], lo, hi, file_, p + "[2]")};
}

JsonReader JsonReader::object(std::string_view key) {
    // The child tracks its own used fields. finish() on the parent does not look inside it, so the
    // child needs its own call.
    return JsonReader(field(key), file_, pathOf(key));
}

const json& JsonReader::array(std::string_view key, bool required, std::size_t most) {
    // Static, so that the reference returned for a missing optional array stays valid after the
    // call.
    static const json empty = json::array();
    if (!required && !has(key)) return empty;
    const json& v = field(key);
    if (!v.is_array()) fail(key, "expected an array");
    if (v.size() > most) {
        fail(key,
             "holds " + std::to_string(v.size()) + " entries; at most " + std::to_string(most));
    }
    return v;
}

std::vector<JsonReader> JsonReader::objects(std::string_view key, bool required, std::size_t most) {
    const json& list = array(key, required, most);
    std::vector<JsonReader> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        out.emplace_back(list[i], file_, pathOf(key) + "[" + std::to_string(i) + "]");
    }
    return out;
}

void JsonReader::finish() const {
    for (auto it = value_.begin(); it != value_.end(); ++it) {
        // A misspelt optional field would otherwise be passed over in silence and its default
        // used.
        if (!used_.contains(it.key())) fail(it.key(), "unknown field");
    }
}

}  // namespace content
