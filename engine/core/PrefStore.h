#pragma once
// The persistent key-value store of saved progress: text keys (case-sensitive) to
// 32-bit integers, floats or strings. Every set is durable before it returns.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    // Every key held, in key order (saved-game dumps and tools).
    virtual std::vector<std::string> keys() const = 0;
    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteAll() = 0;
    // Runs the sets inside `body` as one commit: all of them are kept or none is.
    // Returns false, with one error line, when the store refused them (they are rolled
    // back, in memory as on disk); an exception of `body` itself is rethrown after the
    // roll-back. Nested calls join the outer one.
    virtual bool transaction(const std::function<void()>& body) = 0;
};

}  // namespace engine
