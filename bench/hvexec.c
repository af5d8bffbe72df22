// Starts a program under the benchmark's shim and notes, in the shim's log,
// the moment just before the exec, so that a start is timed from the exec
// itself and not from the shell's launch (subshell, setsid, env):
//   hvexec SHIM PROGRAM [ARGS...]
// SHIM goes into LD_PRELOAD of PROGRAM alone. The line has the shim's format:
//   exec REAL_NS MONO_NS KERNEL_REAL_NS 0 0 PROGRAM
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static long long ns(clockid_t clock)
{
    struct timespec t;
    clock_gettime(clock, &t);
    return (long long)t.tv_sec * 1000000000 + t.tv_nsec;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s SHIM PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    if (setenv("LD_PRELOAD", argv[1], 1) != 0) {
        perror("hvexec: LD_PRELOAD");
        return 1;
    }
    const char* path = getenv("HVBENCH_LOG");
    int fd = path && *path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    if (fd >= 0) {
        char line[512];
        // No faked clock here, so the real wall clock serves for both.
        const long long real = ns(CLOCK_REALTIME);
        int n = snprintf(line, sizeof line, "exec %lld %lld %lld 0 0 %s\n", real, ns(CLOCK_MONOTONIC), real, argv[2]);
        if (n > 0 && n < (int)sizeof line && write(fd, line, (size_t)n) != n)
            perror("hvexec: log");
        close(fd);
    }
    execv(argv[2], argv + 2);
    perror("hvexec: exec");
    return 127;
}
