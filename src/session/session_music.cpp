/*
 * Maps track numbers to the seven game streams, chooses and starts a session's first track, and
 * moves on to the next track once the playing one has stopped.
 */
#include "session/session_music.h"

#include "app/precaching.h"
#include "app/settings.h"
#include "platform/random.h"
#include "session/newgame.h"

TBassStream gameTrack(int track) {
    switch (track) {
        case 1: return gametrack1;
        case 2: return gametrack2;
        case 3: return gametrack3;
        case 4: return gametrack4;
        case 5: return gametrack5;
        case 6: return gametrack6;
        // Any number outside 1..6, including 0, selects track 7.
        default: return gametrack7;
    }
}

namespace {

void restartTrack(int track, float volume) {
    const TBassStream stream = gameTrack(track);
    platform::audioChannelPlay(stream, true);
    platform::audioChannelSetVolume(stream, volume);
}

}  // namespace

void startSessionMusic(newgame& g) {
    int track = 0;
    bool fixed = true;
    if (g.level == 1) track = 4;
    else if (g.level == 16) track = 2;
    else if (g.level == 6 && g.sublevel == 1 && g.practicemode == 1) track = 4;
    else {
        track = platform::Rand(1, 7);
        fixed = false;
    }
    // With music off, a fixed choice is not stored, so currenttrack keeps its earlier value.
    if (music > 0) {
        g.currenttrack = track;
        restartTrack(track, music * g.musicfader);
    } else if (!fixed) {
        // The random choice is the session's track even while the music is off.
        g.currenttrack = track;
    }
}

void rotateSessionMusic(newgame& g) {
    // Nothing rotates while the music is off or precaching runs; the next track restarts at plain
    // music volume, without musicfader.
    if (music <= 0 || precaching != 0) return;
    if (platform::audioChannelIsActive(gameTrack(g.currenttrack)) != platform::AudioActivity::Stopped) return;
    g.currenttrack = g.currenttrack >= 7 ? 1 : g.currenttrack + 1;
    restartTrack(g.currenttrack, music);
}
