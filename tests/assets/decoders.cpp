/*
 * Decodes the generated assets independently of the game's own loaders: PNG through libpng, JPEG
 * through libjpeg, BMP and WAV by reading their headers directly, Ogg Vorbis through vorbisfile,
 * and B3D models through a recursive chunk walker. Every decoder reads from an in-memory byte
 * vector and reports failure in an error string instead of throwing. libpng and libjpeg signal
 * failure by a longjmp back to a setjmp placed before decoding starts. The B3D walker records each
 * chunk's depth, tag and size in file order as it recurses, and keeps only the first fault it
 * meets.
 */
#include "decoders.h"

#include <jpeglib.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <csetjmp>
#include <cstring>
#include <fstream>

namespace assettest {

// An unopenable file yields an empty vector, which the decoders below then report as a format
// error rather than a missing file.
Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

namespace {

// Little-endian read with no bounds check, so callers must ensure `at + 3` is inside `b`. The top
// byte is widened before the shift by 24 so it cannot land in the sign bit of an int; bytes 01 00
// 00 80 give 0x80000001.
std::uint32_t le32(const Bytes& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const Bytes& b, size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }

// Read cursor over the byte vector, handed to libpng as its io pointer.
struct PngReader {
    const Bytes* bytes;
    size_t at;
};
void pngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<PngReader*>(png_get_io_ptr(png));
    // png_error longjmps to the setjmp in decodePng, so a truncated file ends as "PNG decoding
    // failed" instead of reading past the vector.
    if (r->at + n > r->bytes->size()) png_error(png, "short file");
    std::memcpy(out, r->bytes->data() + r->at, n);
    r->at += n;
}

}  // namespace

Picture decodePng(const Bytes& bytes) {
    Picture p;
    // The signature is checked before any libpng struct is created, so non-PNG input needs no
    // cleanup.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        p.error = "not a PNG";
        return p;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    PngReader reader{&bytes, 0};
    // Any libpng error after this point returns here; width and height may already be set, but the
    // error string marks the picture as unusable.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        p.error = "PNG decoding failed";
        return p;
    }
    png_set_read_fn(png, &reader, pngRead);
    png_read_info(png, info);
    p.width = static_cast<int>(png_get_image_width(png, info));
    p.height = static_cast<int>(png_get_image_height(png, info));
    int type = png_get_color_type(png, info);
    p.hasAlpha = (type & PNG_COLOR_MASK_ALPHA) != 0;
    // These transforms bring every colour type to 8-bit RGBA: palettes and low-bit grey expand,
    // 16-bit channels drop to 8, grey becomes RGB, and a 0xff alpha is appended when the source
    // had none, so each row fills exactly width * 4 bytes.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (!p.hasAlpha) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    // Must follow the transforms so libpng reads rows in the transformed layout.
    png_read_update_info(png, info);
    p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
    std::vector<png_bytep> rows(static_cast<size_t>(p.height));
    // Row pointers into `rgba` let libpng write the pixels in place, top row first.
    for (int y = 0; y < p.height; ++y) rows[y] = &p.rgba[static_cast<size_t>(y) * p.width * 4];
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return p;
}

namespace {
// `mgr` is the first member, so the error pointer libjpeg keeps can be cast back to the whole
// struct to reach `jump`.
struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};
// Replaces libjpeg's default error_exit, which would end the process, with a jump back into
// decodeJpeg.
void jpegFail(j_common_ptr c) { longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1); }
}  // namespace

Picture decodeJpeg(const Bytes& bytes) {
    Picture p;
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        p.error = "JPEG decoding failed";
        return p;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Asking for RGB output makes greyscale JPEGs come out as three channels, matching the row
    // buffer of width * 3.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    p.width = static_cast<int>(cinfo.output_width);
    p.height = static_cast<int>(cinfo.output_height);
    std::vector<unsigned char> row(static_cast<size_t>(p.width) * 3);
    p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        // The row index is taken before reading, since jpeg_read_scanlines advances
        // output_scanline.
        size_t y = cinfo.output_scanline;
        JSAMPROW r = row.data();
        jpeg_read_scanlines(&cinfo, &r, 1);
        for (int x = 0; x < p.width; ++x) {
            for (int c = 0; c < 3; ++c) p.rgba[(y * p.width + x) * 4 + c] = row[x * 3 + c];
            p.rgba[(y * p.width + x) * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return p;
}

Picture decodeBmp(const Bytes& b) {
    Picture p;
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        p.error = "not a BMP";
        return p;
    }
    std::uint32_t offset = le32(b, 10), header = le32(b, 14);
    auto w = static_cast<std::int32_t>(le32(b, 18)), h = static_cast<std::int32_t>(le32(b, 22));
    int bits = le16(b, 28);
    std::uint32_t compression = le32(b, 30);
    // Only uncompressed 24-bit pixels with a header of at least 40 bytes are accepted; zero height
    // or non-positive width is rejected.
    if (header < 40 || w <= 0 || h == 0 || bits != 24 || compression != 0) {
        p.error = "unsupported BMP header";
        return p;
    }
    // A negative height marks rows stored top-down.
    int rows = h < 0 ? -h : h;
    // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded to 16.
    size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3);
    if (offset + stride * rows > b.size()) {
        p.error = "BMP pixel data cut short";
        return p;
    }
    p.width = w;
    p.height = rows;
    p.rgba.resize(static_cast<size_t>(w) * rows * 4);
    for (int y = 0; y < rows; ++y) {
        // Bottom-up files store the last picture row first, so row y is read from stored row rows
        // - 1 - y; top-down files are read in order.
        size_t src = offset + stride * static_cast<size_t>(h > 0 ? rows - 1 - y : y);
        for (int x = 0; x < w; ++x) {
            size_t d = (static_cast<size_t>(y) * w + x) * 4;
            // BMP stores each pixel as blue, green, red; they are swapped into RGB here.
            p.rgba[d] = b[src + x * 3 + 2];
            p.rgba[d + 1] = b[src + x * 3 + 1];
            p.rgba[d + 2] = b[src + x * 3];
            p.rgba[d + 3] = 255;
        }
    }
    return p;
}

Sound decodeWav(const Bytes& b) {
    Sound s;
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        s.error = "not a RIFF WAVE file";
        return s;
    }
    // The RIFF size counts every byte after its own 8-byte header.
    if (le32(b, 4) + 8 != b.size()) {
        s.error = "RIFF size does not match the file";
        return s;
    }
    size_t at = 12;
    int bits = 0, format = 0;
    // Chunks are walked in order; `fmt ` must come before `data`, or the zeroed format and bits
    // fail the PCM check.
    while (at + 8 <= b.size()) {
        std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        size_t size = le32(b, at + 4), body = at + 8;
        if (body + size > b.size()) {
            s.error = "chunk " + id + " runs past the end";
            return s;
        }
        if (id == "fmt ") {
            format = le16(b, body);
            s.channels = le16(b, body + 2);
            s.sampleRate = static_cast<int>(le32(b, body + 4));
            bits = le16(b, body + 14);
        } else if (id == "data") {
            if (format != 1 || bits != 16 || s.channels < 1 || s.sampleRate <= 0) {
                s.error = "not 16-bit PCM";
                return s;
            }
            // Duration is data bytes over 2 bytes per sample times channels times rate: 176400
            // bytes of stereo at 44100 Hz give one second.
            s.seconds = static_cast<double>(size) / (2.0 * s.channels * s.sampleRate);
            return s;
        }
        // Chunks of odd size are followed by one pad byte.
        at = body + size + (size & 1);
    }
    s.error = "no data chunk";
    return s;
}

namespace {
struct OggMemory {
    const Bytes* bytes;
    size_t at;
};
// fread-like callback: clamps the read at the end of the vector and returns whole items read, or 0
// when the item size is 0. Seek, close and tell are null, so vorbisfile treats the stream as
// unseekable.
size_t oggRead(void* out, size_t size, size_t n, void* src) {
    auto* m = static_cast<OggMemory*>(src);
    size_t want = size * n, left = m->bytes->size() - m->at, take = want < left ? want : left;
    std::memcpy(out, m->bytes->data() + m->at, take);
    m->at += take;
    return size ? take / size : 0;
}
}  // namespace

Sound decodeOgg(const Bytes& bytes, std::vector<float>* left) {
    Sound s;
    OggMemory mem{&bytes, 0};
    ov_callbacks cb{oggRead, nullptr, nullptr, nullptr};
    OggVorbis_File vf;
    if (ov_open_callbacks(&mem, &vf, nullptr, 0, cb) != 0) {
        s.error = "not an Ogg Vorbis stream";
        return s;
    }
    vorbis_info* vi = ov_info(&vf, -1);
    s.sampleRate = static_cast<int>(vi->rate);
    s.channels = vi->channels;
    long long frames = 0;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns up to 4096 frames per channel, with `pcm[c]` the samples of channel c, 0 at the
        // end of the stream and a negative value on error.
        long got = ov_read_float(&vf, &pcm, 4096, &section);
        if (got == 0) break;
        // On a decoding error the loop stops, and the duration below still counts the frames
        // decoded before it.
        if (got < 0) {
            s.error = "decoding error in the stream";
            break;
        }
        if (left) left->insert(left->end(), pcm[0], pcm[0] + got);
        frames += got;
    }
    ov_clear(&vf);
    s.seconds = static_cast<double>(frames) / s.sampleRate;
    return s;
}

namespace {

// Holds a reference to the bytes, so it must not outlive them; `run` is meant to be called once.
class B3dWalker {
public:
    explicit B3dWalker(const Bytes& b) : b_(b) {}

    Model run() {
        if (b_.size() < 12 || tag(0) != "BB3D") return fail("first chunk is not BB3D");
        // The BB3D size counts everything after its tag and size, so it must equal the file length
        // minus 8.
        if (8 + le32(b_, 4) != b_.size()) return fail("BB3D size does not match the file");
        model_.version = static_cast<int>(le32(b_, 8));
        if (model_.version >= 100) return fail("version 100 or more");
        // Top-level chunks have no parent and depth 0; the loop stops at the first fault.
        size_t at = 12, end = b_.size();
        while (at < end && model_.error.empty()) at = chunk(at, end, "", 0);
        return model_;
    }

private:
    std::string tag(size_t at) const { return std::string(b_.begin() + static_cast<long>(at), b_.begin() + static_cast<long>(at) + 4); }
    // Keeps the first fault only, so later cascading failures do not hide the cause.
    Model fail(const std::string& why) {
        if (model_.error.empty()) model_.error = why;
        return model_;
    }
    // Moves `at` past a NUL-terminated string; returns false when no terminator lies before `end`.
    bool readString(size_t& at, size_t end) {
        while (at < end && b_[at] != 0) ++at;
        if (at >= end) return false;
        ++at;
        return true;
    }

    // Reads one chunk starting at `at` inside [at, end); returns the offset after it.
    size_t chunk(size_t at, size_t end, const std::string& parent, int depth) {
        if (at + 8 > end) {
            fail("chunk header cut short");
            return end;
        }
        std::string t = tag(at);
        size_t size = le32(b_, at + 4), body = at + 8, stop = body + size;
        if (stop > end) {
            fail("chunk " + t + " runs past its parent");
            return end;
        }
        // The chunk is recorded before its body is checked, so a faulty chunk still appears in
        // `chunks`.
        model_.chunks.push_back({depth, t, size});
        if (t == "TEXS" || t == "BRUS") {
            if (!parent.empty()) fail(t + " inside " + parent);
            if (t == "BRUS") brus(body, stop);
        } else if (t == "NODE") {
            ++model_.nodes;
            size_t p = body;
            // A node header is its name followed by ten 4-byte values; the root node's position x
            // thus sits 6 bytes into the body for the name "group".
            if (!readString(p, stop) || p + 40 > stop) {
                fail("NODE header cut short");
                return stop;
            }
            p += 40;
            while (p < stop && model_.error.empty()) p = chunk(p, stop, "NODE", depth + 1);
        } else if (t == "MESH") {
            if (parent != "NODE") fail("MESH outside a NODE");
            model_.meshes.emplace_back();
            // Skips the 4-byte field that precedes a mesh's sub-chunks.
            size_t p = body + 4;
            bool sawVrts = false, sawTris = false;
            while (p < stop && model_.error.empty()) {
                std::string inner = tag(p);
                if (inner == "VRTS") {
                    sawVrts = true;
                    // VRTS and TRIS are read by their own parsers rather than `chunk`, so they are
                    // recorded here, one level below the mesh.
                    model_.chunks.push_back({depth + 1, inner, le32(b_, p + 4)});
                    p = vrts(p, stop);
                } else if (inner == "TRIS") {
                    if (!sawVrts) fail("TRIS before VRTS");
                    sawTris = true;
                    model_.chunks.push_back({depth + 1, inner, le32(b_, p + 4)});
                    p = tris(p, stop);
                } else {
                    // Any other chunk in a mesh is walked with MESH as its parent, so a BONE,
                    // KEYS, ANIM, TEXS or BRUS there is reported.
                    p = chunk(p, stop, "MESH", depth + 1);
                }
            }
            if (!sawVrts || !sawTris) fail("MESH without VRTS or TRIS");
        } else if (t == "BONE" || t == "KEYS" || t == "ANIM") {
            // These chunks are checked for placement only; their contents are not read.
            if (parent != "NODE") fail(t + " outside a NODE");
        } else {
            fail("unknown chunk " + t);
        }
        return stop;
    }

    size_t vrts(size_t at, size_t end) {
        size_t size = le32(b_, at + 4), body = at + 8, stop = body + size;
        if (stop > end || size < 12) {
            fail("VRTS cut short");
            return end;
        }
        int flags = static_cast<int>(le32(b_, body)), sets = static_cast<int>(le32(b_, body + 4)), comps = static_cast<int>(le32(b_, body + 8));
        // Bit 1 adds a normal and bit 2 a colour to each vertex, after the position, then `sets *
        // comps` texture floats: flags 3 with one set of 2 gives 4 * (3 + 3 + 4 + 2) = 48 bytes.
        size_t stride = 4 * (3 + (flags & 1 ? 3 : 0) + (flags & 2 ? 4 : 0) + sets * comps);
        if ((size - 12) % stride != 0) {
            fail("VRTS size is not a whole number of vertices");
            return stop;
        }
        auto& mesh = model_.meshes.back();
        // Only positions and normals are kept; colours and texture coordinates are stepped over by
        // the stride.
        for (size_t p = body + 12; p < stop; p += stride) {
            for (int k = 0; k < 3; ++k) mesh.positions.push_back(f32(p + 4 * k));
            if (flags & 1) for (int k = 3; k < 6; ++k) mesh.normals.push_back(f32(p + 4 * k));
        }
        return stop;
    }

    size_t tris(size_t at, size_t end) {
        size_t size = le32(b_, at + 4), body = at + 8, stop = body + size;
        if (stop > end || size < 4 || (size - 4) % 12 != 0) {
            fail("TRIS size is not a whole number of triangles");
            return end;
        }
        auto& mesh = model_.meshes.back();
        mesh.setBrushes.push_back(static_cast<int>(le32(b_, body)));
        // Ids are checked against the vertices read so far, which is the mesh's VRTS since `chunk`
        // requires VRTS before TRIS.
        int count = static_cast<int>(mesh.positions.size() / 3);
        for (size_t p = body + 4; p < stop; p += 4) {
            int id = static_cast<int>(le32(b_, p));
            if (id < 0 || id >= count) {
                fail("triangle vertex id outside VRTS");
                return stop;
            }
            mesh.triangles.push_back(id);
        }
        return stop;
    }

    void brus(size_t body, size_t stop) {
        if (body + 4 > stop) {
            fail("BRUS cut short");
            return;
        }
        // Every brush entry carries this many texture ids.
        const size_t textures = le32(b_, body);
        size_t p = body + 4;
        while (p < stop) {
            if (!readString(p, stop) || p + 28 + 4 * textures > stop) {
                fail("BRUS entry cut short");
                return;
            }
            // Reads the four colour floats, steps over the fifth float, then blend and fx; the
            // texture ids are skipped.
            model_.brushes.push_back({f32(p), f32(p + 4), f32(p + 8), f32(p + 12), static_cast<int>(le32(b_, p + 20)),
                                      static_cast<int>(le32(b_, p + 24))});
            // With two texture ids per brush each entry takes 28 + 8 = 36 bytes after its name.
            p += 28 + 4 * textures;
        }
    }

    // Reinterprets the four little-endian bytes as a float's bit pattern.
    float f32(size_t at) const {
        std::uint32_t u = le32(b_, at);
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }

    const Bytes& b_;
    Model model_;
};

}  // namespace

Model walkB3d(const Bytes& bytes) { return B3dWalker(bytes).run(); }

}  // namespace assettest
