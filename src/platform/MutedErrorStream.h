#pragma once

#include <fcntl.h>

#include "platform/FileDescriptor.h"

namespace platform {

/// Discards the standard error stream while it lives. System libraries complain there at length while SDL
/// merely tries which displays and loudspeakers exist.
class MutedErrorStream {
public:
    MutedErrorStream() { dup2(FileDescriptor(open("/dev/null", O_WRONLY | O_CLOEXEC)).Get(), STDERR_FILENO); }
    ~MutedErrorStream() { dup2(original.Get(), STDERR_FILENO); }

private:
    FileDescriptor original{dup(STDERR_FILENO)};
};

}  // namespace platform
