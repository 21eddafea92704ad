// The walk-through's scroll-back: the rows its output has finished, kept
// while the builder walks, so that PgUp and PgDn at the prompt can page
// back over output that has scrolled off the top of the screen.
#ifndef AREAFORGE_WALK_SCROLLBACK_H
#define AREAFORGE_WALK_SCROLLBACK_H

// Rows kept; older ones are dropped first.
const int scrollback_rows = 1000;
// Rows of history a page shows; the bottom row carries the notice.
const int scrollback_page = 24;

// One visit's output: from construction on, plain output wraps at words
// and every finished row is kept; destruction turns both off and drops the
// rows, so nothing remains once the visit is left.
class scrollback_session {
public:
  scrollback_session();
  ~scrollback_session();
  scrollback_session(const scrollback_session &) = delete;
  scrollback_session &operator=(const scrollback_session &) = delete;
};

// The prompt's key filter: PgUp and PgDn page through what was kept; while
// the view is scrolled back any other key first brings the live screen
// back and is then left to the line reader. True when the key was used.
bool scrollback_key(int key, int scan_code);

// How many rows are kept (for tests).
int scrollback_kept_rows();

#endif
