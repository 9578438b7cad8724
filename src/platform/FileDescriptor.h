/*
 * Ties a descriptor's lifetime to one object that can be moved but not copied, so two owners never
 * close the same number. A negative number means nothing is held, which also covers a failed open.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

/// Owns an open file, pipe or socket, and closes it.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int opened) : number(opened) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        // The old descriptor passes to `other` and is closed when that object goes.
        std::swap(number, other.number);
        return *this;
    }
    ~FileDescriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }
    int Get() const { return number; }

private:
    int number = -1;
};

}  // namespace platform
