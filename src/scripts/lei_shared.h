// What Lei's handler files share.
#pragma once

// The party's sprite lines: the hero in three gaits, Rita in two.
void Lei_Party_Lines();
// Queues one cutscene path and plays it at once.
void Lei_Walk(const char* path);
// The village map's triple.
void Lei_Village_Triple();
