#pragma once
#include <string>
#include <vector>

/// Random nicknames of the kind players give themselves: words of three built-in tables joined
/// with numbers and years, now and then two letters swapped, usually capitalised. Every draw uses
/// the shared engine::Random. Names are not unique: each caller keeps its own list and draws again.
class NicknameGenerator {
public:
    /// A nickname: "Player" + 7 digits in a quarter of the draws, else the parts of
    /// GenerateNameStep1 with a rare letter swap, a number on about a quarter, capitals on 82 %.
    static std::string GenerateName();
    /// One or two parts (words, numbers, years) by the table of the name's kinds.
    static std::vector<std::string> GenerateNameStep1();
    /// One word of an `englishNicknames` entry, lower case.
    static std::string GetPureEnglishNickname();
    /// An entry of `latinRandom`, a quarter of the time without its last letter.
    static std::string GetLatin();
    /// An entry of `randomEngNames`.
    static std::string GetEngWord();

    /// The tables, in their listed order (repeats kept: a repeated word is drawn more often).
    static const std::vector<std::string>& englishNicknames();
    static const std::vector<std::string>& latinRandom();
    static const std::vector<std::string>& randomEngNames();
};
