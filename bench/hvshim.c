// Preload shim for the benchmarks: logs when the program hands sound to
// libpulse and when it pushes pixels to the X server, with both clocks,
// so latencies are measured at the call, not through the sound monitor.
//
// Log file: $HVBENCH_LOG (nothing is logged without it). One line per event:
//   EVENT REAL_NS MONO_NS KERNEL_REAL_NS CPU_US SYS_US [DETAIL]
// REAL_NS is CLOCK_REALTIME as the program sees it (faked when libfaketime is
// preloaded too), KERNEL_REAL_NS the real wall clock straight from the
// kernel, MONO_NS CLOCK_MONOTONIC, CPU_US the process's user+system time
// and SYS_US the system part of it.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static int log_fd = -1;
static int draws_logged;
enum { kMaxDraws = 40 }; // the first paints are what matters; keep the log short at rest

static int64_t ns(const struct timespec* t)
{
    return (int64_t)t->tv_sec * 1000000000 + t->tv_nsec;
}

static void log_event(const char* event, const char* fmt, ...)
{
    if (log_fd < 0)
        return;
    struct timespec real, mono, kreal;
    clock_gettime(CLOCK_REALTIME, &real);
    clock_gettime(CLOCK_MONOTONIC, &mono);
    syscall(SYS_clock_gettime, CLOCK_REALTIME, &kreal);
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    const long long sys = (long long)ru.ru_stime.tv_sec * 1000000 + ru.ru_stime.tv_usec;
    const long long cpu = (long long)ru.ru_utime.tv_sec * 1000000 + ru.ru_utime.tv_usec + sys;
    char line[256];
    int n = snprintf(line, sizeof line, "%s %lld %lld %lld %lld %lld", event, (long long)ns(&real),
                     (long long)ns(&mono), (long long)ns(&kreal), cpu, sys);
    if (fmt && n > 0 && n < (int)sizeof line) {
        line[n++] = ' ';
        va_list ap;
        va_start(ap, fmt);
        int m = vsnprintf(line + n, sizeof line - (size_t)n, fmt, ap);
        va_end(ap);
        if (m > 0)
            n += m;
    }
    if (n >= (int)sizeof line - 1)
        n = (int)sizeof line - 2;
    line[n++] = '\n';
    // One write per line with O_APPEND: lines of different threads never mix.
    ssize_t ignored = write(log_fd, line, (size_t)n);
    (void)ignored;
}

__attribute__((constructor)) static void shim_init(void)
{
    const char* path = getenv("HVBENCH_LOG");
    if (path && *path)
        log_fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    log_event("start", "%d", (int)getpid());
}

// ---- libpulse (asynchronous API; libpulse-simple goes through it too) --------
typedef struct pa_threaded_mainloop pa_threaded_mainloop;
typedef struct pa_stream pa_stream;
typedef pa_threaded_mainloop* (*ml_new_fn)(void);
typedef void (*ml_free_fn)(pa_threaded_mainloop*);
typedef int (*connect_playback_fn)(pa_stream*, const char*, const void*, int, const void*, pa_stream*);
typedef int (*stream_write_fn)(pa_stream*, const void*, size_t, void (*)(void*), int64_t, int);
typedef void* (*stream_drain_fn)(pa_stream*, void*, void*);

// The real function: next in the global scope, or in LIB, which may have come
// in privately with a plugin (Qt's xcb platform plugin brings libxcb-shm, the
// clock's sound module libpulse and libsndfile).
static void* sym_in(const char* name, const char* lib)
{
    void* p = dlsym(RTLD_NEXT, name);
    if (!p && lib) {
        void* handle = dlopen(lib, RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            p = dlsym(handle, name);
    }
    if (!p) {
        fprintf(stderr, "hvshim: %s not found\n", name);
        abort();
    }
    return p;
}

#define XCB "libxcb.so.1"

// A connection begins with its event loop; new_end marks the stream being
// asked for, once the context is connected.
pa_threaded_mainloop* pa_threaded_mainloop_new(void)
{
    static ml_new_fn real;
    if (!real)
        real = (ml_new_fn)sym_in("pa_threaded_mainloop_new", "libpulse.so.0");
    log_event("new_begin", NULL);
    return real();
}

int pa_stream_connect_playback(pa_stream* s, const char* dev, const void* attr, int flags, const void* volume,
                               pa_stream* sync)
{
    static connect_playback_fn real;
    if (!real)
        real = (connect_playback_fn)sym_in("pa_stream_connect_playback", "libpulse.so.0");
    log_event("new_end", NULL);
    return real(s, dev, attr, flags, volume, sync);
}

int pa_stream_write(pa_stream* s, const void* data, size_t bytes, void (*free_cb)(void*), int64_t offset, int seek)
{
    static stream_write_fn real;
    if (!real)
        real = (stream_write_fn)sym_in("pa_stream_write", "libpulse.so.0");
    log_event("write", "%zu", bytes);
    return real(s, data, bytes, free_cb, offset, seek);
}

void* pa_stream_drain(pa_stream* s, void* cb, void* userdata)
{
    static stream_drain_fn real;
    if (!real)
        real = (stream_drain_fn)sym_in("pa_stream_drain", "libpulse.so.0");
    log_event("drain_begin", NULL);
    return real(s, cb, userdata);
}

void pa_threaded_mainloop_free(pa_threaded_mainloop* m)
{
    static ml_free_fn real;
    if (!real)
        real = (ml_free_fn)sym_in("pa_threaded_mainloop_free", "libpulse.so.0");
    real(m);
    log_event("free", NULL);
}

// ---- libsndfile: a recording being opened ------------------------------------------
typedef struct SNDFILE_tag SNDFILE;
typedef SNDFILE* (*sf_open_fd_fn)(int, int, void*, int);

SNDFILE* sf_open_fd(int fd, int mode, void* info, int close_desc)
{
    static sf_open_fd_fn real;
    if (!real)
        real = (sf_open_fd_fn)sym_in("sf_open_fd", "libsndfile.so.1");
    log_event("open_file", NULL);
    return real(fd, mode, info, close_desc);
}

// ---- xcb: pixels reaching a drawable -------------------------------------------
// Only the ids matter here; the cookies are plain structs of one unsigned int.
typedef struct {
    unsigned int sequence;
} cookie_t;
typedef struct xcb_connection_t xcb_connection_t;
typedef cookie_t (*copy_area_fn)(xcb_connection_t*, uint32_t, uint32_t, uint32_t, int16_t, int16_t, int16_t, int16_t,
                                 uint16_t, uint16_t);
typedef cookie_t (*shm_put_image_fn)(xcb_connection_t*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t,
                                     uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t,
                                     uint32_t);
typedef cookie_t (*put_image_fn)(xcb_connection_t*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t,
                                 uint8_t, uint8_t, uint32_t, const uint8_t*);
typedef int (*flush_fn)(xcb_connection_t*);

static int flush_pending;

cookie_t xcb_copy_area(xcb_connection_t* c, uint32_t src, uint32_t dst, uint32_t gc, int16_t sx, int16_t sy, int16_t dx,
                       int16_t dy, uint16_t w, uint16_t h)
{
    static copy_area_fn real;
    if (!real)
        real = (copy_area_fn)sym_in("xcb_copy_area", XCB);
    if (draws_logged < kMaxDraws) {
        ++draws_logged;
        flush_pending = 1;
        log_event("draw", "copy_area 0x%x %ux%u", dst, w, h);
    }
    return real(c, src, dst, gc, sx, sy, dx, dy, w, h);
}

cookie_t xcb_shm_put_image(xcb_connection_t* c, uint32_t drawable, uint32_t gc, uint16_t tw, uint16_t th, uint16_t sx,
                           uint16_t sy, uint16_t sw, uint16_t sh, int16_t dx, int16_t dy, uint8_t depth, uint8_t format,
                           uint8_t send_event, uint32_t shmseg, uint32_t offset)
{
    static shm_put_image_fn real;
    if (!real)
        real = (shm_put_image_fn)sym_in("xcb_shm_put_image", "libxcb-shm.so.0");
    if (draws_logged < kMaxDraws) {
        ++draws_logged;
        flush_pending = 1;
        log_event("draw", "shm_put_image 0x%x %ux%u", drawable, sw, sh);
    }
    return real(c, drawable, gc, tw, th, sx, sy, sw, sh, dx, dy, depth, format, send_event, shmseg, offset);
}

cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t w, uint16_t h,
                       int16_t dx, int16_t dy, uint8_t pad, uint8_t depth, uint32_t len, const uint8_t* data)
{
    static put_image_fn real;
    if (!real)
        real = (put_image_fn)sym_in("xcb_put_image", XCB);
    if (draws_logged < kMaxDraws) {
        ++draws_logged;
        flush_pending = 1;
        log_event("draw", "put_image 0x%x %ux%u", drawable, w, h);
    }
    return real(c, format, drawable, gc, w, h, dx, dy, pad, depth, len, data);
}

typedef cookie_t (*map_window_fn)(xcb_connection_t*, uint32_t);

// Showing a window: what follows until its first paint is the window
// manager's and the X server's part.
cookie_t xcb_map_window(xcb_connection_t* c, uint32_t window)
{
    static map_window_fn real;
    if (!real)
        real = (map_window_fn)sym_in("xcb_map_window", XCB);
    log_event("map", "0x%x", window);
    return real(c, window);
}

int xcb_flush(xcb_connection_t* c)
{
    static flush_fn real;
    if (!real)
        real = (flush_fn)sym_in("xcb_flush", XCB);
    int r = real(c);
    if (flush_pending) {
        flush_pending = 0;
        log_event("flush", NULL);
    }
    return r;
}

// ---- xcb: key presses as the program reads them from the server ------------------
// The first two bytes of every event: its type (top bit: sent by a client) and,
// for a key press, the key code.
typedef struct {
    uint8_t response_type;
    uint8_t detail;
} event_head_t;
typedef event_head_t* (*event_fn)(xcb_connection_t*);

static event_head_t* note_key(event_head_t* e)
{
    if (e && (e->response_type & 0x7f) == 2)
        log_event("key", "%u", e->detail);
    return e;
}

event_head_t* xcb_wait_for_event(xcb_connection_t* c)
{
    static event_fn real;
    if (!real)
        real = (event_fn)sym_in("xcb_wait_for_event", XCB);
    return note_key(real(c));
}

event_head_t* xcb_poll_for_event(xcb_connection_t* c)
{
    static event_fn real;
    if (!real)
        real = (event_fn)sym_in("xcb_poll_for_event", XCB);
    return note_key(real(c));
}

event_head_t* xcb_poll_for_queued_event(xcb_connection_t* c)
{
    static event_fn real;
    if (!real)
        real = (event_fn)sym_in("xcb_poll_for_queued_event", XCB);
    return note_key(real(c));
}
