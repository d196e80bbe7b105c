// STAND-IN: the enemy bullet's motion and look come with its issue.
#include "enemies/enemybullet.h"

std::shared_ptr<enemybullet> enemybullet::Create(float x, float y, const std::string&, float speed, float angle,
                                                 float radius) {
    auto b = std::make_shared<enemybullet>();
    b->x = x;
    b->y = y;
    b->oldx = x;
    b->oldy = y;
    b->speed = speed;
    b->Angle = angle;
    b->radius = radius;
    b->isbullet = 1;
    return b;
}

int enemybullet::Update(player&, EnemyList&, float, RescuableList&) {
    life -= 1;
    return life < 0 ? 1 : 0;
}
