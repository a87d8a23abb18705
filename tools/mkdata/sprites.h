// Actor sprite files (chunks of 32 frames of 64 x 96, facing-major), the
// treasure-box file and the speakers' 300 x 300 portraits, all 8-bit in the
// common palette with colour 0 transparent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int NPC_FRAME_W = 64;
constexpr int NPC_FRAME_H = 96;
constexpr int NPC_CHUNK_FRAMES = 32;
constexpr int NPC_CHUNK_BYTES = NPC_FRAME_W * NPC_FRAME_H * NPC_CHUNK_FRAMES;  // 196,608

// Looks: "hero" (red and gold, crowned), "person", "heart" (the save
// point), "sit" (the hero seated), "box" (the treasure box: frame 0 shut,
// frame 8 open). Chunk k shows gait k (0 standing, 1 walking, 2 running,
// 3 arms raised); every figure carries its label over its head.
std::vector<uint8_t> Make_Npc_Sprite_File(const std::string& label, const std::string& look,
                                          int chunks);
// A portrait: the speaker's bust in its colours, its number and label.
std::vector<uint8_t> Make_Portrait(int speaker, const std::string& label, const std::string& look);
