// The region modules still to come. Until a region's module lands, the map
// registry, the enter-function table and the transfers call these, which
// return at once; each is replaced by the region's own function when it
// lands.
#pragma once

void Setup_Copper_Map_Still_To_Come();
void Setup_Seasite_Map_Still_To_Come();
void Setup_Laconia_Map_Still_To_Come();
void Setup_Geris_Map_Still_To_Come();
void Setup_San_Map_Still_To_Come();
void Setup_Echion_Map_Still_To_Come();
void Setup_Zaltis_Map_Still_To_Come();
void Setup_Dong_Map_Still_To_Come();
void Setup_Hosest_Map_Still_To_Come();
void Setup_Ensier_Map_Still_To_Come();
void Setup_Lei_Map_Still_To_Come();

void Enter_Copper_Still_To_Come();
void Enter_Seasite_Still_To_Come();
void Enter_Laconia_Still_To_Come();
void Enter_Geris_Still_To_Come();
void Enter_San_Still_To_Come();
void Enter_Echion_Still_To_Come();
void Enter_Zaltis_Still_To_Come();
void Enter_Dong_Still_To_Come();
void Enter_Hosest_Still_To_Come();
void Enter_Ensier_Still_To_Come();
void Enter_Lei_Still_To_Come();
