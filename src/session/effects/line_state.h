#pragma once
// The GL colour of the line pass's glow lines (their width is platform::setLineWidth). Colours
// are passed as given, so components of 1 or more (colours written 0..255) draw at full
// intensity. Nothing happens without GL.
void setLineColour(float r, float g, float b, float a);
