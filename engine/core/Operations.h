#pragma once
// Operations callable by name: buttons, delayed calls and animation events name an
// operation of a component type. Each component type lists its operations once:
//
//   const engine::Operations& MyType::operations() const {
//       static const auto ops = engine::Operations::of<MyType>({{"Win", &MyType::Win}});
//       return ops;
//   }
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Component;

class Operations {
public:
    using Call = std::function<void(Component&)>;

    template <class T>
    static Operations of(std::initializer_list<std::pair<const char*, void (T::*)()>> list) {
        return of<T>(Operations{}, list);
    }
    // A type's operations on top of those of a base type it shares them with; an entry
    // of `list` replaces the base's entry of the same name.
    template <class T>
    static Operations of(const Operations& base, std::initializer_list<std::pair<const char*, void (T::*)()>> list) {
        Operations ops = base;
        for (const auto& entry : list) {
            // A plain variable: clang 14 cannot capture a structured binding.
            auto member = entry.second;
            ops.calls_.insert_or_assign(entry.first,
                                        [member](Component& c) { (static_cast<T&>(c).*member)(); });
        }
        return ops;
    }

    const Call* find(std::string_view name) const {
        auto it = calls_.find(name);
        return it == calls_.end() ? nullptr : &it->second;
    }
    bool empty() const { return calls_.empty(); }

private:
    std::map<std::string, Call, std::less<>> calls_;
};

}  // namespace engine
