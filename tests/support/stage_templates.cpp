/*
 * Hands TemplateModels the addresses of the border mesh slots, so each slot holds a hidden cube
 * while the object lives.
 */
#include "stage_templates.h"

#include <vector>

#include "app/template_meshes.h"

namespace testsupport {

namespace {
std::vector<TMesh**> borderTemplates() {
    std::vector<TMesh**> slots;
    for (int i = 0; i < kBorderMeshCount; ++i) slots.push_back(&bordermeshes[static_cast<std::size_t>(i)]);
    return slots;
}
}  // namespace

StageTemplates::StageTemplates() : TemplateModels(borderTemplates()) {}

}  // namespace testsupport
