// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/texture_memory.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#include <unistd.h>
#define FW_TEXTURE_RESERVE 1
#endif

namespace engine::sdl::texture_memory {

namespace {

SDL_malloc_func realMalloc = nullptr;
SDL_calloc_func realCalloc = nullptr;
SDL_realloc_func realRealloc = nullptr;
SDL_free_func realFree = nullptr;

// Each block keeps its size in front of it; 64 bytes keep the blocks as aligned as SDL wants.
constexpr std::size_t kHeader = 64;

std::mutex guard;
char* base = nullptr;
std::size_t capacity = 0, used = 0, handedOut = 0;
long live = 0;  // blocks handed out and not freed yet
bool serving = false;

std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

bool inReserve(const void* p) {
  const char* c = static_cast<const char*>(p);
  return base && c >= base && c < base + capacity;
}

// Under the guard.
void release() {
#ifdef FW_TEXTURE_RESERVE
  if (base) munmap(base, capacity);
#endif
  base = nullptr;
  capacity = used = handedOut = 0;
  live = 0;
}

// Under the guard: a block of the reserve, or null.
void* take(std::size_t size) {
  if (!serving || !base || size < kSmallest || size > capacity) return nullptr;
  const std::size_t need = kHeader + roundUp(size, kHeader);
  if (need > capacity - used) return nullptr;
  char* block = base + used;
  used += need;
  std::memcpy(block, &size, sizeof size);
  ++live;
  handedOut += size;
  return block + kHeader;
}

void* fwMalloc(std::size_t size) {
  {
    std::lock_guard<std::mutex> lock(guard);
    if (void* p = take(size)) return p;
  }
  return realMalloc(size);
}

void* fwCalloc(std::size_t count, std::size_t size) {
  if (size && count <= SIZE_MAX / size) {
    std::lock_guard<std::mutex> lock(guard);
    // The reserve's memory is still zero: it is fresh, and blocks are never handed out twice.
    if (void* p = take(count * size)) return p;
  }
  return realCalloc(count, size);
}

void fwFree(void* p) {
  if (!p) return;
  {
    std::lock_guard<std::mutex> lock(guard);
    if (inReserve(p)) {
      if (--live == 0 && !serving) release();
      return;
    }
  }
  realFree(p);
}

void* fwRealloc(void* p, std::size_t size) {
  if (!p) return fwMalloc(size);
  std::size_t old = 0;
  bool mine = false;
  {
    std::lock_guard<std::mutex> lock(guard);
    mine = inReserve(p);
    if (mine) std::memcpy(&old, static_cast<char*>(p) - kHeader, sizeof old);
  }
  if (!mine) return realRealloc(p, size);
  void* moved = fwMalloc(size);
  if (!moved) return nullptr;
  std::memcpy(moved, p, std::min(old, size));
  fwFree(p);
  return moved;
}

}  // namespace

void install() {
  static std::once_flag once;
  std::call_once(once, [] {
    SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
    if (SDL_SetMemoryFunctions(fwMalloc, fwCalloc, fwRealloc, fwFree) != 0) realMalloc = nullptr;
  });
}

void reserve(std::size_t bytes) {
#ifdef FW_TEXTURE_RESERVE
  if (!realMalloc || bytes == 0) return;
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  bytes = roundUp(bytes, page);
  int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#ifdef MAP_POPULATE
  flags |= MAP_POPULATE;  // the pages are made here, in one go
#endif
  void* m = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
  if (m == MAP_FAILED) return;
  for (std::size_t at = 0; at < bytes; at += page) static_cast<volatile char*>(m)[at] = 0;
  std::lock_guard<std::mutex> lock(guard);
  if (base) {
    if (live > 0) {  // still in use: this one is not needed after all
      munmap(m, bytes);
      return;
    }
    release();
  }
  base = static_cast<char*>(m);
  capacity = bytes;
#else
  (void)bytes;
#endif
}

void serve(bool on) {
  std::lock_guard<std::mutex> lock(guard);
  serving = on;
  if (on || !base) return;
  if (live == 0) {
    release();
    return;
  }
#ifdef FW_TEXTURE_RESERVE
  // What was not handed out goes back now; the rest goes when its last block is freed.
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t kept = roundUp(used, page);
  if (kept < capacity) munmap(base + kept, capacity - kept);
  capacity = kept;
#endif
}

std::size_t servedBytes() {
  std::lock_guard<std::mutex> lock(guard);
  return handedOut;
}

bool reserved() {
  std::lock_guard<std::mutex> lock(guard);
  return base != nullptr;
}

}  // namespace engine::sdl::texture_memory
