// The region modules still to come. Until a region's module lands, the map
// registry, the enter-function table and the transfers call these, which
// return at once; each is replaced by the region's own function when it
// lands.
#pragma once
