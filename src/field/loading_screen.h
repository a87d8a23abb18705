// The loading picture shown before a new game and before a saved game loads.
#pragma once

// One of the six loading pictures, chosen by the clock, faded in and held.
void Show_Loading_Screen();
