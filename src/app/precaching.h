#pragma once
// 1 from program start until resource loading has built its warm-up session; while it is 1,
// playSound stays silent and a session skips its music and part of its drawing.
extern int precaching;
