// Picture: a PNG the window tests wrote, read back pixel by pixel in the game's screen pixels
// (origin bottom-left).
#pragma once

#include <stb_image.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace TestSupport {

struct Pixel {
    int r, g, b;
};

class Picture {
public:
    explicit Picture(const std::string& path) {
        int channels = 0;
        data_ = stbi_load(path.c_str(), &width_, &height_, &channels, 3);
    }
    ~Picture() { stbi_image_free(data_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return data_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Screen pixels, origin bottom-left, as the game counts them.
    Pixel At(float x, float y) const {
        const int px = std::clamp(static_cast<int>(x), 0, width_ - 1);
        const int py = std::clamp(height_ - 1 - static_cast<int>(y), 0, height_ - 1);
        const unsigned char* p = data_ + (static_cast<std::size_t>(py) * width_ + px) * 3;
        return {p[0], p[1], p[2]};
    }
    // Pixels within `radius` of the point that pass the test.
    template <class Test>
    int Count(float x, float y, int radius, Test test) const {
        int n = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                n += test(At(x + static_cast<float>(dx), y + static_cast<float>(dy))) ? 1 : 0;
        return n;
    }

private:
    unsigned char* data_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace TestSupport
