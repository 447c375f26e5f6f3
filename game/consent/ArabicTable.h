#pragma once
#include <vector>

/// One row of the Arabic letter table: a general letter and its isolated presentation form.
struct ArabicMapping {
    int from = 0;  ///< Unicode Arabic letter (U+06xx).
    int to = 0;    ///< Its isolated form; final is +1, initial +2, medial +3.
};

/// The general Arabic letters (and the Persian ones) with their isolated presentation forms, as the
/// Unicode Arabic Presentation Forms blocks have them, except that Alef Maksura maps to the Farsi
/// Yeh form FBFC. Immutable after construction; one shared instance.
class ArabicTable {
public:
    /// The shared table, made on first use.
    static const ArabicTable& ArabicMapper();
    /// The isolated form of `ch`, or `ch` itself when it has no row.
    [[nodiscard]] char16_t Convert(char16_t ch) const;

    std::vector<ArabicMapping> mapList;

private:
    ArabicTable();
};
