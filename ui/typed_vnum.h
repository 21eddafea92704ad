// The digits typed into a list of "#vnum: " rows, shown on the bottom row
// over cells that are given back when the typing ends.
#ifndef AREAFORGE_TYPED_VNUM_H
#define AREAFORGE_TYPED_VNUM_H

#include <cstdint>
#include <string>

#include "console/console.h"

class typed_vnum {
public:
  typed_vnum() = default;
  ~typed_vnum() { forget(); }
  typed_vnum(const typed_vnum &) = delete;
  typed_vnum &operator=(const typed_vnum &) = delete;

  bool empty() const { return digits.empty(); }
  const std::string &typed() const { return digits; }
  int32_t vnum() const;
  // A vnum has at most five digits.
  void add(char digit);
  void take_back();
  void forget();

private:
  void show();
  std::string digits;
  bool saved_row = false;
  screen_cell saved[screen_columns];
};

// A line across the bottom row, in white.
void paint_bottom_row(const std::string &text);

#endif
