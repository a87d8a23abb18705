// The file layer by game path: the resolver (either separator, any case,
// absolute paths and ".." refused), the fixed-size and positioned reads
// into buffers of a given capacity, and the extension rewrite of the map
// commands' names.
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "platform/files/files.h"

namespace {

// A small tree to resolve against, made once.
void Set_Up_Once() {
    static bool done = false;
    if (done) return;
    done = true;
    const uint8_t bytes[] = "0123456789abcdef";
    fuzz::Write_Input_File("Map/Elam1.MA2", bytes, 16);
    fuzz::Write_Input_File("Map/elam1.ma2", bytes, 8);
    fuzz::Write_Input_File("CD/Track03.wav", bytes, 4);
    fuzz::Write_Input_File("VORN0.DAT", bytes, 12);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Enter_Scratch_Folder();
    Set_Up_Once();
    fuzz::Input in(data, size);
    const size_t capacity = in.Byte();
    const long n = static_cast<int8_t>(in.Byte());
    const long offset = static_cast<int8_t>(in.Byte());
    const size_t name_capacity = in.Byte() % 48;
    const std::string path = in.Rest_As_Text();

    // Exactly the capacity, so a read past it is caught.
    uint8_t* buffer = static_cast<uint8_t*>(std::malloc(capacity ? capacity : 1));
    Read_File(path.c_str(), buffer, capacity, n);
    const long want = Read_File_At(path.c_str(), buffer, capacity, n, offset);
    if (want < 0 || static_cast<size_t>(want) > capacity) std::abort();
    size_t loaded = 0;
    if (uint8_t* whole = Load_File(path.c_str(), capacity, &loaded)) {
        if (loaded > capacity) std::abort();
        std::free(whole);
    }
    Get_File_Size(path.c_str());
    std::free(buffer);

    // The extension rewrite never grows the name past its buffer.
    char* name = static_cast<char*>(std::malloc(name_capacity ? name_capacity : 1));
    if (name_capacity) {
        const size_t copied = path.size() < name_capacity - 1 ? path.size() : name_capacity - 1;
        std::memcpy(name, path.data(), copied);
        name[copied] = '\0';
    }
    Set_Extension(name, name_capacity, "MA2");
    if (name_capacity && strnlen(name, name_capacity) >= name_capacity) std::abort();
    std::free(name);
    return 0;
}
