// The save point of the scripts: the save screen over a black picture.
#pragma once

// The text is ignored. The field is drawn once, the save screen runs over
// black, and the field cursor is back on when it closes.
void Open_Save_Point(const char* text);
