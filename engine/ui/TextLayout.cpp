/*
 * Measures and wraps text with a fixed width per code point instead of real glyphs. Layout splits
 * the text into paragraphs, wraps each one greedily at spaces, then derives width and height from
 * the finished lines. BestFitSize repeats Layout at falling sizes. Layout measures tags like any
 * other text, so callers run StripTags first when tags must not count.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
// Leaves out '<' and '>', so a scan over tag characters stops at the closing bracket or at the
// start of another tag.
bool IsTagChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '=' || c == '#' || c == '%' || c == '.' || c == '-' ||
           c == '/' || c == '"' || c == '\'' || c == '_' || c == ' ' || c == '+';
}

// The text after the last break is always pushed, even when empty: "" gives one empty line and
// "a\n" gives two lines.
void SplitLines(std::string_view text, std::vector<std::string>& out) {
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops '\r' only as part of "\r\n"; a lone one stays in the line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') {
            out.push_back(std::move(cur));
            // A moved-from string has no guaranteed content, so it is cleared before reuse.
            cur.clear();
            continue;
        }
        cur += text[i];
    }
    out.push_back(std::move(cur));
}

// Byte length of the first n code points of s.
std::size_t PrefixBytes(std::string_view s, int n) {
    std::size_t i = 0;
    while (i < s.size() && n > 0) {
        // Steps over the lead byte, then its continuation bytes, so a cut never splits a UTF-8
        // character.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --n;
    }
    return i;
}
}  // namespace

std::string TextLayout::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            std::size_t j = i + 1;
            if (j < text.size() && text[j] == '/') ++j;
            // Requires a letter after "<" or "</", so "a < b" and "<3" stay as text.
            if (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) {
                std::size_t k = j;
                while (k < text.size() && IsTagChar(text[k])) ++k;
                if (k < text.size() && text[k] == '>') {
                    // Moves to the '>', and the loop's increment passes it. An unclosed tag never
                    // gets here and is copied as written.
                    i = k;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

// Counts the bytes that are not UTF-8 continuation bytes, so a two-byte letter counts once.
int TextLayout::CodePoints(std::string_view text) {
    int n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

TextLayout::Result TextLayout::Layout(std::string_view text, float fontSize, float lineSpacing, float maxWidth) {
    Result r;
    const float advance = fontSize * kAdvanceEm;
    std::vector<std::string> paragraphs;
    SplitLines(text, paragraphs);
    // Code points per line, with 0 meaning no wrapping: width 100 at size 14 advances 7 each and
    // holds 14. The minimum of 1 lets the word-breaking loop below always make progress.
    const int perLine = (maxWidth > 0 && advance > 0) ? std::max(1, static_cast<int>(maxWidth / advance + 1e-4f)) : 0;
    for (const std::string& p : paragraphs) {
        if (perLine == 0 || CodePoints(p) <= perLine) {
            r.lines.push_back(p);
            continue;
        }
        std::string line;
        std::size_t i = 0;
        while (i < p.size()) {
            std::size_t sp = p.find(' ', i);
            std::string word = p.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
            i = sp == std::string::npos ? p.size() : sp + 1;
            // The space at a wrap point is dropped, while one between words on the same line is
            // put back and counted.
            const std::string joined = line.empty() ? word : line + " " + word;
            if (CodePoints(joined) <= perLine) {
                line = joined;
                continue;
            }
            if (!line.empty()) r.lines.push_back(line);
            line.clear();
            // Cuts a word wider than a line into full pieces; the rest starts the next line. At 3
            // per line, "abcdefgh" gives "abc" and "def" and leaves "gh".
            while (CodePoints(word) > perLine) {
                const std::size_t cut = PrefixBytes(word, perLine);
                r.lines.push_back(word.substr(0, cut));
                word.erase(0, cut);
            }
            line = word;
        }
        r.lines.push_back(line);
    }
    for (const std::string& l : r.lines) r.width = std::max(r.width, static_cast<float>(CodePoints(l)) * advance);
    r.height = static_cast<float>(r.lines.size()) * fontSize * kLineEm * lineSpacing;
    return r;
}

int TextLayout::BestFitSize(std::string_view text, int minSize, int maxSize, float lineSpacing, float width,
                            float height, bool wrap) {
    // Going down from the top makes the first fit the largest. "abcd" unwrapped in 40 × 24 fits at
    // 20: 4 × 10 wide and 20 × 1.2 high. minSize is returned without being measured.
    for (int size = maxSize; size > minSize; --size) {
        const Result r = Layout(text, static_cast<float>(size), lineSpacing, wrap ? width : 0.0f);
        if (r.width <= width + 1e-3f && r.height <= height + 1e-3f) return size;
    }
    return minSize;
}

}  // namespace engine
