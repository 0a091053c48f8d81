// The colour-code readout on the main window's spectrum strip.
#include "app/main_window.h"

void Form3::Picture1_MouseDown(int, double, double) {}
