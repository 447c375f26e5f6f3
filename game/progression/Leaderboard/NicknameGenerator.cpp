/*
 * Builds random display names from three fixed word tables and the engine's random source.
 * GenerateName either returns "Player" with a number or asks GenerateNameStep1 for one or two
 * lower-case parts, then may disturb a letter, append a number and capitalise the parts before
 * joining them. The word getters each draw from one table and hand back a copy, so the tables stay
 * unchanged. The only state carried from one call to the next is that of engine::Random: the same
 * random state gives the same name, and adding, removing or reordering a draw changes the names
 * that follow. Nothing here remembers names already given, so a caller that needs unique ones must
 * keep its own list.
 */
#include "game/progression/Leaderboard/NicknameGenerator.h"

#include <algorithm>
#include <cstddef>
#include <sstream>

#include "engine/core/Random.h"

namespace {

// Entries hold one or two capitalised words. GetPureEnglishNickname splits them, so "Echo Knight"
// yields "echo" or "knight", and a word found in many entries turns up more often. Repeated
// entries such as "Cipher" and "Zenith" also raise the odds of their word. An entry must hold at
// least one word, or the split leaves nothing to pick from. The three tables are filled during
// static initialisation, so names must not be drawn from another source file's static initialiser.
const std::vector<std::string> kEnglishNicknames = {"Echo",
                                                    "Shadow",
                                                    "Storm",
                                                    "Blaze",
                                                    "Nova",
                                                    "Phantom",
                                                    "Titan",
                                                    "Frost",
                                                    "Rogue",
                                                    "Ember",
                                                    "Pulse",
                                                    "Glitch",
                                                    "Nebula",
                                                    "Comet",
                                                    "Striker",
                                                    "Vortex",
                                                    "Falcon",
                                                    "Quartz",
                                                    "Cipher",
                                                    "Drift",
                                                    "Mirage",
                                                    "Sonic",
                                                    "Inferno",
                                                    "Warden",
                                                    "Gale",
                                                    "Rift",
                                                    "Specter",
                                                    "Zenith",
                                                    "Lunar",
                                                    "Aurora",
                                                    "Flare",
                                                    "Onyx",
                                                    "Zephyr",
                                                    "Solstice",
                                                    "Aether",
                                                    "Horizon",
                                                    "Quantum",
                                                    "Oblivion",
                                                    "Crimson",
                                                    "Radiant",
                                                    "Emberwolf",
                                                    "Thunder",
                                                    "Skyline",
                                                    "Obsidian",
                                                    "Halcyon",
                                                    "Celestial",
                                                    "Pioneer",
                                                    "Nomad",
                                                    "Astral",
                                                    "Meteor",
                                                    "Emissary",
                                                    "Wanderer",
                                                    "Seeker",
                                                    "Eclipse",
                                                    "Oracle",
                                                    "Cipher",
                                                    "Momentum",
                                                    "Shroud",
                                                    "Catalyst",
                                                    "Sentinel",
                                                    "Tempest",
                                                    "Hyperion",
                                                    "Nebulon",
                                                    "Warp",
                                                    "Ironclad",
                                                    "Avalanche",
                                                    "Zenith",
                                                    "Prism",
                                                    "Echo Knight",
                                                    "Valkyrie",
                                                    "Exodus",
                                                    "Beacon",
                                                    "Luminous",
                                                    "Nova Prime",
                                                    "Stealth",
                                                    "Nightfall",
                                                    "Void",
                                                    "Solaris",
                                                    "Ignite",
                                                    "Raptor",
                                                    "Synergy",
                                                    "Impulse",
                                                    "Chrono",
                                                    "Alpha",
                                                    "Beta",
                                                    "Gamma",
                                                    "Stratos",
                                                    "Spectral",
                                                    "Cipher Zero",
                                                    "Infinity",
                                                    "Terra",
                                                    "Genesis",
                                                    "Nebulite",
                                                    "Solara",
                                                    "Ember Flame",
                                                    "Aurora",
                                                    "Storm Bringer",
                                                    "Warp Drive",
                                                    "Neon",
                                                    "Draco",
                                                    "Vesper",
                                                    "Eon",
                                                    "Havoc",
                                                    "Radiance",
                                                    "Guardian",
                                                    "Sable",
                                                    "Zodiac",
                                                    "Odyssey",
                                                    "Vertex",
                                                    "Prophet",
                                                    "Requiem",
                                                    "Cyber",
                                                    "Tundra",
                                                    "Momentum",
                                                    "Eldritch",
                                                    "Paradox",
                                                    "Horizon",
                                                    "Celestia",
                                                    "Hypernova",
                                                    "Arcane",
                                                    "Vanguard",
                                                    "Rift Walker",
                                                    "Excalibur",
                                                    "Ethereal",
                                                    "Skyborn",
                                                    "Storm Weaver",
                                                    "Titanium",
                                                    "Flux",
                                                    "Pyro",
                                                    "Verdant",
                                                    "Crux",
                                                    "Echo Storm",
                                                    "Nova Wave",
                                                    "Solstice",
                                                    "Sentinel Prime",
                                                    "Celestian",
                                                    "Runic",
                                                    "Helix",
                                                    "Chronos",
                                                    "Warped",
                                                    "Polaris",
                                                    "Neon",
                                                    "Spectre",
                                                    "Phoenix",
                                                    "Cybernetic",
                                                    "Nocturne",
                                                    "Radiant",
                                                    "Eon Prime",
                                                    "Hyperlight",
                                                    "Draconis",
                                                    "Lucid",
                                                    "Dreamer",
                                                    "Arcadia",
                                                    "Thunder Strike",
                                                    "Tempest",
                                                    "Harmonic",
                                                    "Velox",
                                                    "Glacial",
                                                    "Phantasm",
                                                    "Astralis",
                                                    "Omicron",
                                                    "Echo Prime",
                                                    "Synthesis",
                                                    "Parallax",
                                                    "Velocity",
                                                    "Ether",
                                                    "Pulsar",
                                                    "Infinity",
                                                    "Aetheris",
                                                    "Quantum",
                                                    "Zenon",
                                                    "Echo Wave",
                                                    "Glitch",
                                                    "Stellar",
                                                    "Eclipse",
                                                    "Hyper Glide",
                                                    "Sentinel",
                                                    "Neon Phantom",
                                                    "Sky Breaker",
                                                    "Cyber Storm",
                                                    "Techno",
                                                    "Lunar",
                                                    "Radiant Sky",
                                                    "Arcadius",
                                                    "Voidborn",
                                                    "Nova Edge",
                                                    "Astral Knight",
                                                    "Celestial",
                                                    "Horizon Prime",
                                                    "Nebularis",
                                                    "Storm Chaser",
                                                    "Solstice Prime",
                                                    "Neon Specter",
                                                    "Lunar Eclipse",
                                                    "Echo Drift",
                                                    "Warp Rider",
                                                    "Celestialis",
                                                    "Hypernova",
                                                    "Aurora Wave",
                                                    "Polaris",
                                                    "Nightshade",
                                                    "Cyber Knight",
                                                    "Drift",
                                                    "Echo Flux",
                                                    "Infinity Prime",
                                                    "Tempest Storm",
                                                    "Cyber Blade",
                                                    "Sky Dancer",
                                                    "Solaris",
                                                    "Etherealis",
                                                    "Vortex",
                                                    "Galaxius",
                                                    "Hyper Eon",
                                                    "Sonic Boom",
                                                    "Pulsaris",
                                                    "Zircon",
                                                    "Horizon Wave",
                                                    "Echo Lancer",
                                                    "Solstice Edge",
                                                    "Storm Bringer",
                                                    "Cyber Warden",
                                                    "Glitch Knight",
                                                    "Solar Knight",
                                                    "Void Storm",
                                                    "Astralis",
                                                    "Nebulite",
                                                    "Aetherion",
                                                    "Luminous",
                                                    "Draco Prime",
                                                    "Warp Knight",
                                                    "Helion",
                                                    "Sentinel Zero",
                                                    "Zenith Prime",
                                                    "Skybound",
                                                    "Aurora Knight",
                                                    "Echo Rider",
                                                    "Paradox",
                                                    "Polaris Prime",
                                                    "Radiant Edge",
                                                    "Celestus",
                                                    "Nightfall",
                                                    "Ember Strike",
                                                    "Eon Knight",
                                                    "Techno Storm",
                                                    "Quantum Rift",
                                                    "Solara",
                                                    "Echo Sentinel",
                                                    "Hyper Knight",
                                                    "Nova Glide",
                                                    "Void Lancer",
                                                    "Sky Hunter",
                                                    "Radiance",
                                                    "Tempest Rider",
                                                    "Draco",
                                                    "Warp Sentinel",
                                                    "Aether Knight",
                                                    "Cyber Sentinel",
                                                    "Ethereal",
                                                    "Pioneer",
                                                    "Neon Drift",
                                                    "Quantum Storm",
                                                    "Glacial Knight",
                                                    "Hyper Sky",
                                                    "Eon Drift",
                                                    "Celestial Storm",
                                                    "Echo Hunter",
                                                    "Solaris Knight",
                                                    "Storm Lancer",
                                                    "Pulsar",
                                                    "Omni Prime",
                                                    "Chrono Knight",
                                                    "Warp Specter",
                                                    "Void Nova",
                                                    "Radiant Lancer",
                                                    "Techno Knight",
                                                    "Skyward",
                                                    "Echo Pulse",
                                                    "Nightshade",
                                                    "Solstice Storm",
                                                    "Hyper Flux",
                                                    "Zenith Rider",
                                                    "Cyber Storm",
                                                    "Aether Flux",
                                                    "Lunar Storm",
                                                    "Echo Velocity",
                                                    "Pulsaris",
                                                    "Warp Echo",
                                                    "Celestial Lancer",
                                                    "Draco Storm",
                                                    "Hyper Sentinel",
                                                    "Tempest Knight",
                                                    "Quantum Glide",
                                                    "Skyborn",
                                                    "Radiant Drift",
                                                    "Cyber Velocity",
                                                    "Storm Echo",
                                                    "Void Prime",
                                                    "Eclipse Knight",
                                                    "Neon Storm",
                                                    "Aether Glide",
                                                    "Echo Tempest",
                                                    "Warp Eclipse",
                                                    "Solar Rift",
                                                    "Luminous Knight",
                                                    "Quantum Drift",
                                                    "Celestia Prime",
                                                    "Ethereal Storm",
                                                    "Echo Radiance",
                                                    "Drift Knight",
                                                    "Sky Sentinel"};

// Already lower-case, because GetLatin does not convert case. The shortest entries, such as
// "jexi", have four letters, so at least three remain when GetLatin cuts the last one. "xentar" is
// listed twice and so comes up twice as often as a word listed once.
const std::vector<std::string> kLatinRandom = {
    "zorna",  "felix",   "brondo", "carma",  "vexit",   "lumis",  "jorak",  "taven",  "quixo",   "merlo",
    "draxon", "sylph",   "verno",  "glimar", "jexi",    "plura",  "kovix",  "xerma",  "blenz",   "torva",
    "wexor",  "yaldo",   "norem",  "zilka",  "pravex",  "somna",  "delfo",  "ulmar",  "vexi",    "brimor",
    "fentis", "qirza",   "zolven", "marix",  "clepto",  "durix",  "venro",  "xalor",  "pynix",   "jartis",
    "mordis", "vornis",  "glento", "mirza",  "zafon",   "broxa",  "kintar", "jorven", "vlexis",  "xolmar",
    "fentar", "seldo",   "primex", "torzin", "glivor",  "jomir",  "velrix", "dramix", "kynar",   "solvan",
    "ulver",  "brenix",  "xentar", "wixar",  "qormis",  "yelvo",  "telrix", "drazor", "flomir",  "vestar",
    "novix",  "pendor",  "silvor", "qerza",  "flentar", "vorzan", "gilmar", "zoltar", "merix",   "xentar",
    "fyndor", "glimex",  "tolmar", "varno",  "krezar",  "pyran",  "bralix", "zovent", "drelix",  "yondar",
    "sylvor", "drelmar", "torvin", "xendar", "solvar",  "jorzin", "ventir", "morzan", "flindor", "vexmar"};

// Lower-case single words: GetEngWord returns them without splitting or converting, so a blank or
// a capital added here would reach the finished name. Materials come first, then given names.
// Repeats act as weights: "romy" stands here three times and is three times as likely as "wren".
const std::vector<std::string> kRandomEngNames = {
    "carbon",  "silver",  "gold",    "platin",   "copper",  "zinc",    "tin",     "iron",     "nickel",    "chrome",
    "quartz",  "amber",   "onyx",    "ruby",     "opal",    "jade",    "gem",     "pearl",    "topaz",     "amethyst",
    "lithium", "argon",   "neon",    "radon",    "helium",  "barium",  "boron",   "iodine",   "radium",    "sulfur",
    "titan",   "steel",   "metal",   "oxide",    "silica",  "beryl",   "garnet",  "sapphire", "brilliant", "crystal",
    "fluor",   "cobalt",  "selen",   "osmium",   "iridium", "bismuth", "cadmium", "scandium", "tellur",    "thorium",
    "alum",    "arsen",   "astat",   "brom",     "calci",   "cerium",  "cesium",  "chlor",    "chrom",     "curium",
    "deuter",  "erbium",  "europ",   "ferro",    "franc",   "gadol",   "gallium", "hafni",    "holm",      "indium",
    "irid",    "krypton", "lanthan", "lead",     "lutet",   "magnet",  "mangan",  "mercur",   "molybd",    "neodym",
    "neptun",  "niob",    "nobel",   "osmi",     "oxide",   "pallad",  "phosph",  "plumb",    "pluto",     "polon",
    "potass",  "praseo",  "prometh", "protact",  "rhenium", "rhod",    "rubid",   "ruthen",   "samari",    "seaborg",
    "selen",   "silicon", "sodi",    "stront",   "sulfid",  "tantal",  "technet", "tellur",   "terbium",   "thalli",
    "thor",    "thuli",   "tinox",   "tungst",   "uran",    "vanad",   "xenon",   "ytteri",   "ytterb",    "zincar",
    "zirco",   "aqua",    "alloy",   "ambery",   "argent",  "aurum",   "beryll",  "carbide",  "chroma",    "citrine",
    "diamond", "dust",    "electra", "elixir",   "ember",   "ferrite", "flint",   "forge",    "gild",      "glow",
    "glint",   "igneo",   "ingot",   "ironsoul", "lumen",   "molten",  "nugget",  "oreon",    "pyrite",    "shard",
    "alex",    "anna",    "john",    "emma",     "mike",    "lisa",    "nick",    "kate",     "tom",       "zoe",
    "jake",    "lena",    "mark",    "sara",     "paul",    "nina",    "dave",    "ella",     "ryan",      "mia",
    "jack",    "lily",    "eric",    "ivy",      "leo",     "ruby",    "adam",    "dana",     "pete",      "rose",
    "liam",    "iris",    "noah",    "clara",    "luke",    "jane",    "cole",    "luna",     "nate",      "mila",
    "sean",    "nora",    "owen",    "leah",     "kyle",    "jill",    "joel",    "zara",     "aiden",     "vivi",
    "chris",   "ivy",     "evan",    "sue",      "brian",   "faye",    "josh",    "gwen",     "rudy",      "joy",
    "dean",    "tess",    "scott",   "lana",     "steve",   "elsa",    "brad",    "soph",     "tyler",     "amy",
    "ellis",   "liv",     "grant",   "lyla",     "jason",   "cara",    "blake",   "iris",     "rex",       "lacy",
    "trent",   "macy",    "dylan",   "aria",     "vince",   "hope",    "kevin",   "elsie",    "logan",     "hazel",
    "zane",    "lori",    "brent",   "june",     "ron",     "tina",    "greg",    "debb",     "doug",      "gale",
    "clint",   "nina",    "ricky",   "betsy",    "geoff",   "trish",   "wade",    "sandy",    "ross",      "daisy",
    "marty",   "cindy",   "elias",   "romy",     "carl",    "siena",   "jude",    "emmy",     "neal",      "tori",
    "ian",     "willa",   "reid",    "edie",     "lars",    "hanna",   "erik",    "lottie",   "vince",     "trudy",
    "troy",    "maren",   "clark",   "romy",     "russ",    "cece",    "rhett",   "flora",    "bruce",     "nell",
    "frank",   "ina",     "hank",    "maisie",   "gavin",   "penny",   "barry",   "romy",     "tony",      "wren"};

// Each call makes a fresh draw. Code that compares one draw with several limits must keep it in a
// local, as `v` and `w` do below. The percentages in the comments below take the draw as evenly
// spread from 0 to 1.
float Chance() { return engine::Random::value(); }
// Both ends included.
int Between(int a, int b) { return engine::Random::Range(a, b + 1); }
// The result refers to an element of `list`, so it is valid only as long as that vector lives
// unchanged; the callers here copy it into a string at once. `list` must not be empty, since no
// index would be valid.
template <class T>
const T& Pick(const std::vector<T>& list) {
    // The upper bound of the integer Range is excluded, so a list of 100 gives the indexes 0 to 99
    // and the size can be passed without subtracting one.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
// Works on ASCII letters only and ignores the locale; other characters pass through unchanged. It
// takes a plain char, so it can be handed straight to std::transform without the unsigned char
// cast that std::tolower needs. For 'E' the sum is 69 - 65 + 97 = 101, which is 'e'.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Digits come back as they are, so the capitalising step in GenerateName can run over a number
// part such as "1998" without testing for it.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// `first` first when a fresh chance is above `above`, else `second` first. Callers draw both
// words into locals first: argument order is unspecified, and the draws must stay in order.
std::vector<std::string> EitherOrder(std::string first, std::string second, float above) {
    // The comparison is strict, so a larger `above` makes `first` lead less often: 0.5 gives an
    // even split, 0.4 puts `first` in front in about 60% of cases. The draw happens here, after
    // both words have been drawn by the caller.
    if (Chance() > above) return {std::move(first), std::move(second)};
    // Also taken when the draw equals `above`. Both outcomes use exactly one draw, so the order
    // chosen does not shift the random sequence for the steps that follow.
    return {std::move(second), std::move(first)};
}

}  // namespace

// Returns the table itself, not a copy, and it stays valid until static destruction. The entries
// are raw: capitalised and partly two words, unlike the single lower-case words that
// GetPureEnglishNickname makes from them.
const std::vector<std::string>& NicknameGenerator::englishNicknames() { return kEnglishNicknames; }
// Holds the full words only. A form shortened by GetLatin, such as "zorn" from "zorna", is not in
// this list, so looking up a generated part here can miss.
const std::vector<std::string>& NicknameGenerator::latinRandom() { return kLatinRandom; }
// Repeated entries are included, so the size of this list is larger than the number of different
// words in it.
const std::vector<std::string>& NicknameGenerator::randomEngNames() { return kRandomEngNames; }

// The steps run in a fixed order: choose the parts, move a letter, add a number, capitalise, join.
// Capitalising comes last before the join because the earlier steps work on lower-case text; done
// sooner, a moved first letter would carry its capital into the word. Two calls may return the
// same name, and no length limit is applied.
std::string NicknameGenerator::GenerateName() {
    // About a quarter of the names end here, before any word is drawn and untouched by the later
    // steps. With the upper bound excluded the number runs from 1000000 to 9999998, so it has
    // seven digits and the name has 13 characters.
    if (Chance() < 0.25f) return "Player" + std::to_string(engine::Random::Range(1000000, 9999999));
    // Holds one or two parts, never none, which the index draws below depend on. A part can be a
    // word or a number written as text.
    std::vector<std::string> parts = GenerateNameStep1();
    // A rare slip of the letters, in about 5% of the names that get this far. It comes before the
    // number suffix, so an appended number is never disturbed, though a number that is itself a
    // part can be.
    if (Chance() < 0.05f) {
        // A reference into `parts`, so the edit below changes the stored part in place; `parts`
        // must not grow or shrink while it is in use. With a single part the range is 0 to 0 and
        // that part is taken.
        std::string& part = parts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(parts.size())))];
        const int n = static_cast<int>(part.size());
        // One character leaves no neighbour to move past: `n - 2` would be -1, and cast to
        // std::size_t it would become a huge position at which insert throws. Words from the
        // tables keep at least three letters and number parts have at least three digits, so the
        // test matters only if shorter parts are introduced.
        if (n >= 2) {
            // The excluded bound `n - 1` keeps `k` off the last character: for "storm", n is 5 and
            // k is 0 to 3.
            const int k = engine::Random::Range(0, n - 1);
            // Copied out before the erase, which shifts the following characters down and would
            // leave another one at this index.
            const char c = part[static_cast<std::size_t>(k)];
            part.erase(static_cast<std::size_t>(k), 1);
            // The position counts in the string that is already one shorter. "storm" with k = 1
            // loses 't' and becomes "sorm"; inserting at min(2, 3) = 2 gives "sotrm". A number
            // part is treated as plain text, so "4071" with k = 0 becomes "0471".
            part.insert(static_cast<std::size_t>(std::min(k + 1, n - 2)), 1, c);
        }
    }
    // Independent of the letter step, so a name can get both. The suffix may also land on a part
    // that is already a number: "1998" with 123 becomes "1998123".
    if (Chance() < 0.35f) {
        // One draw is kept for all three tests below, which makes the limits cumulative; drawing
        // anew for each test would change the shares.
        const float w = Chance();
        // The shares are about 20% for 1, 5% for 777, 12% for 123 and 63% for a number from 0 to
        // 999. For example, w = 0.22 gives 777 and w = 0.3 gives 123. Only the last case makes a
        // second draw. The number is written without leading zeros, so 7 stays "7".
        const int number = w < 0.2f ? 1 : w < 0.25f ? 777 : w < 0.37f ? 123 : Between(0, 999);
        // Appending to a random part lets the number stand in the middle as well as at the end:
        // "echo" and "zorna" with 7 give "echo7zorna" or "echozorna7". The number always goes
        // behind the part's text, so the first letter is still in place for the capitals below.
        parts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(parts.size())))] +=
            std::to_string(number);
    }
    // One draw decides for the whole name, so the parts are either all capitalised or all left
    // alone: "EchoZorna7" or "echozorna7". The empty test guards the access to the first
    // character.
    if (Chance() < 0.82f)
        for (std::string& part : parts)
            if (!part.empty()) part[0] = AsciiUpper(part[0]);
    std::string name;
    // No separator is added, so with lower-case parts the border between two words is not visible
    // in the name.
    for (const std::string& part : parts) name += part;
    return name;
}

// Picks one of nine patterns and returns its parts in the order they will be joined, lower-case
// and with numbers as text. Where a pattern calls two getters, the first result is drawn before
// the second: locals fix this, and inside a braced list the language evaluates from left to right.
// Keep that when editing, since both getters advance the same random source.
std::vector<std::string> NicknameGenerator::GenerateNameStep1() {
    // A single draw runs through rising limits, so a pattern's share is its limit minus the one
    // before. For v = 0.62 the tests up to 0.6 fail and 0.65 holds, which gives a Latin-table word
    // with a number, a share of about 5%. Inserting a limit takes its share from the pattern that
    // follows it.
    const float v = Chance();
    // About 20%: a nickname word and a number from 100 to 9998, for example "storm" and "4071".
    if (v < 0.2f) return {GetPureEnglishNickname(), std::to_string(Between(100, 9998))};
    // About 20%: a nickname word and a word from kLatinRandom, with either one in front equally
    // often.
    if (v < 0.4f) {
        std::string e = GetPureEnglishNickname();
        std::string l = GetLatin();
        return EitherOrder(std::move(e), std::move(l), 0.5f);
    }
    // About 5%, and the only pattern with a single part. Without the later number step the name is
    // then just a table word, such as "Silver", so repeats are likeliest here.
    if (v < 0.45f) return {GetEngWord()};
    // About 15%. The nickname word is passed as `first`.
    if (v < 0.6f) {
        std::string e = GetPureEnglishNickname();
        std::string w = GetEngWord();
        // The limit 0.4 favours the nickname word: it leads in about 60% of these names, where the
        // pattern above splits evenly.
        return EitherOrder(std::move(e), std::move(w), 0.4f);
    }
    // About 5%. The word may already have lost its last letter, so "zorna" can give "zorn" and
    // "1998". The number runs from 1975 to 2018, both included.
    if (v < 0.65f) {
        std::string l = GetLatin();
        return {l, std::to_string(Between(1975, 2018))};
    }
    // About 8%. The order is fixed here, with no draw for it: the word from kRandomEngNames leads,
    // as in "silver" and "lumis".
    if (v < 0.73f) {
        std::string w = GetEngWord();
        return {w, GetLatin()};
    }
    // About 7%. The two picks are independent and not compared, so the same word can come twice,
    // as in "rubyruby".
    if (v < 0.8f) {
        std::string w = GetEngWord();
        return {w, GetEngWord()};
    }
    // About 10%: two nickname words, again drawn independently, so they may be equal or come from
    // the same table entry.
    if (v < 0.9f) {
        std::string e = GetPureEnglishNickname();
        return {e, GetPureEnglishNickname()};
    }
    // Takes whatever is left, from 0.9 up and including 1. Having no test of its own, it ensures
    // that the function returns parts for every draw. The number range ends at 2012 here, not at
    // 2018 as in the Latin pattern.
    std::string e = GetPureEnglishNickname();
    return {e, std::to_string(Between(1975, 2012))};
}

// Makes two picks, first an entry and then one of its words. For a two-word entry each word has an
// even chance, so a word like "knight", which has no entry of its own, can still come up.
std::string NicknameGenerator::GetPureEnglishNickname() {
    // The stream keeps its own copy of the entry, so splitting it leaves the table as it is.
    std::istringstream entry(Pick(kEnglishNicknames));
    std::vector<std::string> words;
    // Extraction with >> skips blanks, so no empty word gets into the list, and the loop ends when
    // the text is used up.
    for (std::string word; entry >> word;) words.push_back(word);
    // Copies the word, because it is changed below. The pick is also made for a one-word entry,
    // where the index can only be 0.
    std::string word = Pick(words);
    // Brings the word to the same case as the other two tables. Without it, names that
    // GenerateName leaves uncapitalised would mix cases, such as "Stormlumis".
    std::transform(word.begin(), word.end(), word.begin(), AsciiLower);
    return word;
}

// Varies the table: about a quarter of the words are returned without their last letter, "felix"
// becoming "feli".
std::string NicknameGenerator::GetLatin() {
    // A copy is needed here, as Pick returns a reference to a constant table entry and the next
    // step may shorten the word.
    std::string word = Pick(kLatinRandom);
    // The draw stands on the left of && and so is made for every word, whatever its length. The
    // empty test matters because pop_back on an empty string is undefined.
    if (Chance() > 0.75f && !word.empty()) word.pop_back();
    return word;
}

// Returns a copy of the entry by value, so a caller can move or change the result without touching
// the table.
std::string NicknameGenerator::GetEngWord() { return Pick(kRandomEngNames); }
