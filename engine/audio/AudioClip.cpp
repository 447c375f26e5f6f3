/*
 * Converts between WAV bytes and interleaved float samples. FromWav first walks the chunks, noting
 * the format and where the data lies, and decodes only after both are checked, so the two chunks
 * may come in either order. Numbers are read and written byte by byte in little-endian order,
 * which makes the code independent of alignment and of the machine's byte order.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// The top byte is made unsigned before the shift, since a value of 128 or more would not fit a
// signed int there.
std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

// Out-of-range arguments are pulled into range: 1 to 8 channels, a rate of at least 1, and no
// samples for a negative frame count. 100 frames of 2 channels make 200 floats.
std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->setName(std::move(name));
    clip->channels_ = std::clamp(channels, 1, 8);
    clip->frequency_ = std::max(frequency, 1);
    clip->data_.assign(static_cast<std::size_t>(std::max(frames, 0)) * static_cast<std::size_t>(clip->channels_), 0.0f);
    return clip;
}

Result<std::unique_ptr<AudioClip>> AudioClip::FromWav(std::span<const std::uint8_t> b, std::string name) {
    auto fail = [](std::string message) { return Fail(ErrorCode::Damaged, std::move(message)); };
    // The length test comes first because the comparisons read up to byte 11. The size stored in
    // bytes 4 to 7 is not used.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF WAVE file");
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint8_t* chunk = b.data() + at;
        const std::uint32_t size = U32(chunk + 4);
        const std::size_t bodyAt = at + 8;
        // Subtracting cannot wrap, as the loop condition ensures bodyAt is within the buffer,
        // whereas adding a huge size to it might.
        if (size > b.size() - bodyAt) {
            if (std::memcmp(chunk, "data", 4) == 0) return fail("data chunk is cut short");
            return fail("chunk runs past the end of the file");
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return fail("fmt chunk too small");
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = U32(chunk + 12);
            bits = U16(chunk + 22);
            // The tag lies in body bytes 24 and 25, hence the 26. A shorter chunk keeps 0xFFFE and
            // is refused below as unsupported.
            if (format == 0xFFFE && size >= 26) format = U16(chunk + 8 + 24);  // extensible: sub-format tag
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size;
        }
        // Chunks start at even offsets, so an odd size has a padding byte after it: 5 bytes of
        // body advance by 6.
        at = bodyAt + size + (size & 1u);
    }
    if (format == 0) return fail("no fmt chunk");
    if (!data) return fail("no data chunk");
    if (channels < 1 || channels > 8) return fail("channel count " + std::to_string(channels) + " is not 1 to 8");
    if (rate < 1 || rate > 384000) return fail("sample rate " + std::to_string(rate) + " is out of range");
    // This also fixes the sample size at 1 to 4 bytes, so the division by bytesPerSample below
    // cannot be by zero.
    const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool flt = format == 3 && bits == 32;
    if (!pcm && !flt)
        return fail("format " + std::to_string(format) + " with " + std::to_string(bits) +
                    " bits is not supported (PCM 8/16/24/32 or float 32)");
    const std::size_t bytesPerSample = static_cast<std::size_t>(bits / 8);
    // Rounds down to whole frames: 11 bytes of 16-bit stereo hold 5 samples, of which 4 are kept.
    const std::size_t count =
        dataSize / bytesPerSample / static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels);
    auto clip = std::make_unique<AudioClip>();
    clip->setName(std::move(name));
    clip->channels_ = channels;
    clip->frequency_ = static_cast<int>(rate);
    clip->data_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data + i * bytesPerSample;
        float v = 0;
        if (flt) {
            v = std::bit_cast<float>(U32(p));
            // Clamping would let NaN through, so non-finite samples become silence here.
            if (!std::isfinite(v)) v = 0;
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1 and 255 about
            // 0.992.
            v = (static_cast<int>(p[0]) - 128) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<std::int16_t>(U16(p)) / 32768.0f;
        } else if (bits == 24) {
            // The three bytes go into the top of the word so that their sign bit lands in bit 31;
            // shifting back by 8 then extends the sign, and FF FF FF gives -1.
            std::int32_t s =
                static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<std::uint32_t>(p[2]) << 24)) >> 8;
            v = static_cast<float>(s) / 8388608.0f;
        } else {
            v = static_cast<float>(static_cast<double>(static_cast<std::int32_t>(U32(p))) / 2147483648.0);
        }
        // Matters for float files, which may exceed the range; the integer formats already fall
        // within it.
        clip->data_[i] = std::clamp(v, -1.0f, 1.0f);
    }
    return clip;
}

std::vector<std::uint8_t> AudioClip::EncodeWav16(std::span<const float> samples, int channels, int frequency) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + samples.size() * 2);
    auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    auto put32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(frequency));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    put32(static_cast<std::uint32_t>(frequency * channels * 2));
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    tag("data");
    put32(dataBytes);
    for (float s : samples) {
        const float c = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 keeps +1 within 16 bits, and -1 becomes -32767. FromWav divides by
        // 32768, so 1 reads back as about 0.99997.
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

}  // namespace engine
