#pragma once

// Marks a function whose pixel loops the compiler vectorises. Where the processor has AVX2 the
// function runs in a second build of itself with twice as wide vectors, chosen when the program
// loads; the plain build uses only what every x86-64 processor has. Defining ZURIK_ROW_LOOP
// empty (-DZURIK_ROW_LOOP=) keeps only the plain build, to test it on a processor with AVX2.
#ifndef ZURIK_ROW_LOOP
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define ZURIK_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#endif
#endif
#endif
#ifndef ZURIK_ROW_LOOP
#define ZURIK_ROW_LOOP
#endif
