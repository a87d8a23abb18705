// The map commands of the scripts: the map triple, the actor sprite line and
// the map palette fades.
#pragma once

// Copies the path into MIM and loads the tile image from it.
void Set_Mi2_File(const char* path);
// Copies the path into MAP and loads the layers from it (which sets NO and
// WAR and runs the village's set-up function); MAP keeps the script's
// spelling.
void Set_Map_File(const char* path);
// Copies the path into PAL only; the next map fade-in applies it.
void Set_Col_File(const char* path);
// "N<bank> E<slot> S<gait> A<chunk> F<path>": the key letters in any order
// and either case, the path everything after the first F.
void Load_Npc_Sprite_Cmd(const char* text);
// The plain, night and grey fade-ins of the map palette, and the fade-out.
void Fade_In_Map_Pal();
void Fade_In_Map_Pal_Dark();
void Fade_In_Map_Pal_Grey();
void Fade_Out_Map_Pal();
