#pragma once
// Weak references to objects and components. Game code keeps plain pointers for
// wiring inside one scene; anything that may outlive its target (a reward handed to
// a service that survives scene loads) holds a Weak<T>, which reads null once the
// target is destroyed.
#include <memory>

namespace engine {

class LifetimeToken {
public:
    LifetimeToken() : alive_(std::make_shared<char>(0)) {}
    std::weak_ptr<char> watch() const { return alive_; }
    void expire() { alive_.reset(); }

private:
    std::shared_ptr<char> alive_;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target, std::weak_ptr<char> alive) : target_(target), alive_(std::move(alive)) {}
    T* get() const { return alive_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> alive_;
};

}  // namespace engine
