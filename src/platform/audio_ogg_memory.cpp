/*
 * Lets libvorbisfile read an Ogg Vorbis file in place from the caller's memory, through read, seek
 * and tell callbacks that move pos_ within data_ and size_. open checks the header, hands over the
 * callbacks, goes to the first frame and refuses files whose channels or rate are out of range.
 * Only after all that does it set open_, and the other members do nothing while open_ is false.
 * After ov_open_callbacks succeeds, each later failure in open clears libvorbisfile's state
 * itself, so the destructor clears it only for an opened file.
 */
#include "platform/audio_ogg_memory.h"

#include "platform/audio_resampler.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform {

OggMemoryFile::~OggMemoryFile() {
    if (open_) ov_clear(&file_);
}

long long OggMemoryFile::totalFrames() {
    if (!open_) return 0;
    // -1 asks for the whole stream; libvorbisfile's negative error codes come out as 0.
    const ogg_int64_t total = ov_pcm_total(&file_, -1);
    return total > 0 ? static_cast<long long>(total) : 0;
}

bool OggMemoryFile::open(const unsigned char* data, std::size_t size) {
    // Reopening an open object is refused, so live libvorbisfile state is never overwritten.
    if (open_ || data == nullptr || !looksLikeOgg(data, size)) return false;
    data_ = data;
    size_ = size;
    pos_ = 0;
    ov_callbacks callbacks{};
    callbacks.read_func = &OggMemoryFile::readCallback;
    callbacks.seek_func = &OggMemoryFile::seekCallback;
    callbacks.tell_func = &OggMemoryFile::tellCallback;
    callbacks.close_func = nullptr;
    if (ov_open_callbacks(this, &file_, nullptr, 0, callbacks) != 0) return false;
    // libvorbisfile may leave a chained file positioned at its last part: start at the first.
    if (ov_pcm_tell(&file_) != 0 && ov_pcm_seek(&file_, 0) != 0) {
        ov_clear(&file_);
        return false;
    }
    const vorbis_info* info = ov_info(&file_, -1);
    if (info == nullptr || info->channels < 1 || info->rate < kMinSourceRate || info->rate > kMaxSourceRate) {
        ov_clear(&file_);
        return false;
    }
    channels_ = info->channels;
    rate_ = static_cast<int>(info->rate);
    open_ = true;
    return true;
}

int OggMemoryFile::readFloat(float*** pcm, int maxFrames, int& channels) {
    channels = 0;
    if (!open_) return 0;
    // A hole in the data (OV_HOLE) is skipped; any other error ends the file.
    for (int attempts = 0; attempts < 8; ++attempts) {
        int section = 0;
        long n = ov_read_float(&file_, pcm, maxFrames, &section);
        if (n == OV_HOLE) continue;
        // channels is read from the current part on every call, since it may differ between parts.
        const vorbis_info* info = n > 0 ? ov_info(&file_, -1) : nullptr;
        if (info == nullptr || info->channels < 1) return 0;
        channels = info->channels;
        return static_cast<int>(n);
    }
    return 0;
}

bool OggMemoryFile::rewind() { return open_ && ov_pcm_seek(&file_, 0) == 0; }

std::size_t OggMemoryFile::readCallback(void* dst, std::size_t size, std::size_t count, void* self) {
    auto* f = static_cast<OggMemoryFile*>(self);
    if (size == 0) return 0;
    // Copies only whole items that still fit; at the end, 0 items tells libvorbisfile the data is
    // used up. Example: 10 bytes left, size 4, count 5 gives 2 items, 8 bytes.
    std::size_t items = std::min(count, (f->size_ - f->pos_) / size);
    std::memcpy(dst, f->data_ + f->pos_, items * size);
    f->pos_ += items * size;
    return items;
}

int OggMemoryFile::seekCallback(void* self, ogg_int64_t offset, int whence) {
    auto* f = static_cast<OggMemoryFile*>(self);
    ogg_int64_t base = 0;
    switch (whence) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = static_cast<ogg_int64_t>(f->pos_); break;
        case SEEK_END: base = static_cast<ogg_int64_t>(f->size_); break;
        default: return -1;
    }
    ogg_int64_t target = base + offset;
    // Targets before the start or past the end return -1 and leave pos_ unchanged, which keeps
    // size_ - pos_ in readCallback from going below zero.
    if (target < 0 || target > static_cast<ogg_int64_t>(f->size_)) return -1;
    f->pos_ = static_cast<std::size_t>(target);
    return 0;
}

long OggMemoryFile::tellCallback(void* self) { return static_cast<long>(static_cast<OggMemoryFile*>(self)->pos_); }

bool looksLikeOgg(const unsigned char* data, std::size_t size) {
    // Checks only the first four bytes; open still decides whether libvorbisfile accepts the file.
    return data != nullptr && size >= 4 && std::memcmp(data, "OggS", 4) == 0;
}

}  // namespace platform
