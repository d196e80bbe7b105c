#pragma once
// TAnimationKeys: one bone's keyframes. Every array is indexed by frame number (0 .. frames);
// flags say which kinds of key sit at a frame: 1 position, 2 scale, 4 rotation. Only position
// and rotation keys are animated; scale keys are kept as read.
//
// Rotations are kept as the animation uses them (w, x, y and z already converted from the file's
// convention). The arrays may be shorter than the frame range a sequence names (keys appended
// from another file, sequences extracted past the end): readers go through the accessors,
// which treat a frame outside the arrays as having no key.
#include <memory>
#include <vector>

struct TAnimationKeys {
    static constexpr int kPosition = 1;
    static constexpr int kScale = 2;
    static constexpr int kRotation = 4;

    int frames = 0;
    std::vector<int> flags{0};
    std::vector<float> px{0}, py{0}, pz{0};
    std::vector<float> sx{0}, sy{0}, sz{0};
    std::vector<float> qw{0}, qx{0}, qy{0}, qz{0};

    // Keys for frames 0 .. frame_count, all without flags.
    static std::unique_ptr<TAnimationKeys> Make(int frame_count);
    // New keys with the same frames and copies of every array.
    std::unique_ptr<TAnimationKeys> Copy() const;

    // Number of frames the arrays hold.
    int Count() const { return static_cast<int>(flags.size()); }
    // The flags at a frame; 0 outside the arrays.
    int FlagsAt(int frame) const {
        return frame >= 0 && frame < Count() ? flags[static_cast<size_t>(frame)] : 0;
    }
    // Drops the last element of every array (when it has one).
    void DropLast();
    // Appends every array of other after this one's.
    void Append(const TAnimationKeys& other);
};
