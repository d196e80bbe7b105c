#pragma once
// The program's one random generator. The game seeds it from the clock; tests and headless
// runs seed it with a fixed value, and the same seed always gives the same sequence.
#include <cstdint>

namespace platform {

void seedRnd(uint64_t seed);

// A whole number from a to b, both included; also when a > b.
int Rand(int a, int b);
// One argument: a whole number from 1 to a.
int Rand(int a);

// A float at least a and below b (from b up to a when a > b). Rnd(a, a) is a. Every Rand and
// Rnd takes exactly one number of the sequence, Rnd(a, a) too.
float Rnd(float a, float b);
// One argument: from 0 up to a.
float Rnd(float a);

// Raw 32 random bits.
uint32_t randomBits();

}  // namespace platform
