/*
 * Hands unused heap memory back to the system through glibc's malloc_trim.
 */
#include "console/memory_return.h"

#include <malloc.h>

void give_memory_back() {
  malloc_trim(0);
}
