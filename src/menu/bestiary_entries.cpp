// The rows of the enemy gallery.
#include "menu/bestiary_entries.h"

#include "app/template_meshes.h"

namespace gallery {

const std::array<Entry, kEntries>& entries() {
    // Look values, in order: the mesh, the scale (x, y, z), the angles passed to RotateEntity
    // (pitch, yaw, roll), the texture, the additive flag and the tint. A null texture leaves the
    // model untextured, as in rows 28, 51, 57 and 85. A glow of 0 makes no sprite, while row 0's
    // 0.2 makes a 0.2 by 0.2 sprite coloured 255, 255, 0. Row 45 has no mesh variable and is shown
    // as a sphere. Row 23's test "5a&5a*" needs stage 5a both visited and with its challenge open,
    // while row 3's test is met by any one of its six stages.
    static const std::array<Entry, kEntries> rows = {{
        {{&newg1mesh, {0.2f, 0.15f, 0.2f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.2f, {255, 255, 0}, "1a"},  // 0
        {{&newg2mesh, {0.2f, 0.2f, 0.2f}, {0, 0, 0}, &metaltex, false, {}}, 0, {}, "1a"},  // 1
        {{&newgrunt3mesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.2f, {0, 255, 0}, "3a|9b*|11b"},  // 2
        {{&newgrunt4mesh, {0.2f, 0.2f, 0.2f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.2f, {0, 255, 0}, "3a|2b*|5a|8c|9b*|15a"},  // 3
        {{&newgrunt5mesh, {0.2f, 0.2f, 0.2f}, {0, 0, 270}, &metaltex, false, {}}, 0.2f, {255, 0, 0}, "3a|3c|9b*"},  // 4
        {{&newgrunt6mesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex, false, {}}, 0, {}, "2a|2b*|9b*"},  // 5
        {{&newgrunt7mesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex, false, {}}, 0, {}, "2b*|4c|9b*"},  // 6
        {{&newgrunt8mesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex, false, {}}, 0, {}, "2b|13c|9b*"},  // 7
        {{&newgrunt9mesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex, false, {}}, 0, {}, "2b*|9b*"},  // 8
        {{&newgrunt102mesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.3f, {255, 255, 255}, "2b*|4a"},  // 9
        {{&newgrunt12mesh, {0.2f, 0.2f, 0.2f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.3f, {255, 255, 0}, "3c|12b"},  // 10
        {{&newgrunt13mesh, {0.2f, 0.2f, 0.2f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "4b"},  // 11
        {{&mesh14cgrunt, {0.2f, 0.2f, 0.2f}, {0, 0, 270}, &metaltex2tex, false, {100, 200, 255}}, 0.2f, {255, 255, 0}, "11b|12c"},  // 12
        {{&asteroid1mesh, {0.25f, 0.25f, 0.25f}, {0, 0, 270}, &astex, false, {}}, 0, {}, "5a|11a|15b"},  // 13
        {{&asteroid1mesh, {0.1f, 0.1f, 0.1f}, {0, 0, 270}, &astex, false, {}}, 0, {}, "5a|11a|15b"},  // 14
        {{&newbug8amesh, {0.12f, 0.12f, 0.12f}, {0, 0, 0}, &metaltex, false, {}}, 0, {}, "6c"},  // 15
        {{&newfalcmesh, {0.15f, 0.15f, 0.15f}, {0, 0, 0}, &metaltex2tex, false, {}}, 0, {}, "6c"},  // 16
        {{&birdwingmesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.2f, {255, 255, 255}, "11c"},  // 17
        {{&mesh13cblob, {0.1f, 0.1f, 0.1f}, {0, 0, 270}, &metaltex, false, {}}, 0.3f, {255, 255, 0}, "13b"},  // 18
        {{&mesh12cspikey, {0.2f, 0.2f, 0.2f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "12b"},  // 19
        {{&newmirror2mesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "7c"},  // 20
        {{&mesh14cbomb, {0.125f, 0.125f, 0.125f}, {0, 0, 270}, &metaltex, false, {255, 100, 100}}, 0.3f, {255, 255, 0}, "12c"},  // 21
        {{&new13boxmesh, {0.2f, 0.2f, 0.2f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "13c"},  // 22
        {{&mesh15bspikey, {0.2f, 0.2f, 0.2f}, {0, 0, 270}, &metaltex, false, {255, 100, 100}}, 0, {}, "5a&5a*"},  // 23
        {{&asteroid1mesh, {0.1f, 0.1f, 0.1f}, {0, 0, 270}, &metaltex, false, {255, 100, 100}}, 0, {}, "6b"},  // 24
        {{&newdnamesh, {0.05f, 0.05f, 0.05f}, {0, 0, 180}, &metaltex2tex, false, {}}, 0, {}, "2c"},  // 25
        {{&mesh15bspikey, {0.17f, 0.17f, 0.17f}, {0, 0, 270}, &metaltex2tex, false, {100, 200, 100}}, 0, {}, "14a&14a*"},  // 26
        {{&newevillaunchermesh, {0.13f, 0.13f, 0.13f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "3c|9b*"},  // 27
        {{&rescuablemesh, {0.2f, 0.2f, 0.2f}, {0, 0, 270}, nullptr, false, {0, 255, 0}}, 0, {}, "3c|9b*"},  // 28
        {{&newelectrodemesh, {0.1f, 0.1f, 0.1f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "4c|9b*"},  // 29
        {{&newfirebugmesh, {0.1f, 0.1f, 0.1f}, {0, 0, 270}, &metaltex, false, {}}, 0, {}, "6b"},  // 30
        {{&newflamermesh, {0.12f, 0.12f, 0.12f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "6b"},  // 31
        {{&newfourwaymesh, {0.12f, 0.12f, 0.12f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.2f, {255, 255, 0}, "7c|9b*"},  // 32
        {{&menuflowermesh, {0.2f, 0.2f, 0.2f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "8a"},  // 33
        {{&caulimesh, {0.15f, 0.15f, 0.15f}, {0, 270, 270}, &metaltex2tex, false, {}}, 0, {}, "14b&14b*"},  // 34
        {{&new10cgunnermesh, {0.1f, 0.1f, 0.1f}, {0, 0, 270}, &metaltex, false, {}}, 0, {}, "10c"},  // 35
        {{&newinvader1mesh, {0.1f, 0.1f, 0.1f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "5b"},  // 36
        {{&newinvader2mesh, {0.1f, 0.1f, 0.1f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "5b"},  // 37
        {{&newinvader3mesh, {0.1f, 0.1f, 0.1f}, {0, 0, 0}, &metaltex2tex, false, {}}, 0, {}, "5b"},  // 38
        {{&new9ajetmesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "7a"},  // 39
        {{&new9ajetmesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {255, 0, 0}}, 0, {}, "7a"},  // 40
        {{&newlasercannonmesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "5a|5c"},  // 41
        {{&new12blasermesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "12a"},  // 42
        {{&mesh14alaser, {0.2f, 0.2f, 0.2f}, {0, 0, 0}, &metaltex2tex, true, {}}, 0.2f, {255, 255, 0}, "14a"},  // 43
        {{&new6cspinnermesh, {0.2f, 0.2f, 0.2f}, {0, 0, 0}, &metaltex2tex, false, {}}, 0, {}, "5c"},  // 44
        {{nullptr, {0.15f, 0.15f, 0.15f}, {0, 0, 0}, &metaltex, false, {}}, 0.3f, {255, 255, 255}, "6a"},  // 45
        {{&newladybugmesh, {0.12f, 0.12f, 0.12f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "8a"},  // 46
        {{&new8clasergitmesh, {0.18f, 0.18f, 0.18f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "9a"},  // 47
        {{&newswooperwingmesh, {0.05f, 0.05f, 0.05f}, {0, 0, 420}, &metaltex2tex, false, {}}, 0.1f, {255, 255, 255}, "5b"},  // 48
        {{&newminigunnermesh, {0.22f, 0.22f, 0.22f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "2a|9b*"},  // 49
        {{&mouse2mesh, {0.22f, 0.22f, 0.22f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "3b"},  // 50
        {{&minemesh, {0.22f, 0.22f, 0.22f}, {0, 0, 270}, nullptr, false, {}}, 0, {}, "9b*"},  // 51
        {{&newnorita8cmesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "9a"},  // 52
        {{&newgeneratormesh, {0.2f, 0.2f, 0.2f}, {90, 20, 270}, &metaltex2tex, false, {}}, 0, {}, "9b"},  // 53
        {{&neworbitermesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.3f, {0, 255, 0}, "10a"},  // 54
        {{&newpaddleswitch2mesh, {0.15f, 0.15f, 0.15f}, {0, 60, 270}, &metaltex2tex, false, {}}, 0, {}, "5c"},  // 55
        {{&vortexmesh, {0.05f, 0.05f, 0.05f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.1f, {255, 255, 0}, "5b*|6b*"},  // 56
        {{&pulsermesh, {0.15f, 0.15f, 0.15f}, {0, 0, 0}, nullptr, false, {}}, 0, {}, "7a"},  // 57
        {{&newringshotmesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "4b|9b*|4a"},  // 58
        {{&newspinmesh, {0.125f, 0.125f, 0.125f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "3c|5c|9b*"},  // 59
        {{&snakeheadmesh, {0.125f, 0.125f, 0.125f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "6a"},  // 60
        {{&snake2mesh, {0.125f, 0.125f, 0.125f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.2f, {255, 255, 0}, "6a|11c"},  // 61
        {{&newspikermesh, {0.125f, 0.125f, 0.125f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.2f, {255, 255, 0}, "4b*|5b|7c"},  // 62
        {{&mesh13bspikey, {0.125f, 0.125f, 0.125f}, {0, 0, 90}, &metaltex2tex, false, {255, 0, 0}}, 0.2f, {255, 255, 255}, "13a"},  // 63
        {{&newspinnermesh, {0.125f, 0.125f, 0.125f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.2f, {255, 255, 0}, "2b"},  // 64
        {{&mesh14aspinner, {0.125f, 0.125f, 0.125f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.3f, {0, 255, 0}, "14a"},  // 65
        {{&newatommesh, {0.125f, 0.125f, 0.125f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "2c"},  // 66
        {{&mesh12btanker, {0.125f, 0.125f, 0.125f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.2f, {255, 255, 0}, "12a"},  // 67
        {{&newfly2mesh, {0.07f, 0.07f, 0.07f}, {0, 0, 180}, &metaltex2tex, false, {}}, 0.12f, {0, 255, 0}, "5b"},  // 68
        {{&newspreadermesh, {0.1f, 0.1f, 0.1f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "2c|5a"},  // 69
        {{&newswooperwingmesh, {0.1f, 0.1f, 0.1f}, {0, 0, 420}, &metaltex2tex, false, {}}, 0.2f, {255, 255, 255}, "5b"},  // 70
        {{&newsquaredroppermesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "7a"},  // 71
        {{&mesh8bsun, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {255, 255, 0}}, 0.3f, {255, 255, 0}, "7b"},  // 72
        {{&mesh8bstar, {0.1f, 0.1f, 0.1f}, {0, 0, 270}, &metaltex2tex, true, {}}, 0.2f, {0, 255, 0}, "7b"},  // 73
        {{&new9cshipmesh, {0.12f, 0.12f, 0.12f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "8b"},  // 74
        {{&new9cspinnermesh, {0.12f, 0.12f, 0.12f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "8b"},  // 75
        {{&mesh12aspikey, {0.07f, 0.07f, 0.07f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.2f, {255, 255, 255}, "9c"},  // 76
        {{&new12aspikesmiddlemesh, {0.2f, 0.2f, 0.2f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "8c"},  // 77
        {{&new8cshipmesh, {0.12f, 0.12f, 0.12f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "9a"},  // 78
        {{&mesh14bspincenter, {0.12f, 0.12f, 0.12f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "14b"},  // 79
        {{&mesh14bship, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0.2f, {255, 255, 255}, "14b"},  // 80
        {{&new8bthingmesh, {0.1f, 0.1f, 0.1f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "7b"},  // 81
        {{&newminigunnermesh, {0.25f, 0.25f, 0.25f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "2b"},  // 82
        {{&newtankerwingsmesh, {0.1f, 0.1f, 0.1f}, {0, 0, 240}, &metaltex2tex, false, {}}, 0.3f, {255, 255, 255}, "11b|13a"},  // 83
        {{&newthreewaymesh, {0.1f, 0.1f, 0.1f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "9b*|12b*"},  // 84
        {{&tripleringmesh, {0.15f, 0.15f, 0.15f}, {0, 0, 270}, nullptr, false, {}}, 0, {}, "9b*"},  // 85
        {{&newufomesh, {0.1f, 0.1f, 0.1f}, {0, 0, 0}, &metaltex2tex, false, {}}, 0, {}, "5b"},  // 86
        {{&mesh15bspikey, {0.2f, 0.2f, 0.2f}, {0, 0, 0}, &metaltex2tex, false, {0, 255, 0}}, 0, {}, "15b|11a"},  // 87
        {{&watercarriermesh, {0.15f, 0.15f, 0.15f}, {90, 0, 0}, &metaltex2tex, false, {}}, 0.2f, {255, 255, 255}, "8a*"},  // 88
        {{&new10cwotsitmesh, {0.2f, 0.2f, 0.2f}, {0, 0, 0}, &metaltex, false, {}}, 0.4f, {0, 255, 0}, "15b"},  // 89
        {{&mesh13cwing, {0.1f, 0.1f, 0.1f}, {0, 0, 420}, &metaltex2tex, false, {}}, 0.3f, {255, 255, 255}, "13b|14c"},  // 90
        {{&menuplayerredmesh, {0.1f, 0.1f, 0.1f}, {0, 0, 0}, &metaltex2tex, false, {}}, 0, {}, "15a*"},  // 91
        {{&bigheartmesh, {0.3f, 0.3f, 0.3f}, {0, 0, 0}, &metaltex2tex, false, {50, 50, 50}}, 0, {}, "10a|10b|10c"},  // 92
        {{&bigheartmesh, {0.44f, 0.44f, 0.44f}, {0, 0, 0}, &metaltex2tex, false, {255, 33, 221}}, 0, {}, "15a"},  // 93
        {{&dragonmesh, {0.4f, 0.4f, 0.4f}, {0, 0, 270}, &metaltex2tex, false, {}}, 0, {}, "15c"},  // 94
        {{&menuboss6amesh, {0.4f, 0.4f, 0.4f}, {0, 0, 90}, &metaltex, false, {}}, 0, {}, "5a"},  // 95
        {{&newbigbossmesh, {0.1f, 0.1f, 0.1f}, {0, 0, 270}, &metaltex, false, {}}, 0.4f, {0, 255, 0}, "5b"},  // 96
        {{&menuboss6cmesh, {0.2f, 0.2f, 0.2f}, {0, 0, 180}, &metaltex, false, {}}, 0, {}, "5c"},  // 97
        {{&boss15bmesh, {0.2f, 0.2f, 0.2f}, {0, 180, 270}, &metaltex, false, {}}, 0, {}, "15b"},  // 98
        {{&menuboss15cmesh, {0.5f, 0.5f, 0.5f}, {0, 0, 270}, &brushedtex, false, {}}, 0, {}, "15c"},  // 99
    }};
    // The table is built on the first call, and the same array is returned on every later call.
    return rows;
}

// Returns the extra model drawn in the same cell as entry k, found by a linear search over the
// parts, or null if entry k has none. The pointer is to a static record, so it stays valid for the
// whole run.
const Look* secondPart(int k) {
    struct Second {
        int entry;
        Look look;
    };
    // Entries 48, 70 and 90 mirror their wing: the main row uses roll 420, which turns as 60
    // would, and the part uses a negative x scale with roll 300, that is -60. Part 88 has no mesh
    // variable, so makeLook gives it a sphere with no texture, additive blending, its tint, and
    // alpha 0.4 with shininess 1.
    static const Second parts[] = {
        {17, {&birdwingmesh, {0.15f, 0.15f, 0.15f}, {0, 0, 90}, &metaltex2tex}},
        {48, {&newswooperwingmesh, {-0.05f, 0.05f, 0.05f}, {0, 0, 300}, &metaltex2tex}},
        {70, {&newswooperwingmesh, {-0.1f, 0.1f, 0.1f}, {0, 0, 300}, &metaltex2tex}},
        {77, {&mesh12aspikering, {0.2f, 0.2f, 0.2f}, {0, 0, 270}, &metaltex2tex}},
        {79, {&mesh14bspinblades, {0.12f, 0.12f, 0.12f}, {0, 0, 270}, &metaltex}},
        {83, {&newtankerwingsmesh, {0.1f, 0.1f, 0.1f}, {0, 0, 330}, &metaltex2tex}},
        // A glass dome over the water carrier.
        {88, {nullptr, {0.15f, 0.15f, 0.15f}, {0, 0, 0}, nullptr, true, {144, 172, 232}, 0.4f}},
        {90, {&mesh13cwing, {-0.1f, 0.1f, 0.1f}, {0, 0, 300}, &metaltex2tex}},
    };
    // The entry numbers in parts are all distinct, so at most one part matches.
    for (const Second& s : parts)
        if (s.entry == k) return &s.look;
    return nullptr;
}

}  // namespace gallery
