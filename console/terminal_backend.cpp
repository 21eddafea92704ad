// The terminal backend: shows the cells on a real terminal through
// ncursesw and turns the terminal's keys into the program's key codes.
// curses.h stays in this file; its macros (clear, move, refresh, timeout)
// would collide with names in the rest of the program.
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>

#include <string>

#include "console/backend.h"
#include "console/cp437.h"
#include "console/signal_ending.h"

namespace {

// How long one read waits before the signal flags are looked at again.
const int key_poll_ms = 100;

SCREEN *terminal = nullptr;
bool running = false; // between a successful start and the shutdown

// How a code page 437 byte is drawn: a wide character plus attributes
// (A_ALTCHARSET when the terminal's own line drawing stands in).
struct glyph {
  wchar_t character;
  attr_t attributes;
};
glyph glyphs[256];

bool colours = false;
bool sixteen_colours = false;
// Colour pairs by curses foreground and background (0 = none yet).
int pair_of_colours[16][16];
int pairs_allocated = 0;

// What the terminal shows, so that only changed cells are handed to curses.
screen_cell shown[screen_rows][screen_columns];
bool shown_valid = false;
bool too_small = false;
int shown_cursor = -1; // the curs_set state last sent

// Signals that end the program: the handler only notes the first that
// came, and the key wait (where the single-threaded program always comes
// back to) ends the program from normal context: the ending action's
// work, the terminal restored, then the signal's own default action. So
// nothing that is unsafe in a handler ever runs inside one. The
// fault signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP,
// SIGSYS) keep their defaults: their state cannot be trusted, and the
// sanitizers report them.
const int ending_signals[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT,
                              SIGUSR1, SIGUSR2,   SIGALRM, SIGPIPE,
                              SIGXCPU, SIGVTALRM, SIGPROF};
const int ending_count = sizeof ending_signals / sizeof ending_signals[0];
// ncurses handles these two itself while the screen is up.
const int curses_signals[] = {SIGTSTP, SIGWINCH};
const int curses_count = sizeof curses_signals / sizeof curses_signals[0];
volatile sig_atomic_t caught_signal = 0;
// The actions from before the start, given back at the stop: the ending
// signals first, then those of ncurses.
struct sigaction original_actions[ending_count + curses_count];
bool handlers_installed = false;

int signal_at(int i) {
  return i < ending_count ? ending_signals[i]
                          : curses_signals[i - ending_count];
}

extern "C" void note_signal(int signal_number) {
  if (caught_signal == 0)
    caught_signal = signal_number;
}

// The program's colour numbers (bit 0 blue, bit 1 green, bit 2 red) in
// curses' order (red, green, yellow, blue, ...).
const short curses_base_colour[8] = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                     COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                     COLOR_YELLOW, COLOR_WHITE};

short curses_colour(int colour) {
  short base = curses_base_colour[colour & 7];
  if ((colour & 8) != 0 && sixteen_colours)
    return static_cast<short>(base + 8);
  return base;
}

// The colour pair of a cell attribute; pair 0 (the terminal's default
// colours, maybe black on white) is never used for content.
int pair_for(unsigned char attribute) {
  if (!colours)
    return 0;
  short foreground = curses_colour(attribute & 15);
  short background = curses_colour((attribute >> 4) & 15);
  int &pair = pair_of_colours[foreground][background];
  if (pair != 0)
    return pair;
  // A full table would make alloc_pair recycle a pair still on screen:
  // light grey on black stands in then.
  int made = pairs_allocated < COLOR_PAIRS - 1
                 ? alloc_pair(foreground, background)
                 : -1;
  if (made > 0) {
    pairs_allocated++;
    pair = made;
    return pair;
  }
  return pair_of_colours[COLOR_WHITE][COLOR_BLACK];
}

attr_t extra_attributes(unsigned char attribute) {
  // Without sixteen colours the bright half is the base colour in bold.
  if ((attribute & 8) != 0 && !sixteen_colours)
    return A_BOLD;
  return A_NORMAL;
}

bool locale_is_utf8() {
  const char *codeset = nl_langinfo(CODESET);
  return codeset != nullptr && strcmp(codeset, "UTF-8") == 0;
}

// A glyph from one of the terminal's line drawing characters.
glyph line_drawing(const cchar_t *source) {
  wchar_t text[CCHARW_MAX + 1] = {};
  attr_t attributes = A_NORMAL;
  short pair = 0;
  glyph result = {L'+', A_NORMAL};
  if (getcchar(source, text, &attributes, &pair, nullptr) != ERR &&
      text[0] != 0) {
    result.character = text[0];
    result.attributes = attributes & A_ALTCHARSET;
  }
  return result;
}

// Whether the terminal itself has the line drawing character, as its
// terminfo acsc lists them; ncurses puts plain ASCII ("+", "-") in place of
// those it lacks (most have no double lines).
bool terminal_has(const cchar_t *line) {
  wchar_t text[CCHARW_MAX + 1] = {};
  attr_t attributes = A_NORMAL;
  short pair = 0;
  if (getcchar(line, text, &attributes, &pair, nullptr) == ERR)
    return false;
  if ((attributes & A_ALTCHARSET) == 0)
    return true;
  char capability[] = "acsc";
  const char *pairs = tigetstr(capability);
  if (pairs == nullptr || pairs == reinterpret_cast<char *>(-1))
    return false;
  for (size_t i = 0; pairs[i] != '\0' && pairs[i + 1] != '\0'; i += 2)
    if (static_cast<wchar_t>(static_cast<unsigned char>(pairs[i])) == text[0])
      return true;
  return false;
}

// The terminal's line drawing for the box, block and arrow characters of
// code page 437: the double lines where the terminal has them, else the
// single ones (many terminals have only those). Mixed single/double
// corners and tees follow their horizontal line.
const cchar_t *box_drawing(unsigned char byte) {
  struct {
    const char *bytes;
    const cchar_t *line;
    const cchar_t *single;
  } const choices[] = {
      {"\xB3", WACS_VLINE, nullptr},
      {"\xB4\xB6", WACS_RTEE, nullptr},
      {"\xB5\xB9", WACS_D_RTEE, WACS_RTEE},
      {"\xB7\xBF", WACS_URCORNER, nullptr},
      {"\xB8\xBB", WACS_D_URCORNER, WACS_URCORNER},
      {"\xBA", WACS_D_VLINE, WACS_VLINE},
      {"\xBC\xBE", WACS_D_LRCORNER, WACS_LRCORNER},
      {"\xBD\xD9", WACS_LRCORNER, nullptr},
      {"\xC0\xD3", WACS_LLCORNER, nullptr},
      {"\xC1\xD0", WACS_BTEE, nullptr},
      {"\xC2\xD2", WACS_TTEE, nullptr},
      {"\xC3\xC7", WACS_LTEE, nullptr},
      {"\xC4", WACS_HLINE, nullptr},
      {"\xC5\xD7", WACS_PLUS, nullptr},
      {"\xC6\xCC", WACS_D_LTEE, WACS_LTEE},
      {"\xC8\xD4", WACS_D_LLCORNER, WACS_LLCORNER},
      {"\xC9\xD5", WACS_D_ULCORNER, WACS_ULCORNER},
      {"\xCA\xCF", WACS_D_BTEE, WACS_BTEE},
      {"\xCB\xD1", WACS_D_TTEE, WACS_TTEE},
      {"\xCD", WACS_D_HLINE, WACS_HLINE},
      {"\xCE\xD8", WACS_D_PLUS, WACS_PLUS},
      {"\xD6\xDA", WACS_ULCORNER, nullptr},
      {"\xB0", WACS_BOARD, nullptr},
      {"\xB1\xB2", WACS_CKBOARD, nullptr},
      {"\xDB", WACS_BLOCK, nullptr},
      {"\x18\x1E", WACS_UARROW, nullptr},
      {"\x19\x1F", WACS_DARROW, nullptr},
      {"\x1A\x10", WACS_RARROW, nullptr},
      {"\x1B\x11", WACS_LARROW, nullptr},
  };
  if (byte == 0)
    return nullptr;
  for (const auto &choice : choices)
    if (strchr(choice.bytes, byte) != nullptr)
      return choice.single != nullptr && !terminal_has(choice.line)
                 ? choice.single
                 : choice.line;
  return nullptr;
}

// Plain stand-ins for the glyphs outside ASCII, for a terminal whose
// locale has neither the glyph nor a line drawing character for it; one
// string per sixteen codes.
const char *const plain_rows[16] = {
    " oo*****#o#mfdd*",
    "><|!PS_|^v><L-^v",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "CueaaaaceeeiiiAA",
    "EaAooouuyOUcLYPf",
    "aiounNao?--%%!<>",
    "###|++++++|+++++",
    "++++-++++++++=++",
    "+++++++++++#####",
    "aBGpSsutFTOd8fen",
    "=+><()/~o..vn2# ",
};

char plain_stand_in(int byte) {
  if (byte == 127)
    return '^'; // the house
  const char *row = plain_rows[byte / 16];
  return row == nullptr ? static_cast<char>(byte) : row[byte % 16];
}

void build_glyphs() {
  bool utf8 = locale_is_utf8();
  for (int byte = 0; byte < 256; byte++) {
    uint32_t code_point = cp437_to_unicode(static_cast<unsigned char>(byte));
    glyph &g = glyphs[byte];
    g.attributes = A_NORMAL;
    if (utf8 || (code_point >= 32 && code_point < 127)) {
      g.character = static_cast<wchar_t>(code_point);
      continue;
    }
    // A locale that has the character (Latin-1 has é) draws it as it is.
    char bytes[MB_LEN_MAX];
    mbstate_t state = {};
    if (wcrtomb(bytes, static_cast<wchar_t>(code_point), &state) !=
        static_cast<size_t>(-1)) {
      g.character = static_cast<wchar_t>(code_point);
      continue;
    }
    const cchar_t *line = box_drawing(static_cast<unsigned char>(byte));
    if (line != nullptr) {
      g = line_drawing(line);
      continue;
    }
    g.character = static_cast<wchar_t>(plain_stand_in(byte));
  }
}

void draw_cell(int row, int column, screen_cell cell) {
  const glyph &g = glyphs[cell.character];
  wchar_t text[2] = {g.character, 0};
  int pair = pair_for(cell.attribute);
  cchar_t drawn;
  setcchar(&drawn, text, g.attributes | extra_attributes(cell.attribute),
           static_cast<short>(pair), &pair);
  // The bottom right cell reports ERR (the cursor cannot advance past it),
  // but its glyph is drawn.
  mvadd_wch(row, column, &drawn);
}

void set_cursor(int visibility) {
  if (visibility == shown_cursor)
    return;
  curs_set(visibility);
  shown_cursor = visibility;
}

// Fills the whole terminal, also beyond 80 x 25, with blanks in colour 7.
void blank_terminal() {
  screen_cell blank = {' ', 7};
  for (int row = 0; row < LINES; row++)
    for (int column = 0; column < COLS; column++)
      draw_cell(row, column, blank);
}

void show_size_notice() {
  blank_terminal();
  char notice[160];
  snprintf(notice, sizeof notice,
           "Terminal too small (%dx%d): please enlarge it to 80x25.", COLS,
           LINES);
  int length = static_cast<int>(strlen(notice));
  if (length > COLS)
    length = COLS;
  for (int i = 0; i < length; i++)
    draw_cell(0, i, screen_cell{static_cast<unsigned char>(notice[i]), 15});
  move(0, 0);
  set_cursor(0);
  refresh();
}

// Draws what changed since the last refresh, then places the cursor.
void draw_screen() {
  if (too_small) {
    show_size_notice();
    return;
  }
  const screen_cell *cells = console_screen_cells();
  for (int row = 0; row < screen_rows; row++)
    for (int column = 0; column < screen_columns; column++) {
      screen_cell cell = cells[row * screen_columns + column];
      screen_cell &old = shown[row][column];
      if (shown_valid && old.character == cell.character &&
          old.attribute == cell.attribute)
        continue;
      draw_cell(row, column, cell);
      old = cell;
    }
  shown_valid = true;
  move(console_cursor_row() - 1, console_cursor_column() - 1);
  set_cursor(console_cursor_visible() ? 1 : 0);
  refresh();
}

// After a resize or at start: everything is drawn again, the terminal's
// old contents are not trusted.
void redraw_everything() {
  too_small = LINES < screen_rows || COLS < screen_columns;
  shown_valid = false;
  if (too_small) {
    show_size_notice();
    return;
  }
  blank_terminal();
  clearok(curscr, TRUE);
  draw_screen();
}

// The one way back to the terminal as it was; every exit comes here.
void shut_down() {
  if (!running)
    return;
  running = false;
  endwin(); // also shows the cursor again
  fflush(stdout);
}

void save_original_actions() {
  for (int i = 0; i < ending_count + curses_count; i++)
    sigaction(signal_at(i), nullptr, &original_actions[i]);
}

void restore_signal_handlers() {
  if (!handlers_installed)
    return;
  for (int i = 0; i < ending_count + curses_count; i++)
    sigaction(signal_at(i), &original_actions[i], nullptr);
  handlers_installed = false;
}

// Installed after newterm, over the handlers ncurses sets for SIGINT and
// SIGTERM (which exit with status 1); the others it leaves alone, and
// their defaults would end the program with the terminal still raw.
void install_signal_handlers() {
  for (int i = 0; i < ending_count; i++) {
    // A signal ignored by whoever started us (nohup) stays ignored.
    if (original_actions[i].sa_handler == SIG_IGN)
      continue;
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a read in progress wakes up
    sigaction(ending_signals[i], &action, nullptr);
  }
  handlers_installed = true;
}

// Ends the program the way the signal would have, so that the parent sees
// the signal (exit status 128 + number, or a core where that is the
// default). Runs once, in normal context: the ending action may write a
// file while the screen is still up (it draws nothing), the terminal is
// restored, and only then does its report go to standard error, where the
// user sees it on the normal screen.
[[noreturn]] void end_by_signal(int signal_number) {
  static bool ending = false;
  if (!ending) {
    ending = true;
    std::string report = console_run_signal_ending(signal_number);
    shut_down();
    if (!report.empty())
      fprintf(stderr, "%s\n", report.c_str());
    fflush(stderr);
  }
  restore_signal_handlers();
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal_number);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal_number);
  _exit(128 + signal_number);
}

void check_signals() {
  int signal_number = caught_signal;
  if (signal_number != 0)
    end_by_signal(signal_number);
}

// The terminal went away (its input reports a hangup): behave as on SIGHUP
// instead of spinning on reads that return at once.
void check_hangup() {
  struct pollfd input = {STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) > 0 &&
      (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
    end_by_signal(SIGHUP);
}

// Sequences that terminfo does not always know for this terminal.
void define_missing_keys() {
  struct {
    const char *sequence;
    int code;
  } fixes[] = {
      {"\033[1~", KEY_HOME},
      {"\033[7~", KEY_HOME},
      {"\033[H", KEY_HOME},
      {"\033OH", KEY_HOME},
      {"\033[4~", KEY_END},
      {"\033[8~", KEY_END},
      {"\033[F", KEY_END},
      {"\033OF", KEY_END},
      {"\033OP", KEY_F(1)},
      {"\033OQ", KEY_F(2)},
      {"\033OR", KEY_F(3)},
      {"\033OS", KEY_F(4)},
      {"\033[11~", KEY_F(1)},
      {"\033[12~", KEY_F(2)},
      {"\033[13~", KEY_F(3)},
      {"\033[14~", KEY_F(4)},
      {"\033OM", KEY_ENTER},
      // The keypad in application mode (which keypad() turns on): its
      // digits and signs are the characters they show.
      {"\033Op", '0'},
      {"\033Oq", '1'},
      {"\033Or", '2'},
      {"\033Os", '3'},
      {"\033Ot", '4'},
      {"\033Ou", '5'},
      {"\033Ov", '6'},
      {"\033Ow", '7'},
      {"\033Ox", '8'},
      {"\033Oy", '9'},
      {"\033Oj", '*'},
      {"\033Ok", '+'},
      {"\033Om", '-'},
      {"\033On", '.'},
      {"\033Oo", '/'},
      {"\033OX", '='},
  };
  for (const auto &fix : fixes)
    if (key_defined(fix.sequence) == 0)
      define_key(fix.sequence, fix.code);
}

// Keypad digits and signs that terminfo names as extended keys (xterm's
// kpZRO, kpDIV and so on have no fixed numbers): the characters they show.
int keypad_character(int code) {
  const char *name = keyname(code);
  if (name == nullptr)
    return -1;
  struct {
    const char *name;
    char character;
  } const keys[] = {
      {"kpZRO", '0'}, {"kpDIV", '/'}, {"kpMUL", '*'}, {"kpADD", '+'},
      {"kpSUB", '-'}, {"kpDOT", '.'}, {"kpCMA", ','},
  };
  for (const auto &key : keys)
    if (strcmp(name, key.name) == 0)
      return key.character;
  return -1;
}

// A curses key code as the program's key: a character code, or
// extended_key_flag | scan code; -1 for a key the program does not have.
int translate_function_key(int code) {
  switch (code) {
  case KEY_UP:
    return extended_key_flag | key_up;
  case KEY_DOWN:
    return extended_key_flag | key_down;
  case KEY_LEFT:
    return extended_key_flag | key_left;
  case KEY_RIGHT:
    return extended_key_flag | key_right;
  case KEY_HOME:
  case KEY_A1:
    return extended_key_flag | key_home;
  case KEY_END:
  case KEY_C1:
    return extended_key_flag | key_end;
  case KEY_PPAGE:
  case KEY_A3:
    return extended_key_flag | key_page_up;
  case KEY_NPAGE:
  case KEY_C3:
    return extended_key_flag | key_page_down;
  case KEY_IC:
    return extended_key_flag | key_insert;
  case KEY_DC:
    return extended_key_flag | key_delete;
  case KEY_B2:
    return extended_key_flag | 76; // keypad centre
  case KEY_BTAB:
    return extended_key_flag | 15;
  case KEY_F(11):
    return extended_key_flag | 133;
  case KEY_F(12):
    return extended_key_flag | 134;
  case KEY_BACKSPACE:
    return key_backspace;
  case KEY_ENTER:
    return key_enter;
  default:
    if (code >= KEY_F(1) && code <= KEY_F(10))
      return extended_key_flag | (59 + code - KEY_F(1));
    return keypad_character(code);
  }
}

int translate_character(wint_t character) {
  if (character == 127 || character == 8)
    return key_backspace;
  if (character == 10 || character == 13)
    return key_enter;
  // NUL (Ctrl-Space) would read as the start of an extended key.
  if (character == 0)
    return -1;
  if (character < 128)
    return static_cast<int>(character);
  // A typed character that code page 437 has, as that byte; its pictures
  // of control codes (a typed smiley would be Ctrl-A) are left out.
  int byte = cp437_from_unicode(static_cast<uint32_t>(character));
  return byte >= 128 ? byte : -1;
}

int read_key_without_screen() {
  unsigned char byte;
  for (;;) {
    ssize_t got = read(STDIN_FILENO, &byte, 1);
    if (got == 1)
      return byte == 10 ? key_enter : (byte == 127 ? key_backspace : byte);
    if (got < 0 && errno == EINTR)
      continue;
    fprintf(stderr, "areaforge: the keyboard input has ended.\n");
    exit(1);
  }
}

void sleep_milliseconds(long milliseconds) {
  struct timespec pause = {milliseconds / 1000,
                           (milliseconds % 1000) * 1000000};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    if (caught_signal != 0)
      return;
  }
}

} // namespace

void backend_start() {
  if (running)
    return;
  // Only the character type follows the user's locale: number formats
  // and sorting stay those of the C locale.
  setlocale(LC_CTYPE, "");
  save_original_actions();
  terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    const char *type = getenv("TERM");
    fprintf(stderr,
            "areaforge: cannot use the terminal type \"%s\"; set TERM to "
            "the name of your terminal.\n",
            type == nullptr ? "" : type);
    exit(1);
  }
  running = true;
  install_signal_handlers();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  define_missing_keys();
  // A lone Esc is known once no further byte of a sequence follows; 10 ms
  // keeps leaving a screen within a frame. The user's ESCDELAY wins (a slow
  // connection may split an arrow key's bytes further apart).
  if (getenv("ESCDELAY") == nullptr)
    set_escdelay(10);
  wtimeout(stdscr, key_poll_ms);
  if (has_colors()) {
    start_color();
    colours = true;
    sixteen_colours = COLORS >= 16;
  }
  memset(pair_of_colours, 0, sizeof pair_of_colours);
  pairs_allocated = 0;
  pair_for(7); // the stand-in when pairs run out
  build_glyphs();
  shown_cursor = -1;
  redraw_everything();
}

void backend_stop() {
  if (!running)
    return;
  shut_down();
  if (terminal != nullptr) {
    delscreen(terminal);
    terminal = nullptr;
  }
  // The program may go on printing to the normal screen: give the
  // signals back, and act on one that came too late for a key wait.
  restore_signal_handlers();
  int pending = caught_signal;
  if (pending != 0)
    end_by_signal(pending);
}

void backend_show() {
  if (running)
    draw_screen();
}

int backend_read_key() {
  if (!running)
    return read_key_without_screen();
  check_signals();
  draw_screen();
  for (;;) {
    wint_t character = 0;
    int kind = get_wch(&character);
    check_signals();
    if (kind == ERR) {
      check_hangup();
      continue;
    }
    int key;
    if (kind == KEY_CODE_YES) {
      if (character == KEY_RESIZE) {
        redraw_everything();
        continue;
      }
      key = translate_function_key(static_cast<int>(character));
    } else {
      key = translate_character(character);
    }
    // While the notice is up the screen is not there to type into.
    if (key < 0 || too_small)
      continue;
    return key;
  }
}

void backend_wait_seconds(int seconds) {
  if (running) {
    check_signals();
    draw_screen();
  }
  for (long left = seconds * 1000L; left > 0; left -= key_poll_ms) {
    sleep_milliseconds(left < key_poll_ms ? left : key_poll_ms);
    if (running)
      check_signals();
  }
}
