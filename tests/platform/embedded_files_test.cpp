/*
 * Tests the registry that maps names to embedded byte blocks. It covers registering blocks and
 * finding them by exact name, opening them as streams through the "incbin::" prefix of
 * ByteStream::open, and replacing an entry when a name is registered again. The fixture empties
 * the registry before and after each test, so every test starts with no entries.
 * registerTestEmbeddedFiles adds the fixture files that are linked into the test binary.
 */
#include "platform/embedded_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/byte_stream.h"

void registerTestEmbeddedFiles();  // generated from tests/fixtures by cmake/Embed.cmake

namespace {

class EmbeddedFilesTest : public ::testing::Test {
protected:
    // Clearing in both places also keeps these registrations from reaching tests in other suites
    // that share the process.
    void SetUp() override { platform::clearEmbeddedFiles(); }
    void TearDown() override { platform::clearEmbeddedFiles(); }
};

TEST_F(EmbeddedFilesTest, LinkedFileIsRegisteredWithItsBytes) {
    registerTestEmbeddedFiles();
    const auto* f = platform::findEmbeddedFile("hello.txt");
    ASSERT_NE(f, nullptr);
    // The string is built from the pointer and the size, so the check never depends on the block
    // ending in a NUL byte.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f->data), f->size), "Hello, embedded world!\n");
}

TEST_F(EmbeddedFilesTest, LookupIsExactIncludingCase) {
    static const char bytes[] = "abc";
    platform::registerEmbeddedFile("QG01.TTF", bytes, 3);
    EXPECT_NE(platform::findEmbeddedFile("QG01.TTF"), nullptr);
    EXPECT_EQ(platform::findEmbeddedFile("qg01.ttf"), nullptr);
    // A trailing space, a bare stem and an empty name all miss, so lookup does no trimming and no
    // prefix matching.
    EXPECT_EQ(platform::findEmbeddedFile("QG01.TTF "), nullptr);
    EXPECT_EQ(platform::findEmbeddedFile("QG01"), nullptr);
    EXPECT_EQ(platform::findEmbeddedFile(""), nullptr);
}

TEST_F(EmbeddedFilesTest, IncbinStreamsOpenRegisteredNamesOnly) {
    registerTestEmbeddedFiles();
    auto s = platform::ByteStream::open("incbin::hello.txt");
    ASSERT_NE(s, nullptr);
    // 23 is the length of "Hello, embedded world!\n": 22 visible characters plus the newline.
    EXPECT_EQ(s->size(), 23u);
    char buf[5] = {};
    EXPECT_TRUE(s->read(buf, 5));
    EXPECT_EQ(std::memcmp(buf, "Hello", 5), 0);
    EXPECT_EQ(platform::ByteStream::open("incbin::missing.ogg"), nullptr);
    // The prefixed form goes through the same case-exact lookup, so an upper-case name fails.
    EXPECT_EQ(platform::ByteStream::open("incbin::HELLO.TXT"), nullptr);
}

TEST_F(EmbeddedFilesTest, RegisteringANameAgainReplacesIt) {
    static const char a[] = "aa", b[] = "bbb";
    platform::registerEmbeddedFile("x", a, 2);
    platform::registerEmbeddedFile("x", b, 3);
    // The count stays at 1 because the second call replaces the entry rather than adding a
    // duplicate, and lookup then sees the newer size of 3.
    EXPECT_EQ(platform::embeddedFileCount(), 1u);
    EXPECT_EQ(platform::findEmbeddedFile("x")->size, 3u);
}

}  // namespace
