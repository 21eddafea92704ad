// The area the benchmarks generate: n mobiles, n objects with an apply and
// an extra description, n rooms with an exit and, when asked, a long
// description of twelve more lines, and two resets a mobile; each list in
// shuffled vnum order, so that after a load's sort the records lie
// scattered in memory as an edited area's do.
#ifndef AREAFORGE_BENCH_GENERATED_AREA_H
#define AREAFORGE_BENCH_GENERATED_AREA_H

#include <algorithm>
#include <random>
#include <string>
#include <vector>

inline std::string generated_area(int n, bool long_rooms = false) {
  std::vector<int> vnums(static_cast<size_t>(n));
  for (int i = 0; i < n; i++)
    vnums[static_cast<size_t>(i)] = i + 1;
  std::mt19937 random(12345);
  std::string text = "#AREA {1 50} Bench Generated Area~\n\n#MOBILES\n";
  std::shuffle(vnums.begin(), vnums.end(), random);
  for (int v : vnums)
    text += "#" + std::to_string(v) +
            "\nguard~\na guard~\nA guard stands here.\n~\nHe looks bored.\n~\n"
            "1 0 0 S\n5 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n";
  text += "#0\n\n#OBJECTS\n";
  std::shuffle(vnums.begin(), vnums.end(), random);
  for (int v : vnums)
    text += "#" + std::to_string(v) +
            "\nsword~\na sword~\nA sword lies here.~\n~\n5 0 8193\n0 1 6 3\n"
            "10 1000 0\nA\n18 2\nE\nsword~\nIt is sharp.\n~\n";
  text += "#0\n\n#ROOMS\n";
  std::shuffle(vnums.begin(), vnums.end(), random);
  std::string description = "An ordinary room.\n";
  if (long_rooms)
    for (int line = 0; line < 12; line++)
      description += "The walls of this ordinary room are bare and grey, "
                     "and the floor is swept clean.\n";
  for (int v : vnums)
    text += "#" + std::to_string(v) + "\nA Room~\n" + description +
            "~\n0 0 1\nD0\n~\n~\n0 0 " + std::to_string(v % n + 1) + "\nS\n";
  text += "#0\n\n#RESETS\n";
  for (int i = 0; i < n; i++) {
    int v = vnums[static_cast<size_t>(i)];
    text += "M 0 " + std::to_string(v) + " 1 " + std::to_string(v) + "\n";
    text += "O 0 " + std::to_string(v) + " 1 " + std::to_string(v) + "\n";
  }
  text += "S\n\n#SHOPS\n0\n\n#SPECIALS\nS\n\n#$\n";
  return text;
}

#endif
