#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Parameters of an analytics event: unique names in insertion order, each a text or an integer.
class EventParameters {
public:
    using Value = std::variant<std::string, int>;
    using Entry = std::pair<std::string, Value>;

    EventParameters() = default;
    /// Entries in order; a repeated name keeps its first position and takes the later value.
    EventParameters(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    /// Sets `name` to `value`: an existing name keeps its position, a new one is appended.
    void Set(std::string_view name, Value value) {
        if (Value* v = Find(name))
            *v = std::move(value);
        else
            _entries.emplace_back(std::string(name), std::move(value));
    }
    /// The value of `name`, or null.
    Value* Find(std::string_view name) {
        for (auto& e : _entries)
            if (e.first == name) return &e.second;
        return nullptr;
    }
    [[nodiscard]] const Value* Find(std::string_view name) const {
        return const_cast<EventParameters*>(this)->Find(name);
    }
    [[nodiscard]] bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    [[nodiscard]] std::size_t size() const { return _entries.size(); }
    [[nodiscard]] bool empty() const { return _entries.empty(); }
    [[nodiscard]] auto begin() const { return _entries.begin(); }
    [[nodiscard]] auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};
