#pragma once
// The system's random source: the kernel's cryptographic generator.

#include <cstddef>

// Fills the buffer with random bytes; raises an internal error when the kernel refuses.
void RemplirAleatoire(void* ATampon, size_t ATaille);
