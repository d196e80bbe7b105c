#pragma once
// For the lifetime of the object: an empty scene-engine world with the named template meshes
// (app/template_meshes.h) filled with hidden unit cubes, so game objects that copy them get real
// models. Afterwards every entity is freed, the collision rules forgotten and the templates none.
#include <initializer_list>
#include <vector>

class TMesh;

namespace testsupport {

class TemplateModels {
public:
    explicit TemplateModels(std::initializer_list<TMesh**> templates);
    explicit TemplateModels(std::vector<TMesh**> templates);
    ~TemplateModels();
    TemplateModels(const TemplateModels&) = delete;
    TemplateModels& operator=(const TemplateModels&) = delete;

private:
    std::vector<TMesh**> templates_;
};

}  // namespace testsupport
