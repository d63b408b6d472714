// Task memory: blocks one party allocates and another frees (out-parameter arrays and strings).
#pragma once

#include <cstddef>

void* CoTaskMemAlloc(std::size_t bytes);
void CoTaskMemFree(void* block);
