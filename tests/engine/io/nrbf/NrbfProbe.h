#pragma once
// A small record set with a member of every kind, for the serializer's own tests. The interop
// program declares the same classes (tests/data/interop/NrbfProbe.cs).

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Record.h"

class NrbfProbeItem {
public:
    enum class Mood : std::int32_t { Calm = 0, Angry = 1, Odd = 7 };
    friend constexpr std::string_view RecordTypeName(Mood) { return "NrbfProbeItem+Mood"; }

    int Id = 0;
    Mood Feel = Mood::Calm;
    engine::io::NullableString Label;

    bool operator==(const NrbfProbeItem&) const = default;
    static void Describe(engine::io::RecordInfo<NrbfProbeItem>& r) {
        r.Name("NrbfProbeItem");
        r.Member("Id", &NrbfProbeItem::Id);
        r.Member("Feel", &NrbfProbeItem::Feel);
        r.Member("Label", &NrbfProbeItem::Label);
    }
};

class NrbfProbe {
public:
    using Mood = NrbfProbeItem::Mood;
    int Count = 3;
    float Ratio = 0.5f;
    bool Flag = true;
    engine::io::NullableString Text = std::string("start");
    engine::io::NullableString Missing;
    Mood Feel = Mood::Angry;
    std::optional<NrbfProbeItem> One = NrbfProbeItem{};
    std::optional<NrbfProbeItem> None;
    std::optional<engine::io::List<NrbfProbeItem>> Items = engine::io::List<NrbfProbeItem>{};
    std::optional<engine::io::List<Mood>> Moods = engine::io::List<Mood>{};
    std::optional<engine::io::List<int>> Numbers = engine::io::List<int>{};
    std::optional<engine::io::List<std::string>> Words = engine::io::List<std::string>{};
    std::optional<std::vector<bool>> Bits = std::vector<bool>(3);
    std::optional<std::vector<int>> Ints = std::vector<int>{1, 2};
    std::optional<engine::io::ArrayList> Texts = engine::io::ArrayList{};
    std::optional<engine::io::Dictionary<int, bool>> Seen = engine::io::Dictionary<int, bool>{};
    int _secret = 9;

    bool operator==(const NrbfProbe&) const = default;
    static void Describe(engine::io::RecordInfo<NrbfProbe>& r) {
        r.Name("NrbfProbe");
        r.Member("Count", &NrbfProbe::Count);
        r.Member("Ratio", &NrbfProbe::Ratio);
        r.Member("Flag", &NrbfProbe::Flag);
        r.Member("Text", &NrbfProbe::Text);
        r.Member("Missing", &NrbfProbe::Missing);
        r.Member("Feel", &NrbfProbe::Feel);
        r.Member("One", &NrbfProbe::One);
        r.Member("None", &NrbfProbe::None);
        r.Member("Items", &NrbfProbe::Items);
        r.Member("Moods", &NrbfProbe::Moods);
        r.Member("Numbers", &NrbfProbe::Numbers);
        r.Member("Words", &NrbfProbe::Words);
        r.Member("Bits", &NrbfProbe::Bits);
        r.Member("Ints", &NrbfProbe::Ints);
        r.Member("Texts", &NrbfProbe::Texts);
        r.Member("Seen", &NrbfProbe::Seen);
        r.Private("_secret", &NrbfProbe::_secret);
    }
};

/// A probe with a non-default value in every member: entries past the first list growth, nulls,
/// non-ASCII text, a repeated text, an enum value outside the named ones.
inline NrbfProbe FullProbe() {
    NrbfProbe p;
    p.Count = -123456;
    p.Ratio = -1.0f / 3.0f;
    p.Flag = false;
    p.Text = "Привет, 世界 ✓ 😀";
    p.Missing = "";
    p.Feel = NrbfProbe::Mood::Odd;
    p.One = NrbfProbeItem{42, NrbfProbe::Mood::Angry, "one"};
    p.None.reset();
    for (int i = 0; i < 6; ++i)
        p.Items->push_back({i, static_cast<NrbfProbe::Mood>(i % 2), i == 3 ? engine::io::NullableString{} : "item"});
    *p.Moods = {NrbfProbe::Mood::Odd, NrbfProbe::Mood::Calm, NrbfProbe::Mood::Angry, static_cast<NrbfProbe::Mood>(99),
                NrbfProbe::Mood::Angry};
    *p.Numbers = {7, -8, 2147483647};
    *p.Words = {"alpha", "", "ärger"};
    p.Bits = std::vector<bool>{true, false, true, true};
    p.Ints.reset();
    *p.Texts = {"skin,5", "rifle,1", "skin,5"};
    for (int k : {2, 7, 14, 55, 145, -1}) p.Seen->Add(k, k % 2 == 1);
    p._secret = -9;
    return p;
}
