#pragma once

#include <cstddef>

namespace eng {

// The memory of scene objects and components. A frame visits every object
// of a crowd in turn; taken from the general heap they lie scattered over
// more pages than the processor keeps translations for, and each visit waits
// for one to be looked up. Here they are packed in large blocks the system
// may map with huge pages, in the order they were made, so the objects of one
// copied template lie side by side. A freed place is handed out again for
// the same size. Builds with a sanitizer, and the browser, use the general
// heap, where every allocation stays visible to the tools.
class ObjectPool {
 public:
  static void* allocate(std::size_t size);
  static void release(void* at, std::size_t size) noexcept;
  // Memory held for the whole run and never given back, from the same
  // blocks (the live table's chunks, read beside the objects every frame).
  static void* keep(std::size_t size);
};

}  // namespace eng
