// Loading a built-in grid into a grid view, as the game does it: its
// decoded definition lines cut into tokens, the grid built from them at its
// level, its cell and neighbour tables and its candidates ready. The tools,
// tests, fuzz targets and benchmarks load the built-in grids through this
// same function.
#ifndef KUTO_FRONT_CHARGEGRI_H
#define KUTO_FRONT_CHARGEGRI_H

#include <cstdint>

// The display mode given to a loaded view, 7 (triangles) before every load.
extern int16_t modeaffgri;

// Loads the built-in grid of that name (case of a to z ignored) into
// tabgrilles[slot]; a name that no built-in grid has leaves the view as it
// was. The slot is 0 to 15.
void chargegriint(int16_t slot, const char* nom);

// Loads built-in grid number n (item n of listegriint, or the given name)
// into slot 0 and applies the progress saved for n, showing the splash
// panel until the next paint of the board; the play of the grid that was
// there is gone. With demande, the player is asked first (load grid n, or
// reload the grid in use), the chronometer stopped meanwhile. Returns 1
// when the grid was loaded, 0 when the player declined.
int16_t chargegrille(int16_t n, const char* nom, bool demande = false);

// The first slot 1 to 15 whose grid has that name (case ignored) or no
// name; 0 when none.
int16_t cherchenomgri(const char* nom);
int16_t premiergrilibre();

#endif
