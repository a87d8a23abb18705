// The WAV parser, over a file in memory and through the effect player: a
// parsed data chunk lies inside the file, and playing the file (several
// times, so buffers are released and made again) reads nothing outside it.
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "platform/sound/sound.h"
#include "platform/sound/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Enter_Scratch_Folder();
    static bool sound_ready = false;
    if (!sound_ready) {
        Init_Sound(nullptr);
        sound_ready = true;
    }
    // The parser on exactly the file's bytes, in a buffer of its own size.
    uint8_t* copy = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(copy, data, size);
    WaveFormat format;
    size_t offset = 0, data_size = 0;
    if (Parse_Wave(copy, size, &format, &offset, &data_size)) {
        if (offset > size || data_size > size - offset) std::abort();
    }
    std::free(copy);

    fuzz::Write_Input_File("WAV/FUZZ.WAV", data, size);
    for (int i = 0; i < 3; ++i) Play_Wave("Wav\\Fuzz.wav");
    Stop_Wave();
    return 0;
}
