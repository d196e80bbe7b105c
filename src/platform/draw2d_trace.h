#pragma once
// A record of what the 2D layer was asked to draw, for tests and headless runs: while a
// DrawRecorder exists, every draw call appends one DrawRecord with its arguments and the state
// it was drawn with, whether or not GL is there to draw it.
#include <string>
#include <vector>

#include "platform/draw2d_state.h"

namespace platform {

class Image;

enum class DrawKind { Text, Image, Rect, Line, Oval, Clear };

struct DrawRecord {
    DrawKind kind = DrawKind::Clear;
    float x = 0, y = 0;           // where it was drawn (a line's start)
    float width = 0, height = 0;  // rectangle and oval size; a line's end point
    std::string text;             // Text
    const Image* image = nullptr;  // Image
    int frame = 0;                // Image
    DrawState state;
};

// Records the draw calls made during its lifetime. The newest live recorder receives them.
class DrawRecorder {
public:
    DrawRecorder();
    ~DrawRecorder();
    DrawRecorder(const DrawRecorder&) = delete;
    DrawRecorder& operator=(const DrawRecorder&) = delete;

    const std::vector<DrawRecord>& records() const { return records_; }
    void clear() { records_.clear(); }

private:
    friend void recordDraw(DrawRecord record);
    std::vector<DrawRecord> records_;
    DrawRecorder* previous_ = nullptr;
};

// Inside the 2D layer: true while a recorder listens, and the call that feeds it.
bool drawRecording();
void recordDraw(DrawRecord record);

}  // namespace platform
