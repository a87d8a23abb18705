/*
 * Opens, measures, reads and writes files through the host's calls, with plain integer handles.
 * The whole-file functions open the path, do their work and close the handle before they return,
 * so no handle outlives the call. An open file's size is found by seeking, and the readers use it
 * to turn a length of 0 into a real count. The file position belongs to the handle, so consecutive
 * reads on one handle carry on where the last one ended.
 */
#include "platform/files/files.h"

#include <cstdlib>
#include <cstring>

#include "host/host.h"

int Open_File(const char* path, int mode) {
    return host::file_open(path, mode == 1 ? host::FILE_WRITE : host::FILE_READ);
}

int Open_File_Read(const char* path) { return Open_File(path, 0); }

int Create_File(const char* path) {
    int handle = host::file_create(path);
    if (handle == host::FILE_ERROR) return FILE_HANDLE_ERROR;
    // The creation truncates; the game then writes through a handle of its own.
    host::file_close(handle);
    return Open_File(path, 1);
}

void Close_File(int handle) {
    if (handle != FILE_HANDLE_ERROR) host::file_close(handle);
}

// Seeks to the end to learn the size, then returns to the saved position so the caller's next read
// is not disturbed.
long Get_Open_File_Size(int handle) {
    long position = host::file_seek(handle, 0, host::SEEK_FROM_CURRENT);
    if (position < 0) return -1;
    long size = host::file_seek(handle, 0, host::SEEK_FROM_END);
    host::file_seek(handle, position, host::SEEK_FROM_START);
    return size;
}

// An origin other than 1 or 2 counts from the start.
long Seek_File(int handle, long offset, int origin) {
    host::SeekOrigin from = origin == 2   ? host::SEEK_FROM_END
                            : origin == 1 ? host::SEEK_FROM_CURRENT
                                          : host::SEEK_FROM_START;
    return host::file_seek(handle, offset, from);
}

long Read_File_Data(int handle, void* buffer, size_t capacity, long n) {
    if (n < 0) return -1;
    if (n == 0) {
        n = Get_Open_File_Size(handle);
        if (n < 0) return -1;
    }
    // n is not negative here, so the cast cannot turn it into a huge count. A request for 1,000
    // bytes into a buffer of 768 reads 768.
    size_t count = static_cast<size_t>(n) < capacity ? static_cast<size_t>(n) : capacity;
    if (count == 0) return 0;
    return host::file_read(handle, buffer, static_cast<long>(count));
}

long Write_File_Data(int handle, const void* buffer, long n) {
    if (n <= 0) return 0;
    return host::file_write(handle, buffer, n);
}

// Zeroes the part of a fixed-size request that the file did not cover.
static void Zero_Rest(void* buffer, size_t capacity, long n, long got) {
    if (n <= 0) return;
    size_t want = static_cast<size_t>(n) < capacity ? static_cast<size_t>(n) : capacity;
    // A failed read (-1) counts as no bytes, so the full request is cleared. With 768 wanted and
    // 700 read, the 68 bytes from offset 700 become 0.
    size_t have = got > 0 ? static_cast<size_t>(got) : 0;
    if (have < want) std::memset(static_cast<uint8_t*>(buffer) + have, 0, want - have);
}

uint8_t* Load_File(const char* path, size_t max_bytes, size_t* size_out) {
    if (size_out) *size_out = 0;
    int handle = Open_File_Read(path);
    if (handle == FILE_HANDLE_ERROR) return nullptr;
    long size = Get_Open_File_Size(handle);
    if (size < 0) {
        Close_File(handle);
        return nullptr;
    }
    size_t count = static_cast<size_t>(size) < max_bytes ? static_cast<size_t>(size) : max_bytes;
    // One byte at least, so an empty file is a buffer and not a failure.
    uint8_t* buffer = static_cast<uint8_t*>(std::calloc(count ? count : 1, 1));
    if (!buffer) {
        Close_File(handle);
        return nullptr;
    }
    long got = count ? host::file_read(handle, buffer, static_cast<long>(count)) : 0;
    Close_File(handle);
    // A short read still returns the buffer, so this count is how the caller learns of it.
    if (size_out) *size_out = got > 0 ? static_cast<size_t>(got) : 0;
    return buffer;
}

int Read_File(const char* path, void* buffer, size_t capacity, long n) {
    int handle = Open_File_Read(path);
    if (handle == FILE_HANDLE_ERROR) return 0;
    long got = Read_File_Data(handle, buffer, capacity, n);
    Close_File(handle);
    Zero_Rest(buffer, capacity, n, got);
    return 1;
}

long Read_File_At(const char* path, void* buffer, size_t capacity, long n, long offset) {
    int handle = Open_File_Read(path);
    if (handle == FILE_HANDLE_ERROR) return 0;
    long size = Get_Open_File_Size(handle);
    long want = n;
    if (want == 0) want = size > offset ? size - offset : 0;
    // Must come before the comparison below, where a negative length cast to size_t would pass for
    // a huge one and be clipped to the full capacity.
    if (want < 0) want = 0;
    if (static_cast<size_t>(want) > capacity) want = static_cast<long>(capacity);
    long got = 0;
    if (want > 0 && offset >= 0 && Seek_File(handle, offset, 0) == offset)
        got = host::file_read(handle, buffer, want);
    Close_File(handle);
    // Tests n, not want, so a read to the end of the file zeroes nothing. For a file of 100 bytes,
    // n = 50 and offset 80, 20 bytes are read, 30 are zeroed and 50 is returned.
    if (n > 0) Zero_Rest(buffer, capacity, want, got);
    return want;
}

int Write_File(const char* path, const void* buffer, long n) {
    int handle = Create_File(path);
    if (handle == FILE_HANDLE_ERROR) return 0;
    long written = Write_File_Data(handle, buffer, n);
    Close_File(handle);
    // With n of 0 or less the file is left empty and the result is 1.
    return written == (n > 0 ? n : 0) ? 1 : 0;
}

long Get_File_Size(const char* path) {
    int handle = Open_File_Read(path);
    if (handle == FILE_HANDLE_ERROR) return -1;
    long size = Get_Open_File_Size(handle);
    Close_File(handle);
    return size;
}

void Set_Extension(char* path, size_t capacity, const char* extension) {
    if (capacity == 0) return;
    size_t i = 0;
    while (i < capacity && path[i] != '\0' && path[i] != '.') ++i;
    if (i + 1 >= capacity) {
        // No room for the dot: the name is left as it was, terminated.
        path[capacity - 1] = '\0';
        return;
    }
    path[i++] = '.';
    // Stops one place early to keep room for the terminator: "AB.X" with capacity 6 and extension
    // "COL" becomes "AB.CO".
    for (const char* e = extension; *e != '\0' && i + 1 < capacity; ++e) path[i++] = *e;
    path[i] = '\0';
}
