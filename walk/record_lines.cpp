/*
 * Prints mobiles and objects as single lines, the tags first and the description after them. The
 * tags come from flag bits and, for mobiles, from alignment; each ends in a space, so any number
 * of them can precede the text. Absent descriptions are replaced by a placeholder, so a line is
 * never left blank for want of a text. The records are only read.
 */
#include "walk/record_lines.h"

#include <cctype>
#include <string>

#include "console/console.h"

namespace {

const char *const no_short = "*No Short Description*";
const char *const no_long = "*No Long Description*";

// The order of the tests is the order on the screen. The alignment limits are inclusive: -350
// gives the red aura and 350 the blue one, while -349 to 349 gives neither.
void print_mobile_tags(const mob_class &mobile) {
  uint32_t affects = mobile.affect_flags;
  if (affects & 0x2u)
    console_print("(Invis) ");
  if (affects & 0x10000u)
    console_print("(Hide) ");
  if (affects & 0x100000u)
    console_print("(Translucent) ");
  if (affects & 0x100u)
    console_print("(Pink Aura) ");
  if (mobile.alignment <= -350)
    console_print("(Red Aura) ");
  if (mobile.alignment >= 350)
    console_print("(Blue Aura) ");
  if (affects & 0x80u)
    console_print("(White Aura) ");
}

// Objects have a bit for the red aura, where mobiles get theirs from alignment; the bit values of
// the two kinds are unrelated.
void print_object_tags(const obj_class &object) {
  uint32_t flags = object.object_flags;
  if (flags & 0x20u)
    console_print("(Invis) ");
  if (flags & 0x10u)
    console_print("(Red Aura) ");
  if (flags & 0x40u)
    console_print("(Magical) ");
  if (flags & 0x1u)
    console_print("(Glowing) ");
  if (flags & 0x2u)
    console_print("(Humming) ");
}

} // namespace

// The result is either the caller's own pointer or a constant, so it must not be freed and lasts
// no longer than the record's text.
const char *short_or_placeholder(const char *short_description) {
  return text_absent(short_description) ? no_short : short_description;
}

void print_capitalised_short(const char *short_description) {
  if (text_absent(short_description)) {
    console_print(no_short);
    return;
  }
  // The capital is set in a copy. The cast to unsigned char matters because toupper is undefined
  // for negative values, which a plain char above 127 can have.
  std::string text = short_description;
  text[0] = static_cast<char>(toupper(static_cast<unsigned char>(text[0])));
  console_print(text.c_str());
}

void print_mobile_line(const mob_class &mobile) {
  print_mobile_tags(mobile);
  console_print_format("%s\n", text_absent(mobile.long_description)
                                   ? no_long
                                   : mobile.long_description);
}

void print_object_line(const obj_class &object, bool long_form) {
  print_object_tags(object);
  if (long_form)
    console_print_format("%s\n", text_absent(object.long_description)
                                     ? no_long
                                     : object.long_description);
  else
    // The short form's placeholder has no closing asterisk.
    console_print_format("%s\n", text_absent(object.short_description)
                                     ? "*No Short Description"
                                     : object.short_description);
}

void print_missing_object(int16_t vnum) {
  console_print_format("(Object #%i - Not in Area)\n", vnum);
}

void print_missing_mobile(int16_t vnum) {
  console_print_format("(Mobile #%i - Not in Area)\n", vnum);
}
