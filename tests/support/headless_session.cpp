#include "headless_session.h"

#include <gtest/gtest.h>

#include "app/degree_trig.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "app/template_meshes.h"
#include "enemies/enemybase.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/session_globals.h"
#include "session/shots/bullet.h"
#include "stages/stage_params.h"
#include "stages/stage_table.h"

namespace testsupport {

HeadlessSession::HeadlessSession(int level, int sublevel, int practicemode, std::uint64_t seed)
    : HeadlessSession(level, sublevel, practicemode, seed, nullptr) {}

std::unique_ptr<HeadlessSession> HeadlessSession::withRealStages(int level, int sublevel, const std::string& res,
                                                                 std::uint64_t seed, int practicemode,
                                                                 int expertmode) {
    return std::unique_ptr<HeadlessSession>(
        new HeadlessSession(level, sublevel, practicemode, seed, &res, expertmode));
}

HeadlessSession::HeadlessSession(int level, int sublevel, int practicemode, std::uint64_t seed,
                                 const std::string* realStagesRes, int expertmode)
    : templates_({// every arena wall, as the real stages load them below
                  &bordermeshes[0], &bordermeshes[1], &bordermeshes[2], &bordermeshes[3], &bordermeshes[4],
                  &bordermeshes[5], &bordermeshes[6], &bordermeshes[7], &bordermeshes[8], &bordermeshes[9],
                  &bordermeshes[10], &bordermeshes[11], &bordermeshes[12], &bordermeshes[13], &bordermeshes[14],
                  // the session's own models
                  &newtargetmesh, &newplayerbody2mesh, &newplayerspikes3mesh, &rescuablemesh, &ringbullet3mesh,
                  &newrocketmesh, &pulsewavemesh,
                  // what the stages and their enemies copy
                  &mesh1ajet, &pearbg3mesh, &asteroid1mesh, &newdnamesh, &vortexmesh, &carrotmesh, &caulimesh,
                  &onionmesh, &mayomesh, &coleslawmesh, &newspikermesh, &newmirror2mesh, &border12basemesh,
                  &cheesemesh, &mouse2mesh, &newgrunt10mesh, &bordermesh, &pillbgmesh, &discoedgemesh,
                  &discocentermesh,
                  // stage 5c: the drum, the boss machine, the corner cannons, the backdrop grunts
                  &crushermesh, &newboss6cbasemesh, &newboss6cbase2mesh, &newboss6cshaftmesh, &newboss6cheadmesh,
                  &new6ccornercannonmesh, &newg1mesh,
                  // stage 5c's enemies: spinners, paddles, lane spinners, laser cannons, timed spinners
                  &mesh14aspinner, &newpaddleswitch2mesh, &new6cspinnermesh, &newlasercannonmesh, &newspinmesh,
                  // stage 5b's enemies
                  &newswooperheadmesh, &newswooperwingmesh, &newinvader1mesh, &newinvader2mesh,
                  &newinvader3mesh, &newufomesh, &newbigbossmesh, &bosssphere, &zapmesh,
                  // level6b: the ring, its fireflies, the challenge's face, hearts and fruit
                  &orbiterbordmesh, &newfirebugmesh, &msdface2mesh, &msdeye2mesh, &msdliptopmesh,
                  &msdlipbottommesh, &bigheartmesh, &msdwatermelonmesh, &msdlollipopmesh, &msdapplemesh,
                  &msdbananamesh, &msdburgermesh, &msdcherriesmesh, &msdcrownmesh, &msdmushroommesh,
                  &msdpineapplemesh, &msdumberellamesh,
                  // the snakes of 6a and the crawlers' segments
                  &snakeheadmesh, &snake2mesh, &mesh14bship, &newwoodlouseheadmesh,
                  &newwoodlousebodymesh, &newwoodlousetailmesh,
                  // stage 6c: its column's fuse heads, falcons, insects and pigs
                  &newfusemesh, &newfalcmesh, &newbug8amesh, &pigmesh,
                  // stage 7a's jets, droppers, pulsers and backdrop cubes
                  &new9ajetmesh, &newsquaredroppermesh, &pulsermesh, &newdropcubemesh, &newborder9amesh,
                  // stage 7b: the star border, orb rings, cannons, stars and craft
                  &starbordermesh, &ringbulletmesh, &mesh8bstar, &new8bthingmesh,
                  // stage 8c: the border, the floor, the wheel, its hat and its mines
                  &newborder11bmesh, &mesh11bbase, &new12aspikesmiddlemesh, &mesh12aspikering, &bowlerhatmesh,
                  &mesh11bmine,
                  // stage 9b: the border, the floor, generators, shurikens, mines, the orbiters and bosses
                  &border9bmesh, &b9bbasemesh, &newgeneratormesh, &newshuriken2mesh, &minemesh, &mesh49boss2,
                  // stages 8b and 9a: batteries, the eye, emitters, arm pieces and cogs; the 13a box
                  &newbatterymesh, &new9claser2mesh, &mesh15bspikey, &armdecoratormesh, &newspikebordergearmesh,
                  &new13boxmesh,
                  // level 10: the core, its crawlers, the spikes, the suns and the ring enemies
                  &border112mesh, &border113mesh, &newcrawler2mesh, &mesh10bspikes, &mesh8bsun,
                  &neworbitermesh, &mesh10blaser, &mesh14cbomb,
                  // stages 8a and 9c: the garden bed, the flower, its insects and carriers, the hub, the spinners
                  &border7amesh, &mesh7abg, &newflowerheadmesh, &newflowerrootsmesh, &newflowerstalkmesh, &petalmesh,
                  &newladybugmesh, &watercarriermesh, &mesh12acenter, &mesh12aspikey,
                  // levels 11b, 12b, 12c: their borders, floors, backdrop rocks, cages, gunners and bombs
                  &newborder12cmesh, &mesh12cbase, &mesh12cspikey,
                  &newborder11amesh, &mesh13cblob, &newthreewaymesh,
                  // 11a, 11c, 12a: the hub, the backdrop tankers, birds, splitters, lasers, grunts
                  &mesh14bcenter, &mesh12btanker, &birdwingmesh, &mesh13cwing, &newatommesh,
                  &newfly2mesh, &newflypodmesh, &new12blasermesh, &newgrunt13mesh, &newg2mesh, &grunt1mesh,
                  // 15c: the cannon, the dragons, the crown plates of the winged core and the cave boss
                  &mesh15ccannon, &dragonmesh, &mesh15cboss1, &mesh15cboss2, &mesh15cboss3, &mesh15cboss4,
                  &mesh15cboss5, &mesh15cboss6, &mesh15cboss7,
                  // 14a, 14b: the arms, the backdrop grunts, the turrets and the bladed spinners
                  &mesh14barm, &newgrunt4mesh, &mesh14alaser, &mesh14bspincenter, &mesh14bspinblades,
                  // level 13: the bow-tie, the cross, their floors, spiked spinners, tanker wings, grunts
                  &bord13amesh, &mesh13aback, &mesh13bspikey, &newborder13cmesh, &mesh13cback, &newtankerwingsmesh,
                  &newgrunt8mesh}) {
    resetSessionGlobals();
    resetStageParams();
    platform::seedRnd(seed);
    if (realStagesRes != nullptr) {
        resFolder = *realStagesRes;
        for (int wall = 0; wall < kBorderMeshCount; ++wall) {
            TMesh*& slot = bordermeshes[static_cast<std::size_t>(wall)];
            FreeEntity(slot);
            slot = loadGameMesh(borderMeshFile(wall));
            HideEntity(slot);
        }
    } else {
        // A test stage wherever the table has a stage: rows 0..14, and the tutorial's cell.
        overrideStageCells([](int row, int column) -> std::shared_ptr<borderbase> {
            if (row > 15 || (row == 15 && column != 0)) return nullptr;
            return std::make_shared<TestStage>();
        });
    }
    runner_ = std::make_unique<SessionRunner>(level, sublevel, practicemode, expertmode);
}

HeadlessSession::~HeadlessSession() {
    runner_.reset();
    overrideStageCells({});
}

TestStage& HeadlessSession::stage() { return static_cast<TestStage&>(*game().currentStage()); }

bool HeadlessSession::tick(int n) {
    bool running = true;
    for (int i = 0; i < n && running; ++i) running = runner_->step();
    return running;
}

void HeadlessSession::dropSpawnMarkers() {
    for (auto& marker : game().spawnpointlist) {
        marker->Free();
        game().spawnpointlist.remove(marker);
    }
}

void HeadlessSession::tickUntilWave() {
    for (int i = 0; i < 2000 && game().gametimer < 1; ++i) runner_->step();
}

void HeadlessSession::putInLineOfFire(const std::shared_ptr<enemybase>& e) {
    mousetype = 1;
    const int before = game().totalBullets;
    for (int i = 0; i < 6 && game().totalBullets == before; ++i) tick();
    mousetype = 0;
    ASSERT_GT(game().totalBullets, before) << "the ship fired no volley";
    const bullet& shot = *game().bulletlist.at(0);
    e->x = shot.x + 60 * cosDeg(shot.Angle);
    e->y = shot.y + 60 * sinDeg(shot.Angle);
    game().enemylist.addLast(e);
}

bool HeadlessSession::tickUntilGone(const std::shared_ptr<enemybase>& e, int n) {
    for (int i = 0; i < n && game().enemylist.contains(e); ++i) tick();
    return !game().enemylist.contains(e);
}

}  // namespace testsupport
