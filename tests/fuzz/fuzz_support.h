// What every fuzz target shares: the null host, a scratch folder of its own
// as the working directory (the readers open files by game path), the input
// written as a file there, and a reader that takes the input's first bytes
// as the parameters of a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Once per process: resets the null host (no log, no frames) and enters a
// new scratch folder, removed again at exit.
void Enter_Scratch_Folder();

// Writes the bytes to path (relative to the scratch folder, '/' separated;
// the folders on the way are made).
void Write_Input_File(const char* path, const uint8_t* data, size_t size);

// Takes values from the front of the input; what is left is the payload.
// A value the input no longer holds reads as 0.
class Input {
  public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte();
    uint16_t U16();
    uint32_t U32();
    const uint8_t* Rest() const { return data_; }
    size_t Rest_Size() const { return size_; }
    // The rest as a string cut at its first NUL, as a C string would read it.
    std::string Rest_As_Text() const;

  private:
    const uint8_t* data_;
    size_t size_;
};

}  // namespace fuzz
