/*
 * Turns generated float audio into file bytes. encodeWav writes a little-endian RIFF header and
 * clamped 16-bit samples by hand. encodeOgg drives libvorbis: it sets up the encoder, emits the
 * three header packets on their own pages, feeds de-interleaved frames in chunks, and collects Ogg
 * pages until the end-of-stream page.
 */
#include "audio_codecs.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace assetgen {

Bytes encodeWav(const Audio& a) {
    Bytes out;
    auto u16 = [&](std::uint32_t v) { out.push_back(v & 0xff); out.push_back((v >> 8) & 0xff); };
    auto u32 = [&](std::uint32_t v) { u16(v & 0xffff); u16(v >> 16); };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    auto dataBytes = static_cast<std::uint32_t>(a.samples.size() * 2);
    tag("RIFF");
    // The RIFF size excludes its own 8-byte tag and size field, leaving the remaining 36 header
    // bytes plus the data.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(static_cast<std::uint32_t>(a.channels));
    u32(static_cast<std::uint32_t>(a.sampleRate));
    // The next two fields are the byte rate (rate × channels × 2 bytes) and the block alignment
    // (bytes per frame).
    u32(static_cast<std::uint32_t>(a.sampleRate * a.channels * 2));
    u16(static_cast<std::uint32_t>(a.channels * 2));
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float s : a.samples) {
        // Example: 0.5 maps to 16383.5, which rounds to 16384. Input beyond the range is clamped,
        // so -1 gives -32767 and -32768 never occurs.
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        u16(static_cast<std::uint16_t>(v));
    }
    return out;
}

Bytes encodeOgg(const Audio& a, float quality, int serial) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // A nonzero return means the encoder rejected this rate, channel count and quality. Only vi
    // has been set up at this point, so only vi is cleared.
    if (vorbis_encode_init_vbr(&vi, a.channels, a.sampleRate, quality) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis encoder refused the settings");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "assetgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    Bytes out;
    auto writePage = [&](const ogg_page& og) {
        out.insert(out.end(), og.header, og.header + og.header_len);
        out.insert(out.end(), og.body, og.body + og.body_len);
    };
    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    while (ogg_stream_flush(&os, &og)) writePage(og);

    // A trailing partial frame is dropped. Empty audio reaches end of input on the first pass and
    // produces headers only.
    const long frames = static_cast<long>(a.samples.size() / a.channels);
    const long chunk = 4096;
    bool eos = false;
    for (long pos = 0; !eos;) {
        long n = std::min(chunk, frames - pos);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (long i = 0; i < n; ++i) {
                // Interleaved samples are split into one buffer per channel, as
                // vorbis_analysis_buffer expects.
                for (int c = 0; c < a.channels; ++c) buf[c][i] = a.samples[static_cast<size_t>(pos + i) * a.channels + c];
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        } else {
            // Writing zero frames tells the encoder the input has ended, so it emits its final
            // blocks and marks the last packet as end of stream.
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    writePage(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        // Pageout only returns full pages, so the remaining partial page is flushed here. eos is
        // then forced so the loop ends even if no end-of-stream page appeared.
        if (n <= 0 && !eos) {
            // Everything is submitted; drain what is left and finish.
            while (ogg_stream_flush(&os, &og)) {
                writePage(og);
                if (ogg_page_eos(&og)) eos = true;
            }
            eos = true;
        }
    }
    // Teardown runs in reverse order of setup, with the info struct cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace assetgen
