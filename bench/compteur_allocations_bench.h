// The allocations of a benchmark program, counted: the program's operator new and delete replaced by
// ones that count each allocation (`GAllocations`) and go to malloc and free. A benchmark that reports
// its allocations includes this header in its one source file (each benchmark is one program).
//
// The form that answers null (the standard library's temporary buffers) is counted and freed alike:
// else an allocator of its own would take it (a sanitiser's) and free() would be handed its block.
// Threads: any (the count is atomic).
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

inline std::atomic<int64_t> GAllocations{0};

void* operator new(std::size_t ATaille) {
  GAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(ATaille ? ATaille : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t ATaille, const std::nothrow_t&) noexcept {
  GAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(ATaille ? ATaille : 1);
}
void operator delete(void* APointeur) noexcept { std::free(APointeur); }
void operator delete(void* APointeur, std::size_t) noexcept { std::free(APointeur); }
void operator delete(void* APointeur, const std::nothrow_t&) noexcept { std::free(APointeur); }
