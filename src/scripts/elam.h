// Elam, region 0: the prologue village where every new game begins.
#pragma once

constexpr int ELAM_VILLAGE = 0;

// Takes the party into Elam: the slots reset, the village map's triple and
// the party's sprite lines.
void Enter_Elam();
