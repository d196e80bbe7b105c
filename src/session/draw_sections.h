#pragma once
// The three sections of the session's frame, for measuring where a frame goes: the 3D scene
// (RenderWorld), the glow, alpha and line passes drawn over it, and the 2D overlay. A hook set
// here is called at the end of each section, before the flip; the frame benchmark times and
// counts fragments through it. Nothing is called while no hook is set.
namespace drawsections {

enum class Section { Scene, Passes, Overlay };
using Hook = void (*)(Section);

void setHook(Hook hook);
void done(Section section);

}  // namespace drawsections
