/*
 * Builds sound files byte by byte in memory and makes simple test signals to fill them. WAV files
 * get a fixed RIFF header written with little-endian helpers, followed by the samples. Ogg Vorbis
 * files go through libvorbis: the three header packets are flushed onto their own Ogg pages first,
 * then the samples are fed in chunks, and after each chunk every finished block and packet is
 * drained into pages. The signal makers return interleaved sample vectors for these two encoders.
 */
#include "sound_files.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace testsupport {
namespace {

// Least significant byte first, so 0x12345678 is written as 78 56 34 12.
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

void putText(Bytes& b, const char* text) { b.insert(b.end(), text, text + std::strlen(text)); }

void appendPage(Bytes& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

// RIFF size is 36 plus the data: 4 for "WAVE", 24 for the fmt chunk and 8 for the data chunk
// header. For example, 1000 stereo frames give 2000 samples, 4000 data bytes, a RIFF size of 4036
// and a 4044-byte file.
Bytes makeWav(const std::vector<std::int16_t>& interleaved, int channels, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    Bytes b;
    putText(b, "RIFF");
    put32(b, 36 + dataBytes);
    putText(b, "WAVE");
    putText(b, "fmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, static_cast<std::uint16_t>(channels));
    put32(b, static_cast<std::uint32_t>(rate));
    // Byte rate, for example 44100 Hz stereo gives 44100 * 2 * 2 = 176400. The next field is the
    // block align, 4 bytes per stereo frame.
    put32(b, static_cast<std::uint32_t>(rate * channels * 2));
    put16(b, static_cast<std::uint16_t>(channels * 2));
    put16(b, 16);
    putText(b, "data");
    put32(b, dataBytes);
    // The cast keeps the two's-complement bits, so -1 is written as FF FF.
    for (std::int16_t s : interleaved) put16(b, static_cast<std::uint16_t>(s));
    return b;
}

Bytes makeOgg(const std::vector<float>& interleaved, int channels, int rate, float quality, int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    // Nothing else has been set up yet, so clearing the info is all the cleanup a refused format
    // needs before throwing.
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("vorbis encoder refused the format");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    Bytes out;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    // A trailing partial frame is dropped.
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    constexpr std::size_t kChunk = 4096;
    // Feeds at most 4096 frames at a time, then one pass with zero frames to mark the end, and
    // drains after each. For example, 10000 frames go in as 4096, 4096, 1808 and then 0.
    for (std::size_t done = 0;;) {
        const std::size_t n = std::min(kChunk, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of the sound
        } else {
            // libvorbis takes one buffer per channel, so the interleaved input is split by channel
            // here.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = interleaved[(done + i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
            }
        }
        if (n == 0) break;
    }
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);
    // Released in the reverse order of set-up.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<std::int16_t> constantPcm(std::int16_t value, int frames, int channels) {
    return std::vector<std::int16_t>(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), value);
}

std::vector<float> sineWave(double frequency, float amplitude, int frames, int channels, int rate, double sweep) {
    std::vector<float> out(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The phase is the integral of the rising frequency f + sweep*t. With f = 440 and sweep =
        // 100, the tone is at 540 Hz at t = 1 s.
        const double phase = 2.0 * std::numbers::pi * (frequency * t + 0.5 * sweep * t * t);
        const auto v = static_cast<float>(amplitude * std::sin(phase));
        for (int c = 0; c < channels; ++c) out[static_cast<std::size_t>(i * channels + c)] = v;
    }
    return out;
}

}  // namespace testsupport
