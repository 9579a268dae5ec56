// Replaces the global allocator with one that counts.

#include "Budget.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long long count = 0;

} // namespace

long long zup::bench::allocationCount() {
    return count;
}

// NOLINTBEGIN(cppcoreguidelines-no-malloc): this is what new and delete are made of.
void* operator new(std::size_t size) {
    ++count;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
// NOLINTEND(cppcoreguidelines-no-malloc)
