#pragma once
// An Ogg Vorbis file read in place from memory through libvorbisfile.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstddef>

namespace platform {

class OggMemoryFile {
public:
    OggMemoryFile() = default;
    ~OggMemoryFile();
    OggMemoryFile(const OggMemoryFile&) = delete;
    OggMemoryFile& operator=(const OggMemoryFile&) = delete;

    // Opens the bytes (not copied; they must outlive this object). False when they are not a
    // readable Ogg Vorbis file.
    bool open(const unsigned char* data, std::size_t size);

    bool isOpen() const { return open_; }
    // Channels and rate of the file's first part.
    int channels() const { return channels_; }
    int rate() const { return rate_; }

    // Frames of the whole file (all parts) as its pages say, 0 when unknown. A hint only: a
    // damaged file may decode to fewer or more.
    long long totalFrames();

    // Decodes up to maxFrames frames; returns the frames read (0 at the end or on an error),
    // points pcm at one float array per channel and sets channels to their count (a chained
    // file may change it from one part to the next).
    int readFloat(float*** pcm, int maxFrames, int& channels);

    // Goes back to the first frame.
    bool rewind();

private:
    static std::size_t readCallback(void* dst, std::size_t size, std::size_t count, void* self);
    static int seekCallback(void* self, ogg_int64_t offset, int whence);
    static long tellCallback(void* self);

    OggVorbis_File file_{};
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    int channels_ = 0;
    int rate_ = 0;
    bool open_ = false;
};

// True when the bytes start like an Ogg file.
bool looksLikeOgg(const unsigned char* data, std::size_t size);

}  // namespace platform
