/*
 * Declares every template mesh global through two X-macro lists, each entry pairing a global with
 * a file under res/. The source expands the same lists once to define the pointers, once to load
 * and hide them and once to set them back to null. Every expansion follows list order, models
 * first and borders second, and that is also the order the files are read in. Beside the lists sit
 * the sphere template and the bordermeshes table, which is filled from a separate file array and
 * not from either list. The counts are constants kept next to the lists, written out and not
 * derived from them.
 */
#pragma once
// The template meshes: every model the game shows is a copy of one of these, made once during
// resource loading from the "res" folder and hidden at once so that only copies are drawn.
// Copies are made with CopyMesh, which gives each its own surfaces: a copy that is flipped,
// turned (a stage's floor, the map's start marker) or given a blend mode leaves its template as
// it was loaded, and draws with its own blending beside other copies.
// Each global is named after its file: the base name without underscores followed by "mesh",
// or "mesh" followed by the base name when that begins with a digit (mesh7abg holds
// "models/7abgmesh.b3d"). A model that is missing or cannot be read is logged and loads as a
// cube, so no template is ever empty.
#include <array>

#include "engine3d/mesh.h"

// X(global, file under res/), in loading order.
#define BLORPTIDE_TEMPLATE_MODELS(X) \
    X(menuboss6amesh, "models/menuboss6a.b3d") \
    X(profileiconmesh, "models/profileicon.b3d") \
    X(digestivemesh, "models/digestive.b3d") \
    X(richteamesh, "models/richtea.b3d") \
    X(chocchipmesh, "models/chocchip.b3d") \
    X(custardcreammesh, "models/custardcream.b3d") \
    X(pinkwafermesh, "models/pinkwafer.b3d") \
    X(jamringmesh, "models/jamring.b3d") \
    X(experticonmesh, "models/experticon.b3d") \
    X(silvermedalmesh, "models/silvermedal.b3d") \
    X(medalmesh, "models/medal.b3d") \
    X(menuboss6cmesh, "models/menuboss6c.b3d") \
    X(menuboss15cmesh, "models/menuboss15c.b3d") \
    X(menucursormesh, "models/menucursor.b3d") \
    X(enemiesmenumesh, "models/enemiesmenu.b3d") \
    X(startheremesh, "models/starthere.b3d") \
    X(howtologomesh, "models/howtologo.b3d") \
    X(bowlerhatmesh, "models/bowlerhat.b3d") \
    X(msdwatermelonmesh, "models/msdwatermelon.b3d") \
    X(msdlollipopmesh, "models/msdlollipop.b3d") \
    X(msdcherriesmesh, "models/msdcherries.b3d") \
    X(msdburgermesh, "models/msdburger.b3d") \
    X(msdapplemesh, "models/msdapple.b3d") \
    X(msdmushroommesh, "models/msdmushroom.b3d") \
    X(msdbananamesh, "models/msdbanana.b3d") \
    X(msdumberellamesh, "models/msdumberella.b3d") \
    X(msdcrownmesh, "models/msdcrown.b3d") \
    X(msdpineapplemesh, "models/msdpineapple.b3d") \
    X(watercarriermesh, "models/watercarrier.b3d") \
    X(msdface2mesh, "models/msdface2.b3d") \
    X(msdeye2mesh, "models/msdeye2.b3d") \
    X(msdliptopmesh, "models/msdliptop.b3d") \
    X(msdlipbottommesh, "models/msdlipbottom.b3d") \
    X(discocentermesh, "models/discocenter.b3d") \
    X(discoedgemesh, "models/discoedge.b3d") \
    X(coleslawmesh, "models/coleslaw.b3d") \
    X(mayomesh, "models/mayo.b3d") \
    X(cheesemesh, "models/cheese.b3d") \
    X(pigmesh, "models/pig.b3d") \
    X(broccollimesh, "models/broccolli.b3d") \
    X(carrotmesh, "models/carrot.b3d") \
    X(caulimesh, "models/cauli.b3d") \
    X(onionmesh, "models/onion.b3d") \
    X(tomatomesh, "models/tomato.b3d") \
    X(creditsmesh, "models/credits.b3d") \
    X(scoresicon2mesh, "models/scoresicon2.b3d") \
    X(trophyiconmesh, "models/trophyicon.b3d") \
    X(exitmeshmesh, "models/exitmesh.b3d") \
    X(controlsmesh, "models/controls.b3d") \
    X(speakermesh, "models/speaker.b3d") \
    X(monitormesh, "models/monitor.b3d") \
    X(questionmesh, "models/question.b3d") \
    X(mesh15cboss1, "models/15cboss1.b3d") \
    X(mesh15cboss2, "models/15cboss2.b3d") \
    X(mesh15cboss3, "models/15cboss3.b3d") \
    X(mesh15cboss4, "models/15cboss4.b3d") \
    X(mesh15cboss5, "models/15cboss5.b3d") \
    X(mesh15cboss6, "models/15cboss6.b3d") \
    X(mesh15cboss7, "models/15cboss7.b3d") \
    X(dragonmesh, "models/dragon.b3d") \
    X(mesh15ccannon, "models/15ccannon.b3d") \
    X(boss15bmesh, "models/boss15b.b3d") \
    X(vortexmesh, "models/vortex.b3d") \
    X(mesh15bspikey, "models/15bspikey.b3d") \
    X(mesh15alasers, "models/15alasers.b3d") \
    X(mesh1ajet, "models/1ajet.b3d") \
    X(mesh14cbomb, "models/14cbomb.b3d") \
    X(mesh14cgrunt, "models/14cgrunt.b3d") \
    X(mesh14bship, "models/14bship.b3d") \
    X(mesh14bspincenter, "models/14bspincenter.b3d") \
    X(mesh14bspinblades, "models/14bspinblades.b3d") \
    X(mesh14bcenter, "models/14bcenter.b3d") \
    X(mesh14barm, "models/14barm.b3d") \
    X(mesh14alaser, "models/14alaser.b3d") \
    X(mesh14aspinner, "models/14aspinner.b3d") \
    X(mesh13cwing, "models/13cwing.b3d") \
    X(mesh13cblob, "models/13cblob.b3d") \
    X(mesh13bspikey, "models/13bspikey.b3d") \
    X(newtankerwingsmesh, "models/newtankerwings.b3d") \
    X(new13boxmesh, "models/new13box.b3d") \
    X(mesh12cspikey, "models/12cspikey.b3d") \
    X(new12blasermesh, "models/new12blaser.b3d") \
    X(mesh12aspikey, "models/12aspikey.b3d") \
    X(mesh12btanker, "models/12btanker.b3d") \
    X(mesh12acenter, "models/12acenter.b3d") \
    X(mesh11bmine, "models/11bmine.b3d") \
    X(mesh12aspikering, "models/12aspikering.b3d") \
    X(new12aspikesmiddlemesh, "models/new12aspikesmiddle.b3d") \
    X(mesh12cship, "models/12cship.b3d") \
    X(ship11amesh, "models/ship11a.b3d") \
    X(claw11amesh, "models/claw11a.b3d") \
    X(mesh3bthing, "models/3bthing.b3d") \
    X(lightningmesh2mesh, "models/lightningmesh2.b3d") \
    X(newtargetmesh, "models/newtarget.b3d") \
    X(mesh49boss2, "models/49boss2.b3d") \
    X(newbigbossmesh, "models/newbigboss.b3d") \
    X(bordermesh, "models/border.b3d") \
    X(newshuriken2mesh, "models/newshuriken2.b3d") \
    X(newrocketmesh, "models/newrocket.b3d") \
    X(grunt1mesh, "models/grunt1.b3d") \
    X(rescuablemesh, "models/rescuable.b3d") \
    X(newplayerbody2mesh, "models/newplayerbody2.b3d") \
    X(newplayerspikes3mesh, "models/newplayerspikes3.b3d") \
    X(menuplayermesh, "models/menuplayer.b3d") \
    X(newg1mesh, "models/newg1.b3d") \
    X(newg2mesh, "models/newg2.b3d") \
    X(newgrunt3mesh, "models/newgrunt3.b3d") \
    X(newgrunt4mesh, "models/newgrunt4.b3d") \
    X(newgrunt5mesh, "models/newgrunt5.b3d") \
    X(newgrunt6mesh, "models/newgrunt6.b3d") \
    X(newgrunt7mesh, "models/newgrunt7.b3d") \
    X(newgrunt8mesh, "models/newgrunt8.b3d") \
    X(newgrunt9mesh, "models/newgrunt9.b3d") \
    X(newgrunt102mesh, "models/newgrunt102.b3d") \
    X(grunt11mesh, "models/grunt11.b3d") \
    X(newgrunt12mesh, "models/newgrunt12.b3d") \
    X(newgrunt13mesh, "models/newgrunt13.b3d") \
    X(mesh13aback, "models/13aback.b3d") \
    X(newgrunt10mesh, "models/newgrunt10.b3d") \
    X(mesh10blaser, "models/10blaser.b3d") \
    X(mesh10bspikes, "models/10bspikes.b3d") \
    X(harvestermesh, "models/harvester.b3d") \
    X(crawlermesh, "models/crawler.b3d") \
    X(newelectrodemesh, "models/newelectrode.b3d") \
    X(newevillaunchermesh, "models/newevillauncher.b3d") \
    X(newgeneratormesh, "models/newgenerator.b3d") \
    X(minemesh, "models/mine.b3d") \
    X(newminigunnermesh, "models/newminigunner.b3d") \
    X(neworbitermesh, "models/neworbiter.b3d") \
    X(newringshotmesh, "models/newringshot.b3d") \
    X(newspinmesh, "models/newspin.b3d") \
    X(newspreadermesh, "models/newspreader.b3d") \
    X(newthreewaymesh, "models/newthreeway.b3d") \
    X(triplecrawlermesh, "models/triplecrawler.b3d") \
    X(tripleringmesh, "models/triplering.b3d") \
    X(zapmesh, "models/zap.b3d") \
    X(ringbullet3mesh, "models/ringbullet3.b3d") \
    X(ringbulletmesh, "models/ringbullet.b3d") \
    X(newspinnermesh, "models/newspinner.b3d") \
    X(bigheartmesh, "models/bigheart.b3d") \
    X(mesh8bsun, "models/8bsun.b3d") \
    X(new8bthingmesh, "models/new8bthing.b3d") \
    X(new8cshipmesh, "models/new8cship.b3d") \
    X(new8clasergitmesh, "models/new8clasergit.b3d") \
    X(newnorita8cmesh, "models/newnorita8c.b3d") \
    X(new9ajetmesh, "models/new9ajet.b3d") \
    X(new9cshipmesh, "models/new9cship.b3d") \
    X(new9cspinnermesh, "models/new9cspinner.b3d") \
    X(mesh8bstar, "models/8bstar.b3d") \
    X(newhollowshipmesh, "models/newhollowship.b3d") \
    X(newswooper7bmesh, "models/newswooper7b.b3d") \
    X(newmoonrocketmesh, "models/newmoonrocket.b3d") \
    X(newcrawler2mesh, "models/newcrawler2.b3d") \
    X(birdwingmesh, "models/birdwing.b3d") \
    X(pillbgmesh, "models/pillbg.b3d") \
    X(pearbg3mesh, "models/pearbg3.b3d") \
    X(longbgmesh, "models/longbg.b3d") \
    X(snakeheadmesh, "models/snakehead.b3d") \
    X(newbug8amesh, "models/newbug8a.b3d") \
    X(new8aspikeymesh, "models/new8aspikey.b3d") \
    X(newfalcmesh, "models/newfalc.b3d") \
    X(snake2mesh, "models/snake2.b3d") \
    X(border12basemesh, "models/border12base.b3d") \
    X(mesh11bbase, "models/11bbase.b3d") \
    X(mesh7abg, "models/7abgmesh.b3d") \
    X(new9claser2mesh, "models/new9claser2.b3d") \
    X(newbatterymesh, "models/newbattery.b3d") \
    X(newflowerstalkmesh, "models/newflowerstalk.b3d") \
    X(new6ccornercannonmesh, "models/new6ccornercannon.b3d") \
    X(newfourwaymesh, "models/newfourway.b3d") \
    X(mouse2mesh, "models/mouse2.b3d") \
    X(newatommesh, "models/newatom.b3d") \
    X(newpaddleswitch2mesh, "models/newpaddleswitch2.b3d") \
    X(newboss6cbasemesh, "models/newboss6cbase.b3d") \
    X(newboss6cbase2mesh, "models/newboss6cbase2.b3d") \
    X(newboss6cshaftmesh, "models/newboss6cshaft.b3d") \
    X(newboss6cheadmesh, "models/newboss6chead.b3d") \
    X(new6cspinnermesh, "models/new6cspinner.b3d") \
    X(newdnamesh, "models/newdna.b3d") \
    X(asteroid1mesh, "models/asteroid1.b3d") \
    X(newlasercannonmesh, "models/newlasercannon.b3d") \
    X(newflamermesh, "models/newflamer.b3d") \
    X(newfusemesh, "models/newfuse.b3d") \
    X(newfirebugmesh, "models/newfirebug.b3d") \
    X(newmirror2mesh, "models/newmirror2.b3d") \
    X(newspikermesh, "models/newspiker.b3d") \
    X(pulsewavemesh, "models/pulsewave.b3d") \
    X(menuflowermesh, "models/menuflower.b3d") \
    X(menuplayerredmesh, "models/menuplayerred.b3d") \
    X(pulsermesh, "models/pulser.b3d") \
    X(newdropcubemesh, "models/newdropcube.b3d") \
    X(newsquaredroppermesh, "models/newsquaredropper.b3d") \
    X(newflowerrootsmesh, "models/newflowerroots.b3d") \
    X(newflowerheadmesh, "models/newflowerhead.b3d") \
    X(petalmesh, "models/petal.b3d") \
    X(newladybugmesh, "models/newladybug.b3d") \
    X(crushermesh, "models/crusher.b3d") \
    X(newwoodlouseheadmesh, "models/newwoodlousehead.b3d") \
    X(newwoodlousetailmesh, "models/newwoodlousetail.b3d") \
    X(newwoodlousebodymesh, "models/newwoodlousebody.b3d") \
    X(boss6aspikesmesh, "models/boss6aspikes.b3d") \
    X(boss6abodymesh, "models/boss6abody.b3d") \
    X(boss6acannonmesh, "models/boss6acannon.b3d") \
    X(boss6atopmesh, "models/boss6atop.b3d") \
    X(newswooperheadmesh, "models/newswooperhead.b3d") \
    X(newswooperwingmesh, "models/newswooperwing.b3d") \
    X(newinvader1mesh, "models/newinvader1.b3d") \
    X(newinvader2mesh, "models/newinvader2.b3d") \
    X(newinvader3mesh, "models/newinvader3.b3d") \
    X(newufomesh, "models/newufo.b3d") \
    X(new10cwotsitmesh, "models/new10cwotsit.b3d") \
    X(new10cgunnermesh, "models/new10cgunner.b3d") \
    X(newfly2mesh, "models/newfly2.b3d") \
    X(newflypodmesh, "models/newflypod.b3d")

// Border pieces read from borders/. Every expansion places this list after the models list, so
// these files load after all 214 models. None of these files is among the fifteen that fill
// bordermeshes, and even a repeated file would give a separate mesh, since each entry and each
// table element is its own loadGameMesh call. An entry added here becomes a global that is loaded,
// hidden and cleared with no other change; only kTemplateBorderCount has to be raised by hand.
#define BLORPTIDE_TEMPLATE_BORDERS(X) \
    X(armdecoratormesh, "borders/armdecorator.b3d") \
    X(newborder12cmesh, "borders/newborder12c.b3d") \
    X(mesh12cbase, "borders/12cbase.b3d") \
    X(bord13amesh, "borders/bord13a.b3d") \
    X(border112mesh, "borders/border11_2.b3d") \
    X(border113mesh, "borders/border11_3.b3d") \
    X(mesh13cback, "borders/13cback.b3d") \
    X(newborder11amesh, "borders/newborder11a.b3d") \
    X(newborder11bmesh, "borders/newborder11b.b3d") \
    X(newborder13cmesh, "borders/newborder13c.b3d") \
    X(newborder9amesh, "borders/newborder9a.b3d") \
    X(border9bmesh, "borders/border9b.b3d") \
    X(border7amesh, "borders/border7a.b3d") \
    X(b9bbasemesh, "borders/b9bbase.b3d") \
    X(newspikeborder2mesh, "borders/newspikeborder2.b3d") \
    X(newspikebordergearmesh, "borders/newspikebordergear.b3d") \
    X(starbordermesh, "borders/starborder.b3d") \
    X(orbiterbordmesh, "borders/orbiterbord.b3d")

// The helper macro is used only for the two expansions below and is undefined straight after, so
// the source can reuse the same pattern with its own helper names. Here each entry becomes an
// extern declaration, matched one for one by the null-initialised definitions the source makes
// from the same lists, so no name can be declared without also being defined.
#define BLORPTIDE_DECLARE_TEMPLATE(name, file) extern TMesh* name;
// The models list is expanded first, then the borders list, giving 232 declarations, all visible
// to any file that includes this header. A name used in both lists would be declared twice, which
// the language allows, but defined twice in the source, which it does not.
BLORPTIDE_TEMPLATE_MODELS(BLORPTIDE_DECLARE_TEMPLATE)
BLORPTIDE_TEMPLATE_BORDERS(BLORPTIDE_DECLARE_TEMPLATE)
#undef BLORPTIDE_DECLARE_TEMPLATE

inline constexpr int kTemplateModelCount = 214;
// Both counts are literal numbers, not computed from the lists: 214 and 18 are the numbers of
// entries the lists hold now. Adding or removing an entry means changing the matching count by
// hand, and nothing here checks that they agree. Their sum, 232, is the number of globals the
// lists declare; neither count includes bosssphere or the bordermeshes table.
inline constexpr int kTemplateBorderCount = 18;

// A sphere of 16 segments, hidden.
extern TMesh* bosssphere;

// The arena walls: elements 0 to 14 are loaded (each its own load, also where files repeat)
// and hidden; 15 to 49 stay empty.
inline constexpr int kBorderMeshSlots = 50;
// kBorderMeshCount is both how many table elements loadBorderMeshes loads and hides and the length
// of the file array in the source, so a new border file needs the count and that array changed
// together. The count must stay at or below kBorderMeshSlots for the fill loops to stay inside the
// table. borderMeshFile checks against this count, so any index from 15 upward gives the empty
// text instead of reading past the array.
inline constexpr int kBorderMeshCount = 15;
// All fifty elements start null, and clearTemplateMeshGlobals sets all fifty back to null, not
// just the fifteen that are loaded. The file models/border.b3d is read three times, once for the
// template bordermesh and once each for elements 1 and 13, and each read makes its own mesh. The
// same holds for borders/border11_1.b3d at elements 2 and 9. Unlike the templates, these elements
// are all loaded before any of them is hidden.
extern std::array<TMesh*, kBorderMeshSlots> bordermeshes;

// The file of bordermeshes element i (0 to 14).
const char* borderMeshFile(int index);

// Loads a model from resFolder as a static mesh; a missing or unreadable file gives a cube.
TMesh* loadGameMesh(const char* file);

// Loads every template, makes bosssphere, and hides each.
void loadTemplateMeshes();
// Fills bordermeshes 0 to 14, then hides them in index order.
void loadBorderMeshes();

// Forgets every template and border mesh (tests; the entities belong to the world).
void clearTemplateMeshGlobals();
