// Typed command lines and the exact text walk-through mode prints for them,
// each case walked from room 300 of the fixture area.
#include <string>
#include <vector>

#include "tests/walk/walk_fixture.h"

namespace {

// One row of a case table. Its steps are typed in a single walk, so each starts in the room the
// step before it left the walk in: after "goto 304", "down" tries the exit of room 304 and not of
// 300. Cases don't affect each other, because googletest builds a new fixture for each.
struct walk_case {
  // Becomes the last part of the test's name through case_name. Googletest accepts only letters,
  // digits and underscores there, and the name must be unique within its table.
  const char *name;
  // An output holds everything the command prints, so a move lists the door's message first and
  // then the view of the room entered.
  std::vector<walk_step> steps;
};

// Googletest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as walk_case. A failing case is then reported by its name instead of a dump of
// the struct's bytes.
void PrintTo(const walk_case &c, std::ostream *out) {
  *out << c.name;
}

// The tables below copy these strings while they are initialised, and that runs from top to bottom
// within a file, so a shared text must be defined above the tables that use it. Being a
// std::string also lets door_north + view_301 compile, which two plain character pointers would
// not.
const std::string door_north = "* You just passed through a door of type "
                               "Door.\n* It had been reset to Locked.\n";
// Printed for the first guard in room 300, whether asked for as guard, 0.guard or .guard. The
// wielded object has no record in the area, so its line shows the vnum in place of flags and a
// short description. The blank line before each heading belongs to the heading, which is why a
// mobile without equipment prints neither.
const std::string guard_look =
    "He looks tough.\n"
    "A city guard is in perfect health.\n"
    "\nA city guard is using:\n"
    "<Worn - Body>(Invis) (Red Aura) (Magical) (Glowing) (Humming) a "
    "breastplate\n"
    "<Worn - Wielded>(Object #3199 - Not in Area)\n"
    "\nYou peek at the inventory:\n"
    "a loaf of bread\n";
// The bag is closed and its contents are listed all the same. The three lines cover an object with
// a short description, one without, and one the area has no record of.
const std::string bag_contents =
    "A leather bag contains: (Closeable, Not Pickproof, Closed, Not Locked)\n"
    "(Glowing) a gold coin\n"
    "*No Short Description\n"
    "(Object #3197 - Not in Area)\n";
const std::string huh = "Huh?\n";
// The answer of look when nothing matches. Kill, poke, medit and mpurge answer with gone instead,
// and oedit and opurge with a text of their own, so these can't be swapped.
const std::string not_here = "You do not see that here.\n";
const std::string gone = "They aren't here.\n";

class walk_transcript_test : public walk_test,
                             public ::testing::WithParamInterface<walk_case> {};

// Both sides are built from the same steps: walk types the lines and returns what was printed,
// walk_transcript puts prompts, echoes and the table's outputs together. A difference in a single
// blank or line break fails the case. The check of the keys catches a walk that ended before it
// had read its final "quit".
TEST_P(walk_transcript_test, prints_exactly) {
  const walk_case &c = GetParam();
  EXPECT_EQ(walk(c.steps), walk_transcript(view_300, c.steps));
  EXPECT_EQ(headless_keys_left(), 0);
}

// Handed to each instantiation below; without it googletest would number the cases, and adding a
// row would rename those after it.
std::string case_name(const ::testing::TestParamInfo<walk_case> &info) {
  return info.param.name;
}

// How the command word is read. It is matched in any case and by abbreviation, after being cut to
// seven letters: "northwest" becomes "northwe", which begins no command, while "rcreatex" becomes
// "rcreate" and runs, but its argument is lost and it asks for a direction. Where an abbreviation
// fits two commands the table fixes the winner: "r" is rcreate, "re" is redit. Arguments are
// stricter than command words, so "re North" is refused for its capital.
const walk_case matching_cases[] = {
    {"empty_line_prints_nothing", {{"", ""}, {"   ", ""}}},
    {"unknown_word", {{"xyzzy", huh}, {"lookx", huh}}},
    {"northwest_is_cut_to_seven_letters", {{"northwest", huh}}},
    {"blanks_around_look", {{"   look   ", view_300}}},
    {"look_in_capitals_and_abbreviated",
     {{"LOOK", view_300}, {"Look", view_300}, {"l", view_300}}},
    {"rcreatex_leaves_no_argument",
     {{"rcreatex north", "Rcreate in which direction?\n"}}},
    {"r_is_rcreate", {{"r", "Rcreate in which direction?\n"}}},
    {"re_is_redit",
     {{"re n x", "Redit argument(if any) must be a direction.\n"},
      {"re North", "Redit argument(if any) "
                   "must be a direction.\n"}}},
    {"long_word_drops_its_argument", {{"northxyz 1", huh}}},
};
// The first argument goes in front of the test's name, as in
// matching/walk_transcript_test.prints_exactly/unknown_word, and must differ between the
// instantiations of this suite.
INSTANTIATE_TEST_SUITE_P(matching, walk_transcript_test,
                         ::testing::ValuesIn(matching_cases), case_name);

// Being listed here doesn't mean that a command has a help text: north, help and quit are in the
// list, and the case no_help expects "No help on that." for each of them.
const std::string help_list =
    "Help is available for non-obvious commands, the commands are:\n down\n "
    "east\n goto\n help\n kill\n look\n medit\n mload\n mpurge\n map\n "
    "north\n oedit\n oload\n opurge\n poke\n quit\n rcreate\n redit\n "
    "south\n up\n west\n";

// A topic is matched in any case but has to be whole, unlike a command word: "GOTO" is found,
// while "go", "ma" and "goto now" are not. In the map's text a hex escape takes in every hex digit
// that follows it, so a letter from a to f placed directly after a glyph would change the byte; a
// blank or a split literal has to stand between them.
const walk_case help_cases[] = {
    {"list", {{"help", help_list}, {"h", help_list}}},
    {"topic_in_any_case",
     {{"help GOTO",
       "GOTO <room vnum>, GOTO <mob name>\nTakes you to either the room with "
       "the specified vnum or the room with the\nspecified mob in it.\n"},
      {"help Opurge", "OPURGE <object name>, OPURGE ALL\nDeletes an object "
                      "reset, not the object or the put resets into the "
                      "object.\n"}}},
    {"map_and_its_glyphs",
     {{"help map",
       "MAP, MAP <steps>\n"
       "Draws the rooms around you as far as <steps> exits (1 to 10, 5 unless\n"
       "given); north is up, and the yellow @ in the middle is where you "
       "stand.\n"
       "[ ]   a room; \x18 and \x19 inside it are exits up and down; in cyan, "
       "a\n"
       "      room of another file that an exit leads into\n"
       "\xc4\xc4 \xb3  exits between rooms side by side; \xd8 \xd7 a door on "
       "that side\n"
       "\x10\x11\x1e\x1f  the arrowhead of a one-way exit, at the room it "
       "leads to\n"
       "\xb4\xc3\xc2\xc1  an exit to a room that is not beside it, with that "
       "room's vnum:\n"
       "      white in this file, cyan in another file, light red ?vnum for "
       "none\n"},
      {"help ma", "No help on that.\n"}}},
    {"redit_and_rcreate",
     {{"help redit",
       "REDIT, REDIT <direction>\nWithout an argument, it takes you to the "
       "room edit screen for the room you're\nin.  With a direction it takes "
       "you to the exit edit screen for the specified\ndirection.\n"},
      {"help rcreate", "RCREATE <direction>\nCreates a new room in the "
                       "specified direction and creates exits to and from "
                       "it.\n"}}},
    {"no_help",
     {{"help go", "No help on that.\n"},
      {"help north", "No help on that.\n"},
      {"help goto now", "No help on that.\n"},
      {"help help", "No help on that.\n"},
      {"help quit", "No help on that.\n"}}},
};
INSTANTIATE_TEST_SUITE_P(help, walk_transcript_test,
                         ::testing::ValuesIn(help_cases), case_name);

const walk_case look_cases[] = {
    {"mobile_with_equipment_and_inventory", {{"look guard", guard_look}}},
    {"second_guard_has_no_equipment",
     {{"look 2.guard", "He looks tough.\nA city guard is in perfect health.\n"
                       "\nYou peek at the inventory:\na leather bag\n"}}},
    {"count_left_over_goes_to_objects",
     {{"look 3.guard", "A statue of a guard stands here.\n"},
      {"look 4.guard", not_here}}},
    {"zero_and_empty_count_are_one",
     {{"look 0.guard", guard_look}, {"look .guard", guard_look}}},
    {"unknown_wear_location_and_empty_inventory",
     {{"look captain", "*No Mob Look Description*\n"
                       "The captain is in perfect health.\n"
                       "\nThe captain is using:\n"
                       "<Worn - unknown>(Glowing) a gold coin\n"
                       "\nYou peek at the inventory:\n     Nothing.\n"}}},
    {"typed_capital_never_matches",
     {{"look Guard", not_here}, {"look North", not_here}}},
    {"object_extra_description",
     {{"look dent", "A deep dent.\n"}, {"look 5.dent", "A deep dent.\n"}}},
    {"object_extra_without_text", {{"look words", "*No Description*\n"}}},
    {"object_by_name", {{"look plate", "A breastplate lies here.\n"}}},
    {"room_extra_descriptions",
     {{"look plaque", "The sign reads: welcome.\n"},
      {"look 3.sign", "The sign reads: welcome.\n"},
      {"look gate", "*No Description*\n"},
      {"look door", "A sturdy door.\n"}}},
    {"exit_descriptions",
     {{"look north", "A hall lies north.\n"},
      {"look n", "A hall lies north.\n"},
      {"look east", "A blank wall.\n"},
      {"look up", "Nothing special there.\n"},
      {"look d", "Nothing special there.\n"},
      {"look 2.s", "Nothing special there.\n"}}},
    {"nothing_by_that_name", {{"look cat", not_here}}},
    {"in_container_with_puts",
     {{"look in bag", bag_contents},
      {"look i sack", bag_contents},
      {"look IN bag", bag_contents},
      {"look 2.in bag", bag_contents}}},
    {"in_locked_box_without_contents",
     {{"look in box", "*No Short Description* contains: (Not Closeable, "
                      "Pickproof, Open, Locked)\n     Nothing.\n"}}},
    {"in_non_container",
     {{"look in statue", "A statue contains: \n     Nothing.\n"},
      {"look in guard", "A statue contains: \n     Nothing.\n"}}},
    {"in_without_word",
     {{"look in", "Look in what?\n"},
      {"look i", "Look in what?\n"},
      {"look in  bag", "Look in what?\n"}}},
    {"in_counts_objects_only",
     {{"look in 2.bag", not_here}, {"look in cat", not_here}}},
};
INSTANTIATE_TEST_SUITE_P(look, walk_transcript_test,
                         ::testing::ValuesIn(look_cases), case_name);

// A door never stops the walk in these cases; its type and reset state are printed and the room is
// entered. Each side has its own state: north from 300 is Locked, south from 301 is Closed. An
// exit without a destination and one to a room the area lacks both leave the walk where it was.
// Where a message is a plain literal, the view is wrapped in std::string so that the two can be
// added.
const walk_case move_cases[] = {
    {"locked_door", {{"north", door_north + view_301}}},
    {"extra_word_is_ignored", {{"north foo", door_north + view_301}}},
    {"open_door_of_first_reset",
     {{"south", "* You just passed through a door of type Pickproof Door.\n"
                "* It had been reset to Open.\n" +
                    std::string(view_302)}}},
    {"door_without_reset",
     {{"up", "* You just passed through a door of type Door.\n"
             "* It had not been reset to anything.\n" +
                 std::string(view_301)}}},
    {"unknown_door_type_and_other_state",
     {{"down", "* You just passed through a door of type unknown.\n"
               "* It had been reset to Locked.\n" +
                   std::string(view_303)},
      {"up", view_300}}},
    {"closed_door_back",
     {{"n", door_north + view_301},
      {"s", "* You just passed through a door of type Door.\n"
            "* It had been reset to Closed.\n" +
                std::string(view_300)}}},
    {"exit_with_description_only",
     {{"east", "Alas, you cannot go that way.\n"}, {"look", view_300}}},
    {"exit_to_missing_room",
     {{"west", "Can't go there, Room #399 not in "
               "area.\n"}}},
    {"no_exit",
     {{"goto 304", view_304},
      {"down", "Alas, you cannot go that "
               "way.\n"}}},
};
INSTANTIATE_TEST_SUITE_P(move, walk_transcript_test,
                         ::testing::ValuesIn(move_cases), case_name);

// An argument of digits alone is a vnum; anything else is a mobile's name, so "301x" and "301 "
// with its trailing blank find nobody. The count runs through the whole area, not just the room:
// 3.guard passes the two guards in 300 and finds the one in 302. Objects don't count, so the
// statue is no fourth guard. If the mobile's room is missing, the walk stays put.
const walk_case goto_cases[] = {
    {"without_argument", {{"goto", "Goto where?\n"}}},
    {"by_vnum", {{"goto 304", view_304}, {"g 300", view_300}}},
    {"vnum_without_room",
     {{"goto 305", "No such location.\n"},
      {"goto 99999", "No such location.\n"},
      {"goto 0", "No such location.\n"}}},
    {"digits_with_more_are_a_name",
     {{"goto 301x", "No such location.\n"},
      {"goto 301 ", "No such location.\n"}}},
    {"by_mobile_in_any_room",
     {{"goto hermit", view_304},
      {"goto cat", view_301},
      {"goto 3.guard", view_302},
      {"goto 2.guard", view_300}}},
    {"mobile_in_missing_room",
     {{"goto wanderer", "Room #350 is not in this area.\n"},
      {"look", view_300}}},
    {"mobile_names_are_not_lowered",
     {{"goto Hermit", "No such location.\n"},
      {"goto 4.guard", "No such location.\n"}}},
};
INSTANTIATE_TEST_SUITE_P(goto_command, walk_transcript_test,
                         ::testing::ValuesIn(goto_cases), case_name);

// Serves both guards, who share a short description. The second kill runs in the same walk and
// still finds 2.guard, which holds only because the first guard stays in the room after dying.
const std::string guard_death =
    "You *** ANNIHILATE *** a city guard!\n"
    "A city guard is DEAD!!\nYou receive 0 experience points.\n"
    "You hear a city guard's death cry.\n\n"
    "Lord Brevik resurrects a city guard.\n";

// Kill and poke search only the room stood in: the cat is gone from 300 but found after a goto to
// 301, and 3.guard, which goto finds, is nobody here. The wording of poke depends on the number of
// flags: none gives the sniff, one gives "consist of only", and more are joined with commas and an
// "and" before the last, so two read "Invisible, and Sanctuary". An empty special function prints
// no line.
const walk_case mobile_cases[] = {
    {"kill", {{"kill guard", guard_death}, {"k 2.guard", guard_death}}},
    {"kill_without_word", {{"kill", "Kill whom?\n"}}},
    {"kill_nobody", {{"kill cat", gone}, {"kill 3.guard", gone}}},
    {"kill_without_short_description",
     {{"goto 301", view_301},
      {"kill cat", "You *** ANNIHILATE *** *No Short Description*!\n"
                   "*No Short Description* is DEAD!!\n"
                   "You receive 0 experience points.\n"
                   "You hear *No Short Description*'s death cry.\n\n"
                   "Lord Brevik resurrects *No Short Description*.\n"}}},
    {"poke_three_flags_and_special",
     {{"poke guard",
       "You poke him in the ribs.\n\n"
       "A city guard says 'Hello, let me tell you about myself'.\n\n"
       "A city guard says 'I'm level 5, and my alignment is -350'.\n"
       "A city guard says 'My action flags are Is NPC, Sentinel, and "
       "Aggressive'.\n"
       "A city guard says 'My affect flags are Invisible, and Sanctuary'.\n"
       "A city guard says 'I have the special function spec_guard'.\n"}}},
    {"poke_one_flag_no_special",
     {{"poke captain",
       "You poke her in the ribs.\n\n"
       "The captain says 'Hello, let me tell you about myself'.\n\n"
       "The captain says 'I'm level 20, and my alignment is 350'.\n"
       "The captain says 'My action flags consist of only Sentinel'.\n"
       "The captain says 'My affect flags are Faerie Fire, Hide, and Pass "
       "Door'.\n"}}},
    {"poke_no_flags_empty_special",
     {{"goto cat", view_301},
      {"p cat",
       "You poke it in the ribs.\n\n"
       "*No Short Description* says 'Hello, let me tell you about myself'.\n\n"
       "*No Short Description* says 'I'm level 1, and my alignment is -349'.\n"
       "*No Short Description* says 'My action flags are... oh, I don't have "
       "any of those. *sniff*'.\n"
       "*No Short Description* says 'My affect flags are Blind, and Detect "
       "Evil'.\n"}}},
    {"poke_nobody", {{"poke", "Poke whom?\n"}, {"poke Guard", gone}}},
    {"mpurge_questions",
     {{"mpurge", "Mpurge whom?\n"},
      {"mp cat", gone},
      {"mpurge 3.guard", gone}}},
};
INSTANTIATE_TEST_SUITE_P(mobile, walk_transcript_test,
                         ::testing::ValuesIn(mobile_cases), case_name);

// Just the lines that end in a question or a refusal. A command that succeeded would open an
// editor, which would read the keys meant for the walk, or would purge a reset. An extra word is
// refused by redit, though a move ignores it. "o" is oedit, while opurge needs at least "op".
const walk_case editor_cases[] = {
    {"medit",
     {{"medit", "Medit whom?\n"},
      {"medit Guard", gone},
      {"medit 3.guard", gone}}}, // the editor itself: tests/editors
    {"oedit",
     {{"oedit", "Oedit what?\n"},
      {"oedit cat", "That isn't here.\n"},
      {"o 2.bag", "That isn't here.\n"}}}, // the editor: test_oedit
    {"redit",                              // the editors themselves: test_redit
     {{"redit North", "Redit argument(if any) must be a direction.\n"},
      {"redit north now", "Redit argument(if any) must be a direction.\n"}}},
    {"opurge_questions",
     {{"opurge", "Opurge what?\n"},
      {"opurge Bag", "That isn't here.\n"},
      {"op 2.bag", "That isn't here.\n"}}},
};
INSTANTIATE_TEST_SUITE_P(editor, walk_transcript_test,
                         ::testing::ValuesIn(editor_cases), case_name);

} // namespace
