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

// For the lifetime of the object: the named templates as hidden unit cubes in the world that is
// already there (a running session's, say), which is left as it is. Afterwards the templates are
// none again; the cubes stay for that world to free.
class ExtraTemplates {
public:
    explicit ExtraTemplates(std::vector<TMesh**> templates);
    ~ExtraTemplates();
    ExtraTemplates(const ExtraTemplates&) = delete;
    ExtraTemplates& operator=(const ExtraTemplates&) = delete;

private:
    std::vector<TMesh**> templates_;
};

// The templates of the fifteen grunt looks, in look order ("g", "grunt1" .. "grunt14").
std::vector<TMesh**> gruntTemplates();

}  // namespace testsupport
