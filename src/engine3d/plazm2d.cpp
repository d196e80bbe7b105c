/*
 * Begin2D and End2D switch the GL state between 3D rendering and the 2D layer. Text draws one
 * string from 3D state by entering and leaving 2D around it.
 */
#include "engine3d/plazm2d.h"

#include "engine3d/gl_frame.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_state.h"

int TPlazm2D::Begin2D() {
    platform::begin2DState();
    return 0;
}

int TPlazm2D::End2D() {
    platform::end2DState();
    engine3d::glframe::restore3DStates();
    return 0;
}

int TPlazm2D::Text(int x, int y, const std::string& text) {
    // Inside a 2D section Text draws nothing and returns 0.
    if (platform::in2DState()) {
        return 0;
    }
    // The layer's settings are saved first and put back one by one after the text, because
    // end2DState restores GL state and not these settings.
    const platform::DrawState saved = platform::drawState();
    platform::begin2DState();
    platform::setColour(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setScale(1.0f, 1.0f);
    platform::setRotation(0.0f);
    platform::drawText(text, static_cast<float>(x), static_cast<float>(y));
    platform::end2DState();
    platform::setColour(saved.red, saved.green, saved.blue);
    platform::setAlpha(saved.alpha);
    platform::setBlend(saved.blend);
    platform::setScale(saved.scaleX, saved.scaleY);
    platform::setRotation(saved.rotation);
    return 0;
}
