/*
 * Compiles only where the Xlib headers can be found.
 */
#include <X11/Xlib.h>
int probe();
