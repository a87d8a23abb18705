// The headless runner's input script: any text is either taken or refused
// with the number of a line it holds and that line's text. (The script is
// only parsed here: running it would write its "dump" files.)
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "host/null/null_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Enter_Scratch_Folder();
    const std::string text(reinterpret_cast<const char*>(data), size);
    host::null::ScriptError error;
    if (!host::null::load_script(text, &error)) {
        int lines = 1;
        for (char c : text) lines += c == '\n';
        if (error.line < 1 || error.line > lines) std::abort();
        if (error.why.empty()) std::abort();
    }
    return 0;
}
