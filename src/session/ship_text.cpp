/*
 * Adds a rising size 1 note over the ship's point on the virtual screen.
 */
#include "session/ship_text.h"

#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "session/session_tick.h"

void addShipText(SessionTick& t, float above, const std::string& message) {
    t.g.textlist.addLast(cText::Create(t.shipScreenX, t.shipScreenY - above, 1, 1, message));
}
