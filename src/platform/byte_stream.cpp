#include "platform/byte_stream.h"

#include <sys/stat.h>

#include <bit>
#include <cstdio>
#include <cstring>

#include "platform/embedded_files.h"
#include "platform/path_lookup.h"

namespace platform {
namespace {
constexpr std::string_view kIncbin = "incbin::";
constexpr std::string_view kLittle = "littleendian::";

bool loadFile(const std::string& path, std::vector<unsigned char>& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    // Room for the whole file at once: grown piece by piece, a large file's bytes were copied
    // again at every growth. Reading still goes on to the end, whatever the size said.
    struct stat info {};
    if (fstat(fileno(f), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        out.reserve(static_cast<std::size_t>(info.st_size));
    unsigned char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// A file on disk, found as ByteStream::open finds it: by its name, else through the path lookup.
bool loadFoundFile(std::string_view path, std::vector<unsigned char>& out) {
    if (loadFile(std::string(path), out)) return true;
    // A name written with other letter case or with backslashes still finds its file.
    const std::string found = lookupPath(path);
    return !found.empty() && found != path && loadFile(found, out);
}

template <typename T>
T fromLittle(T v) {
    if constexpr (std::endian::native == std::endian::big) {
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(b[i], b[sizeof(T) - 1 - i]);
        std::memcpy(&v, b, sizeof(T));
    }
    return v;
}

}  // namespace

std::unique_ptr<ByteStream> ByteStream::open(std::string_view path) {
    bool little = false;
    if (path.starts_with(kLittle)) {
        little = true;
        path.remove_prefix(kLittle.size());
    }
    std::unique_ptr<ByteStream> s(new ByteStream());
    s->littleEndian_ = little;
    if (path.starts_with(kIncbin)) {
        const EmbeddedFile* f = findEmbeddedFile(path.substr(kIncbin.size()));
        if (!f) return nullptr;
        s->data_ = f->data;
        s->size_ = f->size;
        return s;
    }
    if (!loadFoundFile(path, s->owned_)) return nullptr;
    s->data_ = s->owned_.data();
    s->size_ = s->owned_.size();
    return s;
}

std::unique_ptr<ByteStream> ByteStream::fromBytes(const void* data, std::size_t size, bool littleEndian) {
    std::unique_ptr<ByteStream> s(new ByteStream());
    const auto* p = static_cast<const unsigned char*>(data);
    s->owned_.assign(p, p + size);
    s->data_ = s->owned_.data();
    s->size_ = size;
    s->littleEndian_ = littleEndian;
    return s;
}

bool ByteStream::take(void* dst, std::size_t n) {
    const std::size_t avail = size_ - pos_;
    if (n > avail) {
        // An empty stream has no data pointer at all, and memcpy must not be given one.
        if (avail) std::memcpy(dst, data_ + pos_, avail);
        std::memset(static_cast<unsigned char*>(dst) + avail, 0, n - avail);
        pos_ = size_;
        failed_ = true;
        return false;
    }
    if (n) std::memcpy(dst, data_ + pos_, n);
    pos_ += n;
    return true;
}

bool ByteStream::read(void* dst, std::size_t n) { return take(dst, n); }

int32_t ByteStream::readInt() {
    int32_t v = 0;
    if (!take(&v, sizeof v)) return 0;
    return littleEndian_ ? fromLittle(v) : v;
}

float ByteStream::readFloat() {
    uint32_t bits = 0;
    if (!take(&bits, sizeof bits)) return 0.0f;
    if (littleEndian_) bits = fromLittle(bits);
    return std::bit_cast<float>(bits);
}

uint16_t ByteStream::readShort() {
    uint16_t v = 0;
    if (!take(&v, sizeof v)) return 0;
    return littleEndian_ ? fromLittle(v) : v;
}

uint8_t ByteStream::readByte() {
    uint8_t v = 0;
    take(&v, 1);
    return v;
}

std::string ByteStream::readCString() {
    std::string out;
    while (pos_ < size_) {
        const char c = static_cast<char>(data_[pos_++]);
        if (c == '\0') return out;
        out.push_back(c);
    }
    failed_ = true;
    return out;
}

bool ByteStream::seek(std::size_t position) {
    if (position > size_) {
        failed_ = true;
        return false;
    }
    pos_ = position;
    return true;
}

bool readWholeFile(std::string_view path, std::vector<unsigned char>& out) {
    std::string_view file = path;
    if (file.starts_with(kLittle)) file.remove_prefix(kLittle.size());
    if (!file.starts_with(kIncbin)) {
        // A file on disk is read straight into its own vector, not copied out of a stream.
        std::vector<unsigned char> bytes;
        if (!loadFoundFile(file, bytes)) return false;
        out = std::move(bytes);
        return true;
    }
    auto s = ByteStream::open(path);
    if (!s) return false;
    out.assign(s->data(), s->data() + s->size());
    return true;
}

}  // namespace platform
