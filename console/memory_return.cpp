#include "console/memory_return.h"

#include <malloc.h>

#include "console/console.h"

void give_memory_back() {
  malloc_trim(0);
}

void give_memory_back_soon() {
  console_after_next_show(give_memory_back);
}
