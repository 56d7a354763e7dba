// Writes the greeting to standard output.
//
// The greeting is flushed here rather than left to the exit path, so that a
// failed write (closed or read-only descriptor, full disk, broken pipe with
// SIGPIPE ignored) is seen and reported instead of ending with status 0.

#include <cerrno>
#include <cstdio>
#include <cstring>

int main()
{
    // A line feed, a space and the words; no line break at the end.
    static constexpr char greeting[] = "\n Hello, world!";

    std::printf(greeting);
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return 0;
    }
    std::fprintf(stderr, "hello: write error: %s\n", std::strerror(errno));
    return 1;
}
