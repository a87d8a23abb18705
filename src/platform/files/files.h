// Files by game path: a thin handle layer over the host's file calls, and
// whole-file reads and writes that open, work and close within one call.
//
// Every reader takes the capacity of its destination and never writes past
// it. A request longer than the file fills what the file holds and zeroes
// the rest of the request, so a caller that needs a fixed size (a palette,
// a header) never reads stale bytes; a whole-file read (n = 0) touches
// nothing beyond the file's bytes.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int FILE_HANDLE_ERROR = -1;

// Handle level. Modes: 0 read, 1 write; origins: 0 start, 1 current, 2 end.
int Open_File(const char* path, int mode);
int Open_File_Read(const char* path);
// Creates the file or truncates it to 0 bytes; a handle for writing or -1.
int Create_File(const char* path);
void Close_File(int handle);
// The size in bytes; the file position is kept. -1 on a bad handle.
long Get_Open_File_Size(int handle);
long Seek_File(int handle, long offset, int origin);
// Reads n bytes from the position (n = 0: as many as the whole file holds,
// its size, not what remains), at most capacity. Returns the bytes read, -1
// on error.
long Read_File_Data(int handle, void* buffer, size_t capacity, long n);
// Writes n bytes; returns the count written, -1 on error.
long Write_File_Data(int handle, const void* buffer, long n);

// Whole-file level.
// A new buffer of the file's size (at most max_bytes) holding the file; the
// count in *size_out when given. Null when the file cannot be opened or the
// memory cannot be had. Free it with std::free.
uint8_t* Load_File(const char* path, size_t max_bytes, size_t* size_out = nullptr);
// The first n bytes (n = 0: the whole file) into buffer, at most capacity.
// 1, or 0 when the file cannot be opened (buffer untouched).
int Read_File(const char* path, void* buffer, size_t capacity, long n);
// n bytes from offset (n = 0: to the end), at most capacity. Returns the
// count it set out to read (n or size - offset, clipped to the capacity);
// 0 and the buffer untouched when the file cannot be opened.
long Read_File_At(const char* path, void* buffer, size_t capacity, long n, long offset);
// Creates the file and writes n bytes. 1, or 0 when it cannot be created or
// a write falls short.
int Write_File(const char* path, const void* buffer, long n);
// The size in bytes, -1 when the file cannot be opened.
long Get_File_Size(const char* path);
// Replaces everything from the first '.' (or appends '.' at the end) with
// the extension; the path never grows past capacity (the extension is cut).
void Set_Extension(char* path, size_t capacity, const char* extension);
