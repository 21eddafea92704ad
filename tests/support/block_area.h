// A generated area of N mobiles with a shop, a special function, a reset
// and a help entry each: every record in one block of its kind, or every
// record in a block of its own. Both read as the same records; the reader
// test checks that and the benchmark times the two.
#ifndef AREAFORGE_TESTS_BLOCK_AREA_H
#define AREAFORGE_TESTS_BLOCK_AREA_H

#include <string>

inline std::string block_area(int n, bool repeated) {
  std::string mobiles, shops, specials, resets, helps;
  for (int v = 1; v <= n; v++) {
    std::string vnum = std::to_string(v);
    std::string mobile = "#" + vnum + "\nk~\nkeeper " + vnum +
                         "~\nl\n~\n~\n1 0 0 S\n5 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n";
    std::string shop = vnum + " " + vnum + " 2 3 4 5 100 100 0 23\n";
    std::string special = "M " + vnum + " spec_" + vnum + "\n";
    std::string reset = "M 0 " + vnum + " 1 " + vnum + "\nG 0 " + vnum + " 1\n";
    std::string help = vnum + " keeper" + vnum + "~\nA keeper.\n~\n";
    if (repeated) {
      mobiles += "#MOBILES\n" + mobile + "#0\n";
      shops += "#SHOPS\n" + shop + "0\n";
      specials += "#SPECIALS\n" + special + "S\n";
      resets += "#RESETS\n" + reset + "S\n";
      helps += "#HELPS\n" + help + "0 $~\n";
    } else {
      mobiles += mobile;
      shops += shop;
      specials += special;
      resets += reset;
      helps += help;
    }
  }
  if (repeated)
    return "#AREA Blocks~\n" + helps + mobiles + resets + shops + specials +
           "#$\n";
  return "#AREA Blocks~\n#HELPS\n" + helps + "0 $~\n#MOBILES\n" + mobiles +
         "#0\n#RESETS\n" + resets + "S\n#SHOPS\n" + shops + "0\n#SPECIALS\n" +
         specials + "S\n#$\n";
}

#endif
