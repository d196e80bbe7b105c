#include "session/effects/ctext.h"

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "platform/draw2d_state.h"
#include "session/session_globals.h"

std::shared_ptr<cText> cText::Create(float x, float y, int rising, float size, const std::string& message,
                                     platform::ImageFontRef font, platform::ImageRef image) {
    auto t = std::make_shared<cText>();
    t->x = x;
    // A rising text starts 20 units above its point. y is in the virtual 800 x 600 space and
    // paint scales it to the window, so the lift is virtual units too: lifted by 20 ×
    // screenScaleY it stood twice as high at 1600 x 1200 as at 800 x 600, and the "Wave 1"
    // line met the pause's title plate, the challenge verdict the "Finish" label.
    t->y = rising == 1 ? y - 20 : y;
    t->rising = rising;
    t->size = size;
    t->message = message;
    t->f = font ? std::move(font) : fontSmall;
    t->image = std::move(image);
    if (t->image) t->life = 2.5f;
    return t;
}

int cText::Update(const player&, float camx, float camy, float lastcamx, float lastcamy) {
    if (gamePaused != 0) return 0;
    life -= 0.05f;
    if (rising == 1) y -= 0.5f;
    // The centred stage verdicts (size 2.5) stay on their screen spot.
    if (moving == 1 && size != 2.5f) {
        x -= camx - lastcamx;
        y -= camy - lastcamy;
    }
    return life > 0 ? 0 : 1;
}

int cText::paint() {
    resetDrawState();
    platform::setColour(255, 255, 255);
    platform::setScale(size * screenScaleX / 2, size * screenScaleY / 2);
    platform::setAlpha(life);
    platform::setImageFont(f);
    if (!image) {
        drawText(message, x * screenScaleX, y * screenScaleY, 1);
    } else {
        if (life > 0.7f) platform::setAlpha(0.7f);
        size += 0.04f;  // the picture swells while it fades
        if (image == bonusimg) image->setHandle(static_cast<float>(image->width() / 2), 0);
        platform::drawImage(image, x * screenScaleX, y * screenScaleY, 0);
    }
    resetDrawState();
    return 0;
}
