#pragma once
#include <string>
#include <vector>

/// Hindi text for the Kruti Dev 010 font, which draws Devanagari from a legacy 8-bit encoding:
/// quotation marks paired, nukta letters precomposed, the short i moved before its consonant
/// cluster, the reph moved after its syllable, then the table of 170 sequences (longer sequences
/// before their parts). UTF-8 in and out; never throws (an unpaired mark or a misplaced sign is
/// left where it stands).
class UnicodeToKruti {
public:
    /// Unicode Devanagari sequences and their Kruti Dev sequences, same order.
    static const std::vector<std::u32string>& array_one();
    static const std::vector<std::u32string>& array_two();

    static std::string Convert(const std::string& text);
    /// `text` with the first occurrence of `search` replaced; unchanged when there is none.
    static std::u32string ReplaceFirstOccurrence(const std::u32string& text, const std::u32string& search,
                                                 const std::u32string& replacement);
};
