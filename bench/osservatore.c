/* The start-up benchmark's watcher: it measures a program from outside, by
 * the pixels the X server holds, as a pupil would see it start.
 *
 *   osservatore dialogo|finestra [-q MS] COMMAND [ARG...]
 *
 * It starts COMMAND in a process group of its own and watches the screen:
 *
 *   dialogo   the first top-level window titled "Vorbello" (the name
 *             prompt) is painted;
 *   finestra  each window titled "Vorbello" is answered with real keys as
 *             soon as it holds the input focus and has begun to paint (the
 *             first with "Anna" and Enter, the next with Enter), and the
 *             window whose title begins with "Vorbellare" is painted.
 *
 * A window counts as painted at the last change of its pixels, once they
 * have not changed for MS milliseconds (200 unless given): the DAMAGE
 * extension says when something on the screen is drawn, and each time the
 * window's pixels are read (MIT-SHM) and compared with the last reading;
 * a report that leaves them as they were is not a change. The time of a
 * change is when the watcher learnt of it, within a millisecond. Just before it
 * ends the program (SIGKILL to its group) the watcher reads the peak
 * resident size of the program's first process (VmHWM: under wine, the
 * Windows process's working-set peak).
 *
 * It prints one line: the milliseconds from the start of COMMAND to the
 * moment measured, and the peak resident size in kB. Exit status 1 if the
 * moment never came within 30 s. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double adesso(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static Display* dpy;
static Atom nomeNet, utf8;

/* The window's title, _NET_WM_NAME or else WM_NAME; empty if none. */
static void titolo(Window w, char* dove, size_t quanto) {
    dove[0] = 0;
    Atom tipo;
    int formato;
    unsigned long n, resto;
    unsigned char* dati = NULL;
    if (XGetWindowProperty(dpy, w, nomeNet, 0, 64, False, utf8, &tipo, &formato, &n, &resto, &dati) == Success &&
        dati) {
        snprintf(dove, quanto, "%s", (char*)dati);
        XFree(dati);
        return;
    }
    char* vecchio = NULL;
    if (XFetchName(dpy, w, &vecchio) && vecchio) {
        snprintf(dove, quanto, "%s", vecchio);
        XFree(vecchio);
    }
}

static int ignora(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0; /* a window that went away between two requests */
}

/* The first viewable window titled as asked (exactly, or by its start),
 * among the top-level windows and their children (a window manager's frame
 * holds the client), and not in the list of those already done. */
static Window cerca(const char* voluto, int prefisso, const Window* fatte, int nFatte) {
    Window radice, padre, *figli = NULL;
    unsigned int n = 0;
    Window trovata = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &radice, &padre, &figli, &n)) return 0;
    for (unsigned int k = 0; k < n && !trovata; ++k) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy, figli[k], &a) || a.map_state != IsViewable) continue;
        Window candidati[64];
        int nc = 0;
        candidati[nc++] = figli[k];
        Window r2, p2, *nipoti = NULL;
        unsigned int m = 0;
        if (XQueryTree(dpy, figli[k], &r2, &p2, &nipoti, &m)) {
            for (unsigned int j = 0; j < m && nc < 64; ++j) candidati[nc++] = nipoti[j];
            if (nipoti) XFree(nipoti);
        }
        for (int c = 0; c < nc && !trovata; ++c) {
            char t[256];
            titolo(candidati[c], t, sizeof t);
            int buono = prefisso ? strncmp(t, voluto, strlen(voluto)) == 0 : strcmp(t, voluto) == 0;
            if (!buono) continue;
            XWindowAttributes b;
            if (!XGetWindowAttributes(dpy, candidati[c], &b) || b.map_state != IsViewable) continue;
            int gia = 0;
            for (int f = 0; f < nFatte; ++f) gia |= fatte[f] == candidati[c];
            if (!gia) trovata = candidati[c];
        }
    }
    if (figli) XFree(figli);
    return trovata;
}

/* The window's pixels, read through shared memory. */
typedef struct {
    XShmSegmentInfo shm;
    XImage* img;
    int larghezza, altezza;
} Lettura;

static void liberaLettura(Lettura* l) {
    if (!l->img) return;
    XShmDetach(dpy, &l->shm);
    XDestroyImage(l->img);
    shmdt(l->shm.shmaddr);
    shmctl(l->shm.shmid, IPC_RMID, NULL);
    l->img = NULL;
}

/* A hash of the window's pixels, or 0 if they cannot be read. */
static uint64_t impronta(Lettura* l, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable) return 0;
    if (!l->img || l->larghezza != a.width || l->altezza != a.height) {
        liberaLettura(l);
        l->img = XShmCreateImage(dpy, a.visual, a.depth, ZPixmap, NULL, &l->shm, a.width, a.height);
        if (!l->img) return 0;
        l->shm.shmid = shmget(IPC_PRIVATE, l->img->bytes_per_line * l->img->height, IPC_CREAT | 0600);
        l->shm.shmaddr = l->img->data = shmat(l->shm.shmid, NULL, 0);
        l->shm.readOnly = False;
        XShmAttach(dpy, &l->shm);
        l->larghezza = a.width;
        l->altezza = a.height;
    }
    if (!XShmGetImage(dpy, w, l->img, 0, 0, AllPlanes)) return 0;
    uint64_t h = 1469598103934665603ull;
    const uint64_t* p = (const uint64_t*)l->img->data;
    size_t n = (size_t)l->img->bytes_per_line * l->img->height / 8;
    for (size_t k = 0; k < n; ++k) h = (h ^ p[k]) * 1099511628211ull;
    return h ? h : 1;
}

/* A key pressed and released, to whatever has the focus. */
static void tasto(KeySym s, int maiuscola) {
    KeyCode c = XKeysymToKeycode(dpy, s), shift = XKeysymToKeycode(dpy, XK_Shift_L);
    if (maiuscola) XTestFakeKeyEvent(dpy, shift, True, CurrentTime);
    XTestFakeKeyEvent(dpy, c, True, CurrentTime);
    XTestFakeKeyEvent(dpy, c, False, CurrentTime);
    if (maiuscola) XTestFakeKeyEvent(dpy, shift, False, CurrentTime);
}

/* Whether the focus is in w or in a window inside it. */
static int haFuoco(Window w) {
    Window f;
    int stato;
    XGetInputFocus(dpy, &f, &stato);
    while (f && f != PointerRoot && f != DefaultRootWindow(dpy)) {
        if (f == w) return 1;
        Window radice, padre, *figli = NULL;
        unsigned int n;
        if (!XQueryTree(dpy, f, &radice, &padre, &figli, &n)) return 0;
        if (figli) XFree(figli);
        f = padre;
    }
    return 0;
}

static long piccoRss(pid_t pid) {
    char percorso[64], riga[256];
    snprintf(percorso, sizeof percorso, "/proc/%d/status", (int)pid);
    FILE* f = fopen(percorso, "r");
    long kb = -1;
    if (!f) return -1;
    while (fgets(riga, sizeof riga, f))
        if (sscanf(riga, "VmHWM: %ld", &kb) == 1) break;
    fclose(f);
    return kb;
}

int main(int argc, char* argv[]) {
    int quiete = 200;
    if (argc < 3 || (strcmp(argv[1], "dialogo") && strcmp(argv[1], "finestra"))) {
        fprintf(stderr, "uso: osservatore dialogo|finestra [-q MS] COMANDO [ARGOMENTO...]\n");
        return 2;
    }
    const int finestra = strcmp(argv[1], "finestra") == 0;
    int primo = 2;
    if (strcmp(argv[2], "-q") == 0 && argc > 4) {
        quiete = atoi(argv[3]);
        primo = 4;
    }
    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "osservatore: no X display\n");
        return 2;
    }
    int evDanno, erDanno, x1, x2, x3, x4;
    if (!XDamageQueryExtension(dpy, &evDanno, &erDanno) || !XShmQueryExtension(dpy) ||
        !XTestQueryExtension(dpy, &x1, &x2, &x3, &x4)) {
        fprintf(stderr, "osservatore: the X server lacks DAMAGE, MIT-SHM or XTEST\n");
        return 2;
    }
    XSetErrorHandler(ignora);
    nomeNet = XInternAtom(dpy, "_NET_WM_NAME", False);
    utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Window radice = DefaultRootWindow(dpy);
    XSelectInput(dpy, radice, SubstructureNotifyMask);
    Damage danno = XDamageCreate(dpy, radice, XDamageReportRawRectangles);
    XSync(dpy, False);

    const double inizio = adesso();
    pid_t figlio = fork();
    if (figlio == 0) {
        setpgid(0, 0);
        execvp(argv[primo], argv + primo);
        _exit(127);
    }
    setpgid(figlio, figlio);

    Window risposte[8];
    int nRisposte = 0;
    Window bersaglio = 0; /* the window whose paint is measured */
    Lettura lettura = {0};
    uint64_t ultima = 0;
    double cambiata = 0, sporca = 0; /* the last change; an unread report */
    double cercata = 0;
    int dipinge = 0, esito = 1;
    long picco = -1;
    const int fd = ConnectionNumber(dpy);
    for (;;) {
        const double t = adesso();
        if (t - inizio > 30000) break;
        int stato;
        if (waitpid(figlio, &stato, WNOHANG) == figlio) {
            fprintf(stderr, "osservatore: the program ended first\n");
            figlio = 0;
            break;
        }
        int mappata = 0;
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == evDanno + XDamageNotify) {
                XDamageNotifyEvent* d = (XDamageNotifyEvent*)&e;
                if (!sporca) sporca = adesso();
                (void)d;
            } else if (e.type == MapNotify) {
                mappata = 1;
            }
        }
        XDamageSubtract(dpy, danno, None, None);
        if (!bersaglio && (mappata || t - cercata > 5)) {
            cercata = t;
            Window w = cerca("Vorbello", 0, risposte, nRisposte);
            if (!w && finestra) w = cerca("Vorbellare", 1, risposte, 0);
            if (w) {
                bersaglio = w;
                ultima = 0;
                cambiata = 0;
                dipinge = 0;
                sporca = adesso();
            }
        }
        if (bersaglio && sporca) {
            const double quando = sporca;
            sporca = 0;
            const uint64_t h = impronta(&lettura, bersaglio);
            if (h && h != ultima) {
                dipinge = 1;
                ultima = h;
                cambiata = quando;
            }
        }
        if (bersaglio) {
            char t2[256];
            titolo(bersaglio, t2, sizeof t2);
            const int eDialogo = strcmp(t2, "Vorbello") == 0;
            if (finestra && eDialogo) {
                /* Answered as soon as it has the focus and has begun to paint. */
                if (dipinge && haFuoco(bersaglio)) {
                    if (nRisposte == 0) {
                        tasto(XK_a, 1);
                        tasto(XK_n, 0);
                        tasto(XK_n, 0);
                        tasto(XK_a, 0);
                    }
                    tasto(XK_Return, 0);
                    XFlush(dpy);
                    if (nRisposte < 8) risposte[nRisposte++] = bersaglio;
                    bersaglio = 0;
                }
            } else if (cambiata && dipinge && adesso() - cambiata >= quiete) {
                esito = 0;
                break;
            }
        }
        struct pollfd p = {fd, POLLIN, 0};
        poll(&p, 1, 1);
    }
    if (figlio) {
        picco = piccoRss(figlio);
        kill(-figlio, SIGKILL);
        waitpid(figlio, NULL, 0);
    }
    liberaLettura(&lettura);
    XDamageDestroy(dpy, danno);
    XCloseDisplay(dpy);
    if (esito) {
        fprintf(stderr, "osservatore: the moment measured never came\n");
        return 1;
    }
    printf("%.1f %ld\n", cambiata - inizio, picco);
    return 0;
}
