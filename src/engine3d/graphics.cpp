// Opening the 3D graphics and the OpenGL state the 3D side runs in.
#include "engine3d/gl_frame.h"
#include "engine3d/gl_render_backend.h"
#include "engine3d/global.h"
#include "engine3d/hardware_info.h"
#include "engine3d/texture.h"
#include "platform/window.h"

namespace {

struct JitterTable {
    int samples;
    float points[16][2];
};

// Sub-pixel sample positions (pixel fractions 0..1) for each supported pass count.
constexpr JitterTable kJitterTables[] = {
    {2, {{0.25f, 0.75f}, {0.75f, 0.25f}}},
    {3, {{0.5033922635f, 0.8317967229f}, {0.7806016275f, 0.2504380877f}, {0.2261828938f, 0.2325262262f}}},
    {4, {{0.375f, 0.25f}, {0.125f, 0.75f}, {0.875f, 0.25f}, {0.625f, 0.75f}}},
    {5, {{0.5f, 0.5f}, {0.3f, 0.1f}, {0.7f, 0.9f}, {0.9f, 0.3f}, {0.1f, 0.7f}}},
    {6,
     {{0.4646464646f, 0.4646464646f},
      {0.1313131313f, 0.7979797979f},
      {0.5353535353f, 0.8686868686f},
      {0.8686868686f, 0.5353535353f},
      {0.7979797979f, 0.1313131313f},
      {0.2020202020f, 0.2020202020f}}},
    {8,
     {{0.5625f, 0.4375f},
      {0.0625f, 0.9375f},
      {0.3125f, 0.6875f},
      {0.6875f, 0.8125f},
      {0.8125f, 0.1875f},
      {0.9375f, 0.5625f},
      {0.4375f, 0.0625f},
      {0.1875f, 0.3125f}}},
    {9,
     {{0.5f, 0.5f},
      {0.1666666666f, 0.9444444444f},
      {0.5f, 0.1666666666f},
      {0.5f, 0.8333333333f},
      {0.1666666666f, 0.2777777777f},
      {0.8333333333f, 0.3888888888f},
      {0.1666666666f, 0.6111111111f},
      {0.8333333333f, 0.7222222222f},
      {0.8333333333f, 0.0555555555f}}},
    {12,
     {{0.4166666666f, 0.625f},
      {0.9166666666f, 0.875f},
      {0.25f, 0.375f},
      {0.4166666666f, 0.125f},
      {0.75f, 0.125f},
      {0.0833333333f, 0.125f},
      {0.75f, 0.625f},
      {0.25f, 0.875f},
      {0.5833333333f, 0.375f},
      {0.9166666666f, 0.375f},
      {0.0833333333f, 0.625f},
      {0.5833333333f, 0.875f}}},
    {16,
     {{0.375f, 0.4375f},
      {0.625f, 0.0625f},
      {0.875f, 0.1875f},
      {0.125f, 0.0625f},
      {0.375f, 0.6875f},
      {0.875f, 0.4375f},
      {0.625f, 0.5625f},
      {0.375f, 0.9375f},
      {0.625f, 0.3125f},
      {0.125f, 0.5625f},
      {0.125f, 0.8125f},
      {0.375f, 0.1875f},
      {0.875f, 0.9375f},
      {0.875f, 0.6875f},
      {0.125f, 0.3125f},
      {0.625f, 0.8125f}}},
};

}  // namespace

void InitSceneEngine() {}

int TGlobal::Graphics3D(int new_width, int new_height, int new_depth, int new_mode, int new_rate, int /*flags*/) {
    if (new_mode == 0 || new_mode == 1) {
        if (new_depth == 0) new_depth = 16;
    } else {
        new_depth = 0;
    }
    width = new_width;
    height = new_height;
    mode = new_mode;
    depth = new_depth;
    rate = new_rate;
    // The colour depth is the desktop's; a depth other than 0 only selects full screen.
    platform::openGraphics(width, height, depth != 0, rate);
    GraphicsInit();
    return 0;
}

int TGlobal::GraphicsInit() {
    // Every texture loaded from a file is at least coloured and mipmapped. Reopening the
    // graphics does not add the rule again.
    bool has_default_filter = false;
    for (const TTextureFilter& filter : TTextureFilter::filter_list) {
        has_default_filter = has_default_filter || (filter.text.empty() && filter.flags == 9);
    }
    if (!has_default_filter) {
        TTexture::TextureFilter("", 9);
    }
    // Textures and buffers go to OpenGL while drawing reaches it, else nowhere.
    engine3d::setRenderBackend(engine3d::glframe::active() ? &engine3d::glRenderBackend() : nullptr);
    if (engine3d::glframe::active()) {
        engine3d::glframe::keepFreedMemory();
    }
    THardwareInfo::GetInfo();
    vbo_enabled = THardwareInfo::has_vbo;
    engine3d::glframe::initStates();
    return 0;
}

int TGlobal::EnableStates() {
    engine3d::glframe::enableStates();
    return 0;
}

int TGlobal::AntiAlias(int samples) {
    antialias = 1;
    if (samples == 0) {
        antialias = 0;
        return 0;
    }
    const int wanted = samples == 1 ? 2 : samples;
    const JitterTable* table = nullptr;
    for (const JitterTable& t : kJitterTables) {
        if (t.samples == wanted) table = &t;
    }
    if (table == nullptr) {
        antialias = 0;
        aa_passes = 0;
        return 0;
    }
    aa_passes = table->samples;
    // With 1 sample only row 0 is replaced; pass 1 reads whatever row 1 holds.
    for (int i = 0; i < samples && i < 16; ++i) {
        jitter[i][0] = table->points[i][0];
        jitter[i][1] = table->points[i][1];
    }
    return 0;
}

int TGlobal::Wireframe(int enable) {
    engine3d::glframe::setWireframe(enable != 0);
    return 0;
}
