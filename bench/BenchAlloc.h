#pragma once
// Heap allocation counters of physics_bench.cpp (every malloc, operator new included), shared by
// the benchmarks of this binary: set g_counting around what is measured.
#include <atomic>

namespace benchalloc {
extern std::atomic<bool> g_counting;
extern std::atomic<long> g_news;
extern std::atomic<long> g_mallocs;
}  // namespace benchalloc
