#include "session/ship_loss.h"

#include "app/fonts.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "engine3d/commands.h"
#include "session/effects/ctext.h"
#include "session/effects/explosion.h"
#include "session/effects/spawnripples.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/borderbase.h"

namespace {

// What each cause does besides the loss itself.
struct LossRule {
    bool countsLife;       // liveslost + 1, and in a run lives - 1
    bool spareTutorial;    // ... except on the tutorial stage
    bool ripples;          // spawn ripples at the stage's start point
    bool blast;            // a white explosion at the ship
    bool whoops;           // "Whoops!" in the middle of the screen
    bool hidesExit;        // the stage's hidden exit closes; no life is taken
};

LossRule ruleFor(ShipLossCause cause) {
    //                                   life   tutorial ripples blast  whoops hides exit
    switch (cause) {
        case ShipLossCause::Trap:         return {true,  false,   false,  false, false, false};
        case ShipLossCause::EnemyContact: return {true,  true,    true,   false, false, false};
        case ShipLossCause::StageRequest: return {false, false,   true,   true,  false, false};
        case ShipLossCause::Puck:         return {false, false,   false,  true,  true,  false};
        case ShipLossCause::OutsideArena: return {false, false,   true,   true,  false, true};
        case ShipLossCause::LethalSpark:  return {true,  false,   false,  true,  false, false};
    }
    return {false, false, false, false, false, false};
}

}  // namespace

void loseShip(newgame& g, ShipLossCause cause) {
    const LossRule rule = ruleFor(cause);
    borderbase& stage = *g.currentStage();
    player& ship = *g.p1;

    playSound(destroy11snd, 1, 1.0f);
    g.playerdying = 1;
    g.deadtime = g.gametimer;

    if (rule.countsLife) {
        g.liveslost += 1;
        const bool spared = rule.spareTutorial && stage.istutorialstage == 1;
        if (g.practicemode == 0 && !spared) g.lives -= 1;
    }
    if (rule.hidesExit) {
        g.diedoutsideexit = 1;
        if (stage.exitent != nullptr) HideEntity(stage.exitent);
    }
    if (rule.ripples) g.spawnripplelist.addLast(spawnripples::Create(stage.p1startx, stage.p1starty));
    if (rule.blast) {
        const float hx = EntityX(ship.entity, 1);
        const float hy = EntityY(ship.entity, 1);
        g.explosionlist.addLast(explosion::Create(hx, -hy, 255, 255, 255, 8, 80, 0, 0, 0));
    }
    if (rule.whoops) {
        auto text = cText::Create(400, 300, 1, 4, "Whoops!", fontLarge);
        text->moving = 0;
        g.textlist.addLast(text);
    }
}
