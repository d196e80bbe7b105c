#pragma once
// The map's sparks, stars, puffs and small explosions: flat textured quads in the map's 3D space
// that move along a direction, turn, grow or shrink and fade with their remaining life. The
// menu keeps them in its particleList and, once per drawn frame, draws each into the open quad
// batch and then updates it, removing it when Update reports the end.
#include <memory>

class menuparticle {
public:
    float x = 0, y = 0, z = 0;  // z is the negated depth of the raw drawing pass
    float angle = 0;            // direction of travel, degrees; also turns the quad
    float radius = 0;           // step length of the current update
    float speed = 0;
    float growmod = 0;
    float angmod = 0;
    float texoffsetx = 0, texoffsety = 0;  // the atlas cell's top-left corner
    float life = 0;
    float size = 0;  // centre to corner
    float Alpha = 0;
    float texwidth = 0.2f, texheight = 0.2f;
    float spinspeed = 0;
    float rot = 0;
    float r = 0, g = 0, b = 0;
    int constantalpha = 0;  // 1: drawn at 0.9 for its whole life
    float rotmod = 0;       // the turn used while spinspeed is 0
    float rodmodaccum = 0;

    virtual ~menuparticle() = default;
    static std::shared_ptr<menuparticle> Create(float x, float y, float z, float angle, float spinspeed, float size,
                                                float speed, float growmod, float life, float angmod, float texoffsetx,
                                                float texoffsety, float r, float g, float b);
    // One step; 1 when finished (to be removed), else 0.
    virtual int Update();
    // Sends the quad to the open batch; returns 0.
    virtual int draw();

protected:
    void set(float x, float y, float z, float angle, float spinspeed, float size, float speed, float growmod,
             float life, float angmod, float texoffsetx, float texoffsety, float r, float g, float b);
    // Steps 1 to 4 of Update: 1 when the particle has shrunk away.
    int grow();
    // Steps 5 to 8: moves, ages and fades; 1 at the end of life.
    int age();
    void emitQuad(float u, float v) const;
};

// A particle that also steps through the 15 frames of the atlas's explosion, one frame every
// second update; it lasts at most 30 updates.
class menuexplosion : public menuparticle {
public:
    int Frame = 0;
    int time = 0;

    static std::shared_ptr<menuexplosion> Create(float x, float y, float z, float angle, float spinspeed, float size,
                                                 float speed, float growmod, float life, float angmod,
                                                 float texoffsetx, float texoffsety, float r, float g, float b);
    int Update() override;
    int draw() override;
};
