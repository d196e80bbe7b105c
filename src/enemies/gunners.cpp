#include "enemies/gunners.h"

// STAND-IN: the gunner family's bodies are not built yet.

std::shared_ptr<minigunner> minigunner::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<minigunner>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int minigunner::Update(player&, EnemyList&, float, RescuableList&) { return 0; }

std::shared_ptr<tank> tank::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<tank>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int tank::Update(player&, EnemyList&, float, RescuableList&) { return 0; }

std::shared_ptr<threeway> threeway::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<threeway>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int threeway::Update(player&, EnemyList&, float, RescuableList&) { return 0; }

std::shared_ptr<triplering> triplering::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<triplering>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int triplering::Update(player&, EnemyList&, float, RescuableList&) { return 0; }

std::shared_ptr<ringshot> ringshot::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<ringshot>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int ringshot::Update(player&, EnemyList&, float, RescuableList&) { return 0; }

std::shared_ptr<spinner> spinner::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<spinner>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int spinner::Update(player&, EnemyList&, float, RescuableList&) { return 0; }

std::shared_ptr<evillauncher> evillauncher::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<evillauncher>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int evillauncher::Update(player&, EnemyList&, float, RescuableList&) { return 0; }

std::shared_ptr<fourway> fourway::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<fourway>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int fourway::Update(player&, EnemyList&, float, RescuableList&) { return 0; }
