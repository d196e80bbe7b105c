#pragma once
// For the lifetime of the object: an empty scene world whose border templates (bordermeshes
// 0 to 14) are hidden cubes, so the stage kit has something to copy. Afterwards the world is
// cleared and the templates forgotten again. Textures stay empty (null), which the engine
// accepts.
#include "template_models.h"

namespace testsupport {

class StageTemplates : public TemplateModels {
public:
    StageTemplates();
};

}  // namespace testsupport
