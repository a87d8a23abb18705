// The region modules still to come (see still_to_come.h): each returns at once.
#include "scripts/still_to_come.h"
