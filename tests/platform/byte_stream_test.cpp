/*
 * Exercises platform::ByteStream and platform::readWholeFile on files written into a temporary
 * folder and on in-memory buffers. Each test opens a stream with open() or fromBytes(), reads
 * typed values in order, and checks the position, eof() and failed() flags afterwards. The tests
 * pin down several rules: a short read yields zeros, a failure stays set, seeking may land exactly
 * on the end but not past it, and a path that cannot be read gives a null stream.
 */
#include "platform/byte_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "file_bytes.h"

namespace {

std::vector<unsigned char> sample() {
    // int32 0x01020304 little-endian, float 1.5f little-endian, byte 0x7F, "ab\0"
    return {0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0xC0, 0x3F, 0x7F, 'a', 'b', 0};
}

using testsupport::writeFile;

TEST(ByteStream, LittleEndianPrefixReadsIntsFloatsAndBytes) {
    testsupport::TempDir dir;
    writeFile(dir.file("m.b3d"), sample());
    // The "littleendian::" prefix goes in front of the path, and the stream reports littleEndian()
    // for it.
    auto s = platform::ByteStream::open("littleendian::" + dir.file("m.b3d"));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->littleEndian());
    EXPECT_EQ(s->readInt(), 0x01020304);
    EXPECT_FLOAT_EQ(s->readFloat(), 1.5f);
    EXPECT_EQ(s->readByte(), 0x7F);
    EXPECT_EQ(s->readCString(), "ab");
    // The reads use 4 + 4 + 1 + 3 = 12 bytes, which is every byte of sample(), so the stream is at
    // its end without having failed.
    EXPECT_TRUE(s->eof());
    EXPECT_FALSE(s->failed());
}

TEST(ByteStream, ShortReadGivesZeroAndFailsForGood) {
    auto bytes = std::vector<unsigned char>{0x11, 0x22, 0x33};
    auto s = platform::ByteStream::fromBytes(bytes.data(), bytes.size(), true);
    // Only 3 of the 4 bytes readInt needs are there, so it returns 0 instead of a partial value
    // and sets both failed() and eof().
    EXPECT_EQ(s->readInt(), 0);
    EXPECT_TRUE(s->failed());
    EXPECT_TRUE(s->eof());
    // Once the stream has failed, later reads also return 0 and the failure is not cleared.
    EXPECT_EQ(s->readByte(), 0);
    EXPECT_FLOAT_EQ(s->readFloat(), 0.0f);
    EXPECT_TRUE(s->failed());
}

TEST(ByteStream, PartialBufferReadZeroesTheMissingTail) {
    auto bytes = std::vector<unsigned char>{1, 2, 3};
    auto s = platform::ByteStream::fromBytes(bytes.data(), bytes.size());
    unsigned char out[6] = {9, 9, 9, 9, 9, 9};
    // Asking for 6 bytes from 3 copies the 3 bytes that exist, writes zero into the other 3 slots
    // of out instead of leaving the 9s, and returns false.
    EXPECT_FALSE(s->read(out, 6));
    EXPECT_EQ(std::vector<unsigned char>(out, out + 6), (std::vector<unsigned char>{1, 2, 3, 0, 0, 0}));
}

TEST(ByteStream, SeekWithinAndBeyondTheEnd) {
    auto bytes = sample();
    auto s = platform::ByteStream::fromBytes(bytes.data(), bytes.size(), true);
    // Offset 8 follows the int and the float in sample(), so the byte read there is 0x7F.
    EXPECT_TRUE(s->seek(8));
    EXPECT_EQ(s->pos(), 8u);
    EXPECT_EQ(s->readByte(), 0x7F);
    // Seeking to size() is allowed and leaves the stream at its end without failing. One byte
    // further is refused, the position stays at 12, and failed() is set.
    EXPECT_TRUE(s->seek(bytes.size()));
    EXPECT_TRUE(s->eof());
    EXPECT_FALSE(s->failed());
    EXPECT_FALSE(s->seek(bytes.size() + 1));
    EXPECT_EQ(s->pos(), bytes.size());
    EXPECT_TRUE(s->failed());
}

TEST(ByteStream, UnterminatedStringFails) {
    const unsigned char bytes[] = {'a', 'b'};
    auto s = platform::ByteStream::fromBytes(bytes, 2);
    // With no terminating zero, readCString still returns the bytes it read but marks the stream
    // failed.
    EXPECT_EQ(s->readCString(), "ab");
    EXPECT_TRUE(s->failed());
}

TEST(ByteStream, MissingFileGivesNoStream) {
    testsupport::TempDir dir;
    EXPECT_EQ(platform::ByteStream::open(dir.file("nope.b3d")), nullptr);
    EXPECT_EQ(platform::ByteStream::open("littleendian::" + dir.file("nope.b3d")), nullptr);
    std::vector<unsigned char> out;
    EXPECT_FALSE(platform::readWholeFile(dir.file("nope.b3d"), out));
}

// Files larger than one read, read whole and exactly, by a stream and as a whole file (also
// under a name in other letter case).
TEST(ByteStream, ALargeFileReadsWholeAndExactly) {
    testsupport::TempDir dir;
    // 3 * 65536 + 17 = 196625 bytes, which is more than three 64 KiB chunks, so a reader that
    // stops after one chunk or drops the tail would not match.
    std::vector<unsigned char> bytes(3 * 65536 + 17);
    // Each byte is computed from its index, so the expected value at every position is known.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7 + i / 251);
    writeFile(dir.file("big.bin"), bytes);
    // The file is written as big.bin, so opening BIG.bin only works if the lookup ignores letter
    // case.
    for (const std::string& name : {dir.file("big.bin"), dir.file("BIG.bin"), "littleendian::" + dir.file("big.bin")}) {
        SCOPED_TRACE(name);
        auto s = platform::ByteStream::open(name);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->size(), bytes.size());
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), s->data()));
        // The vector starts non-empty to show that readWholeFile replaces its contents rather than
        // appending to them.
        std::vector<unsigned char> whole{1, 2, 3};
        ASSERT_TRUE(platform::readWholeFile(name, whole));
        EXPECT_EQ(whole, bytes);
    }
    // A folder opens but cannot be read: no stream, no bytes, and the vector is left alone.
    std::vector<unsigned char> kept{9};
    EXPECT_EQ(platform::ByteStream::open(dir.path()), nullptr);
    EXPECT_FALSE(platform::readWholeFile(dir.path(), kept));
    EXPECT_EQ(kept, std::vector<unsigned char>{9});
}

TEST(ByteStream, EmptyFileIsAtItsEnd) {
    testsupport::TempDir dir;
    // An empty file still opens, but the first readInt fails right away.
    writeFile(dir.file("empty"), {});
    auto s = platform::ByteStream::open(dir.file("empty"));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->eof());
    EXPECT_EQ(s->readInt(), 0);
    EXPECT_TRUE(s->failed());
}

}  // namespace
