/*
 * Sends ordinary allocations to the pool and over-aligned ones to the general heap.
 */
#include "engine/core/object.h"

#include "engine/core/object_pool.h"

namespace eng {

void* Object::operator new(std::size_t size) { return ObjectPool::allocate(size); }

// The size picks the free list; the virtual destructor supplies the full object's size.
void Object::operator delete(void* at, std::size_t size) noexcept { ObjectPool::release(at, size); }

void* Object::operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }

void Object::operator delete(void* at, std::size_t, std::align_val_t align) noexcept { ::operator delete(at, align); }

}  // namespace eng
