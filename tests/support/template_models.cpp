/*
 * TemplateModels empties the world, then fills each given slot with a hidden cube. When destroyed,
 * it nulls the slots and empties the world again, which frees the cubes. ExtraTemplates only fills
 * and nulls the slots and leaves the world untouched.
 */
#include "template_models.h"

#include <utility>

#include "app/template_meshes.h"
#include "engine3d/collision_data.h"
#include "engine3d/commands.h"

namespace testsupport {

namespace {
void emptyWorld() {
    ClearWorld(1, 0, 0);
    // Entities, collision pairs and the per-type collision lists all go, so no rule from an
    // earlier test carries over.
    TCollisionPair::collision_pairs.clear();
    for (auto& list : collision_type_lists) list.reset();
}
}  // namespace

TemplateModels::TemplateModels(std::initializer_list<TMesh**> templates)
    : TemplateModels(std::vector<TMesh**>(templates)) {}

TemplateModels::TemplateModels(std::vector<TMesh**> templates) : templates_(std::move(templates)) {
    emptyWorld();
    for (TMesh** slot : templates_) {
        *slot = CreateCube();
        HideEntity(*slot);
    }
}

TemplateModels::~TemplateModels() {
    // Nulled before the world is cleared, so no slot keeps a pointer to a freed cube.
    for (TMesh** slot : templates_) *slot = nullptr;
    emptyWorld();
}

ExtraTemplates::ExtraTemplates(std::vector<TMesh**> templates) : templates_(std::move(templates)) {
    for (TMesh** slot : templates_) {
        *slot = CreateCube();
        HideEntity(*slot);
    }
}

ExtraTemplates::~ExtraTemplates() {
    // The cubes stay owned by the world that was there, which frees them.
    for (TMesh** slot : templates_) *slot = nullptr;
}

std::vector<TMesh**> gruntTemplates() {
    // The position in this list is the look number: index 0 is "g" and index 14 is "grunt14".
    return {&grunt1mesh,      &newg1mesh,     &newg2mesh,      &newgrunt3mesh,  &newgrunt4mesh,
            &newgrunt5mesh,   &newgrunt6mesh, &newgrunt7mesh,  &newgrunt8mesh,  &newgrunt9mesh,
            &newgrunt102mesh, &grunt11mesh,   &newgrunt12mesh, &newgrunt13mesh, &mesh14cgrunt};
}

}  // namespace testsupport
