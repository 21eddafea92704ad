// libFuzzer over the area reader, the sorts that follow a load and the
// writer, with the read-back property (fuzz/read_back.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/read_back.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string bytes(reinterpret_cast<const char *>(data), size);
  std::string broken = read_back::check(bytes);
  if (!broken.empty()) {
    fprintf(stderr, "read-back property broken: %s\n", broken.c_str());
    abort();
  }
  return 0;
}
