// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program from exec to its first top-level window being mapped and to the first time
// a chosen pixel of that window shows its finished colour, then reads its resident memory
// once it has been idle for a while.
//
//   frametimer FX FY EXPECT IDLE_MS -- program [args...]
//
// FX, FY: the pixel as fractions of the window's width and height. EXPECT: the finished
// colour as RRGGBB, or "-" to only report the colour the pixel has after IDLE_MS
// (calibration). Prints one line: map_ms frame_ms rss_kb hwm_kb colour.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static long windowPid(Display *display, Window window)
{
    Atom atom = XInternAtom(display, "_NET_WM_PID", True);
    if (atom == None)
        return -1;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = NULL;
    long pid = -1;
    if (XGetWindowProperty(display, window, atom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data)
            == Success
        && data && count == 1)
        pid = (long)*(unsigned long *)data;
    if (data)
        XFree(data);
    return pid;
}

static unsigned long pixelAt(Display *display, Window window, int x, int y)
{
    XImage *image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0xffffffffUL;
    unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

static long statusField(pid_t pid, const char *field)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *file = fopen(path, "r");
    if (!file)
        return -1;
    char line[256];
    long value = -1;
    size_t length = strlen(field);
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, field, length) == 0 && line[length] == ':') {
            value = strtol(line + length + 1, NULL, 10);
            break;
        }
    }
    fclose(file);
    return value;
}

static int ignoreErrors(Display *display, XErrorEvent *event)
{
    (void)display;
    (void)event;
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 7 || strcmp(argv[5], "--") != 0) {
        fprintf(stderr, "usage: %s FX FY RRGGBB|- IDLE_MS -- program [args...]\n", argv[0]);
        return 2;
    }
    const double fx = atof(argv[1]);
    const double fy = atof(argv[2]);
    const int calibrate = strcmp(argv[3], "-") == 0;
    const unsigned long expect = calibrate ? 0 : strtoul(argv[3], NULL, 16);
    const int idleMs = atoi(argv[4]);

    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "cannot open display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[6], argv + 6);
        _exit(127);
    }

    Window window = None;
    double mapped = -1;
    while (window == None) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.override_redirect)
            continue;
        const double when = nowMs();
        if (windowPid(display, event.xmap.window) == child) {
            window = event.xmap.window;
            mapped = when - start;
        }
    }

    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    const int x = (int)(attributes.width * fx);
    const int y = (int)(attributes.height * fy);

    double frame = -1;
    unsigned long colour = 0;
    if (!calibrate) {
        // Sampled every millisecond: finer than the figures we compare.
        const double deadline = nowMs() + 20000;
        while (nowMs() < deadline) {
            colour = pixelAt(display, window, x, y);
            if (colour == expect) {
                frame = nowMs() - start;
                break;
            }
            usleep(1000);
        }
    }
    usleep((useconds_t)idleMs * 1000);
    colour = pixelAt(display, window, x, y);
    const long rss = statusField(child, "VmRSS");
    const long hwm = statusField(child, "VmHWM");
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    printf("%.1f %.1f %ld %ld %06lx\n", mapped, frame, rss, hwm, colour);
    XCloseDisplay(display);
    return frame < 0 && !calibrate ? 1 : 0;
}
