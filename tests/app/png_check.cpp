// Reads pixels of a PNG for the window tests: `png_check FILE at X Y` prints "R G B" of one
// pixel; `png_check FILE count X0 Y0 X1 Y1 R G B TOL` prints how many pixels of the box (top-left
// origin, inclusive) are within TOL of the colour on every channel; `png_check FILE diff OTHER TOL`
// prints how many pixels differ from OTHER's by more than TOL on some channel, and the largest difference.
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>

#include <stb/stb_image.h>

int main(int argc, char** argv) {
    if (argc < 5)
        return std::fprintf(stderr, "usage: png_check FILE at X Y | count X0 Y0 X1 Y1 R G B TOL | diff OTHER TOL\n"), 2;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
    if (!px) return std::fprintf(stderr, "png_check: cannot read %s\n", argv[1]), 1;
    auto at = [&](int x, int y) { return px + (static_cast<std::size_t>(y) * w + x) * 3; };
    const std::string mode = argv[2];
    if (mode == "at") {
        const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
        if (x < 0 || y < 0 || x >= w || y >= h) return std::fprintf(stderr, "png_check: outside %dx%d\n", w, h), 1;
        const unsigned char* p = at(x, y);
        std::printf("%d %d %d\n", p[0], p[1], p[2]);
    } else if (mode == "count" && argc == 11) {
        const int x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]), x1 = std::atoi(argv[5]), y1 = std::atoi(argv[6]);
        const int c[3] = {std::atoi(argv[7]), std::atoi(argv[8]), std::atoi(argv[9])}, tol = std::atoi(argv[10]);
        long count = 0;
        for (int y = std::max(0, y0); y <= y1 && y < h; ++y)
            for (int x = std::max(0, x0); x <= x1 && x < w; ++x) {
                const unsigned char* p = at(x, y);
                if (std::abs(p[0] - c[0]) <= tol && std::abs(p[1] - c[1]) <= tol && std::abs(p[2] - c[2]) <= tol)
                    ++count;
            }
        std::printf("%ld\n", count);
    } else if (mode == "diff" && argc == 5) {
        int w2 = 0, h2 = 0, n2 = 0;
        unsigned char* other = stbi_load(argv[3], &w2, &h2, &n2, 3);
        if (!other || w2 != w || h2 != h) return std::fprintf(stderr, "png_check: %s is not %dx%d\n", argv[3], w, h), 1;
        const int tol = std::atoi(argv[4]);
        long count = 0;
        int most = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h * 3; i += 3) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(px[i + c] - other[i + c]));
            most = std::max(most, d);
            if (d > tol) ++count;
        }
        std::printf("%ld %d\n", count, most);
        stbi_image_free(other);
    } else {
        return std::fprintf(stderr, "png_check: unknown mode %s\n", mode.c_str()), 2;
    }
    stbi_image_free(px);
    return 0;
}
