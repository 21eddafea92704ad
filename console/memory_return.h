// The heap keeps what the program frees for its next allocations; after a
// check or a long list, which take tens of megabytes for a large area and
// give them back when they close, that memory goes back to the system so
// that the program's size follows what it holds.
#ifndef AREAFORGE_MEMORY_RETURN_H
#define AREAFORGE_MEMORY_RETURN_H

void give_memory_back();

#endif
