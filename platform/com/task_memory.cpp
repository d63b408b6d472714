#include "com/task_memory.h"

#include <cstdlib>

// Zero bytes still yield a block, so null means failure.
void* CoTaskMemAlloc(std::size_t bytes) { return std::malloc(bytes ? bytes : 1); }

void CoTaskMemFree(void* block) { std::free(block); }
