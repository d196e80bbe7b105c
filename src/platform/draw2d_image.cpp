/*
 * Builds images from pixel maps and draws them. fromPixmaps converts each frame to RGBA, masks it
 * when the masked flag is set and applies the automatic mid handle, all under the load settings in
 * force at the call. texture() makes each frame's GL texture on first use, and the destructor
 * frees them. drawImage records the draw when recording is on; then, only with a renderer
 * available, it maps the four corners of the frame's rectangle through the current transform and
 * queues one textured quad.
 */
#include "platform/draw2d_image.h"

#include <utility>

#include "platform/draw2d_render.h"
#include "platform/draw2d_state.h"
#include "platform/draw2d_trace.h"
#include "platform/pixmap_convert.h"

namespace platform {
namespace {

// Pixels of the mask colour become fully transparent; the others keep their own alpha (255
// for maps that had none).
void maskPixels(Pixmap& rgba, const ImageLoadSettings& settings) {
    const auto r = static_cast<std::uint8_t>(settings.maskRed);
    const auto g = static_cast<std::uint8_t>(settings.maskGreen);
    const auto b = static_cast<std::uint8_t>(settings.maskBlue);
    // Pixels are reached row by row through row(y), four bytes each in R, G, B, A order, as toRgba
    // leaves them.
    for (int y = 0; y < rgba.height(); ++y) {
        std::uint8_t* p = rgba.row(y);
        for (int x = 0; x < rgba.width(); ++x, p += 4) {
            if (p[0] == r && p[1] == g && p[2] == b) p[3] = 0;
        }
    }
}

}  // namespace

// Any negative value selects the default flags, so -2 behaves like -1.
int effectiveImageFlags(int flags) { return flags < 0 ? imageLoadSettings().defaultFlags : flags; }

std::shared_ptr<Image> Image::fromPixmaps(const std::vector<Pixmap>& frames, int flags) {
    // The copied handles share the caller's pixels, so every frame is converted into new ones.
    std::vector<Pixmap> shared = frames;
    return fromPixmaps(std::move(shared), flags);
}

std::shared_ptr<Image> Image::fromPixmaps(std::vector<Pixmap>&& frames, int flags) {
    // The first frame sets the image's size, and every later frame must match it.
    if (frames.empty() || frames.front().empty()) return nullptr;
    const int width = frames.front().width();
    const int height = frames.front().height();
    const ImageLoadSettings& settings = imageLoadSettings();
    std::shared_ptr<Image> image(new Image());
    image->width_ = width;
    image->height_ = height;
    image->flags_ = effectiveImageFlags(flags);
    image->frames_.reserve(frames.size());
    for (Pixmap& source : frames) {
        // One empty or mismatched frame fails the whole image; the partly built image is dropped
        // before any texture was made for it.
        if (source.empty() || source.width() != width || source.height() != height) return nullptr;
        Frame frame;
        frame.rgba = toRgba(std::move(source));
        if (frame.rgba.empty()) return nullptr;
        // Masking runs after toRgba, so it always sees four-byte pixels.
        if (image->flags_ & kMaskedImage) maskPixels(frame.rgba, settings);
        image->frames_.push_back(std::move(frame));
    }
    // The centre is taken with integer halves: a 5 × 3 image gets the handle (2, 1).
    if (settings.autoMidHandle) image->midHandle();
    return image;
}

Image::~Image() {
    for (Frame& frame : frames_) render2d::deleteTexture(frame.texture);
}

const Pixmap& Image::pixels(int frame) const {
    // A static empty map lets out-of-range frames still return a reference.
    static const Pixmap none;
    if (frame < 0 || frame >= frameCount()) return none;
    return frames_[static_cast<std::size_t>(frame)].rgba;
}

unsigned int Image::texture(int frame) {
    if (frame < 0 || frame >= frameCount()) return 0;
    Frame& f = frames_[static_cast<std::size_t>(frame)];
    // A texture of 0 means none yet, so a frame whose texture could not be made is tried again on
    // the next call.
    if (f.texture == 0) f.texture = render2d::createTexture(f.rgba.pixels(), width_, height_, flags_);
    return f.texture;
}

void setImageHandle(const ImageRef& image, float x, float y) {
    if (image) image->setHandle(x, y);
}

void midHandleImage(const ImageRef& image) {
    if (image) image->midHandle();
}

int imageWidth(const ImageRef& image) { return image ? image->width() : 0; }

int imageHeight(const ImageRef& image) { return image ? image->height() : 0; }

void drawImage(const ImageRef& image, float x, float y, int frame) {
    // Out-of-range frames are neither recorded nor drawn, while valid ones are recorded even when
    // no renderer is available.
    if (!image || frame < 0 || frame >= image->frameCount()) return;
    if (drawRecording()) {
        DrawRecord record;
        record.kind = DrawKind::Image;
        record.x = x;
        record.y = y;
        record.width = static_cast<float>(image->width());
        record.height = static_cast<float>(image->height());
        record.image = image.get();
        record.frame = frame;
        record.state = drawState();
        recordDraw(std::move(record));
    }
    if (!render2d::available()) return;
    const Transform2 t = currentTransform();
    // The rectangle starts at minus the handle so that the handle pixel lands on (x, y): unscaled
    // and unrotated, a 32 × 32 image with handle (16, 16) drawn at (100, 50) spans (84, 34) to
    // (116, 66).
    const float x0 = -image->handleX();
    const float y0 = -image->handleY();
    const float x1 = x0 + static_cast<float>(image->width());
    const float y1 = y0 + static_cast<float>(image->height());
    const Point2 a = t.apply(x, y, x0, y0), b = t.apply(x, y, x1, y0), c = t.apply(x, y, x1, y1),
                 d = t.apply(x, y, x0, y1);
    // The corners run top-left, top-right, bottom-right, bottom-left, and the texture coordinates
    // 0 to 1 cover the whole frame.
    const render2d::TexturedVertex quad[4] = {
        {a.x, a.y, 0.0f, 0.0f}, {b.x, b.y, 1.0f, 0.0f}, {c.x, c.y, 1.0f, 1.0f}, {d.x, d.y, 0.0f, 1.0f}};
    render2d::texturedQuads(image->texture(frame), quad, 4);
}

}  // namespace platform
