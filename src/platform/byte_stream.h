#pragma once
// Read-only byte streams over files and embedded files.
//
//   "incbin::NAME"       an embedded file (exact name)
//   "littleendian::PATH" PATH opened so that multi-byte values are read little-endian
//   anything else        a file on disk, multi-byte values in the machine's own order; a name
//                        that differs from the file's in letter case or uses backslashes is
//                        still found (platform/path_lookup.h)
//
// A read past the end never yields garbage: the value read is 0 and failed() turns true
// and stays true, so a caller can check once after a run of reads.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ByteStream {
public:
    // nullptr when the path cannot be opened or the embedded name is not registered.
    static std::unique_ptr<ByteStream> open(std::string_view path);
    // A stream over bytes held in memory (copied).
    static std::unique_ptr<ByteStream> fromBytes(const void* data, std::size_t size, bool littleEndian = false);

    int32_t readInt();
    float readFloat();
    uint8_t readByte();
    uint16_t readShort();
    // Reads exactly n bytes into dst; on a short read fills what it has, zeroes the rest,
    // sets failed() and returns false.
    bool read(void* dst, std::size_t n);
    // Reads up to and excluding a 0 byte (consumed); at the end without a 0, fails.
    std::string readCString();

    std::size_t pos() const { return pos_; }
    std::size_t size() const { return size_; }
    // Moves to an absolute position; a position past the end fails and leaves pos unchanged.
    bool seek(std::size_t position);
    bool eof() const { return pos_ >= size_; }
    bool failed() const { return failed_; }
    bool littleEndian() const { return littleEndian_; }
    const unsigned char* data() const { return data_; }

private:
    ByteStream() = default;
    bool take(void* dst, std::size_t n);

    std::vector<unsigned char> owned_;
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    bool littleEndian_ = false;
    bool failed_ = false;
};

// Reads a whole file (or "incbin::NAME") into memory. False when it cannot be opened.
bool readWholeFile(std::string_view path, std::vector<unsigned char>& out);

}  // namespace platform
