#pragma once
// The persistent key-value store of saved progress: text keys (case-sensitive) to
// integers (64-bit), floats or strings. Every set is kept before it returns, across a
// killed process as across a restart.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PrefType { Int, Float, String };

class PrefStore {
public:
    virtual ~PrefStore() = default;
    // A key absent, or holding a value of another type, reads as the fallback; the
    // store logs the wrong type once per key. getInt reads a value beyond 32 bits
    // clamped to the nearest 32-bit number (logged once), never wrapped.
    virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const = 0;
    // A stored integer reads as its float.
    virtual float getFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    // What a key holds; nothing when it is absent.
    virtual std::optional<PrefType> typeOf(std::string_view key) const = 0;
    // Every key held, in key order (saved-game dumps and tools).
    virtual std::vector<std::string> keys() const = 0;
    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    virtual void setInt64(std::string_view key, std::int64_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteAll() = 0;
    // Runs the sets inside `body` as one commit: all of them are kept or none is.
    // Returns false when the store refused them (they are rolled back, in memory as on
    // disk); an exception of `body` itself is rethrown after the roll-back. Nested calls
    // join the outer one.
    virtual bool transaction(const std::function<void()>& body) = 0;
};

}  // namespace engine
