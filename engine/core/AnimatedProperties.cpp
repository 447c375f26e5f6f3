/*
 * Finds float getters and setters for a component's properties by name and width. Register adds
 * resolvers to one process-wide list, and Find asks those registered for the classes in the
 * component's lineage. When nothing fits exactly, a one-float name such as "color.a" is served by
 * wrapping the accessors of the wider property.
 */
#include "engine/core/AnimatedProperties.h"

#include <utility>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

namespace engine {

namespace {

struct Entry {
    std::string componentClass;
    AnimatedProperties::Resolver resolve;
};

std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>();
    return *entries;
}

int ChannelOf(char c) {
    switch (c) {
        case 'r':
        case 'x':
            return 0;
        case 'g':
        case 'y':
            return 1;
        case 'b':
        case 'z':
            return 2;
        case 'a':
        case 'w':
            return 3;
        default:
            return -1;
    }
}

// Classes are tried in lineage order and, within a class, the newest registration first, so a
// later one overrides an earlier one. A result of another width is skipped and the search goes on.
std::optional<AnimatedProperty> FindExact(const std::vector<std::string>& lineage, std::string_view property,
                                          int width) {
    const std::vector<Entry>& entries = Entries();
    for (const std::string& cls : lineage) {
        for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
            if (e->componentClass != cls) continue;
            if (auto found = e->resolve(property, width); found && found->width == width) return found;
        }
    }
    return std::nullopt;
}

}  // namespace

void AnimatedProperties::Register(std::string componentClass, Resolver resolver) {
    Entries().push_back({std::move(componentClass), std::move(resolver)});
}

void AnimatedProperties::Register(std::string componentClass, std::string property, AnimatedProperty access) {
    Register(std::move(componentClass),
             [property = std::move(property), access = std::move(access)](std::string_view p,
                                                                          int) -> std::optional<AnimatedProperty> {
                 if (p != property) return std::nullopt;
                 // The requested width is ignored here; FindExact compares it with the width in
                 // access.
                 return access;
             });
}

std::optional<AnimatedProperty> AnimatedProperties::Find(const Component& component, std::string_view property,
                                                         int width) {
    const ClassInfoBase* info = component.classInfo();
    if (info == nullptr) return std::nullopt;
    if (auto exact = FindExact(info->lineage(), property, width)) return exact;
    // "color.a": one float of a wider member, read back and written whole.
    const std::size_t dot = property.rfind('.');
    // Exactly one character must follow the last dot: "color.a" has its dot at 5 and size 7, while
    // "color.rgb" is refused.
    if (width != 1 || dot == std::string_view::npos || dot + 2 != property.size()) return std::nullopt;
    const int channel = ChannelOf(property.back());
    if (channel < 0) return std::nullopt;
    // A narrower property has no such channel. "color.b" is channel 2, so widths 3 and 4 are
    // tried, and the narrowest match wins.
    for (int wide = channel + 1; wide <= 4; ++wide) {
        auto whole = FindExact(info->lineage(), property.substr(0, dot), wide);
        if (!whole) continue;
        AnimatedProperty one;
        one.width = 1;
        one.get = [g = whole->get, channel](const Component& c, float* out) {
            float v[4] = {};
            g(c, v);
            *out = v[channel];
        };
        // Reads all channels before writing, so the others keep their values: setting "color.a" to
        // 0.5 on (1, 1, 1, 1) writes (1, 1, 1, 0.5).
        one.set = [g = whole->get, s = whole->set, channel](Component& c, const float* value) {
            float v[4] = {};
            g(c, v);
            v[channel] = *value;
            s(c, v);
        };
        return one;
    }
    return std::nullopt;
}

}  // namespace engine
