#include "menu/star_tile.h"

#include "app/game_textures.h"
#include "engine3d/commands.h"

TMesh* makeStarTile(TSurface*& surf) {
    TMesh* mesh = CreateMesh();
    surf = CreateSurface(mesh, starsbrush);
    AddVertex(surf, -1, -1, 0, 0, 1);
    AddVertex(surf, -1, 1, 0, 0, 0);
    AddVertex(surf, 1, -1, 0, 1, 1);
    AddVertex(surf, 1, 1, 0, 1, 0);
    AddTriangle(surf, 0, 1, 2);
    AddTriangle(surf, 1, 3, 2);
    return mesh;
}
