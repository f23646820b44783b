// qv-bench-probe: starts a program under the X display in $DISPLAY and reports, in
// milliseconds from the start, when each of its top-level windows becomes viewable
// (a window counts when it is mapped, not when it exists), then its peak memory and,
// on request, what it costs while it waits.
//
//   qv-bench-probe [--maps N] [--settle MS] [--idle S [--then S]] [--timeout S] -- PROGRAM ARGS...
//
// Prints one line of key=value pairs:
//   map1=... map2=...   times at which the program's 1st, 2nd ... window was mapped
//   cpu1=... cpu2=...   CPU time (ms, all threads) the program had used by then
//   hwm_kb=...          peak resident memory (VmHWM) --settle ms after the last map
//   idle_cpu_pct=...    share of one core used over --idle seconds after that
//   idle_wakeups=...    wake-ups per second over the same time, all threads: each time a
//                       thread went back to sleep (a voluntary context switch) counts, and
//                       a thread that ended counts once (its last wake-up is lost with it)
//   idle_threads=...    the threads that woke, as name:count,... (spaces as _), or "none"
//   then_cpu_pct=... then_wakeups=... then_threads=...
//                       the same over the --then seconds that follow (what still wakes
//                       once what the start left to do later has been done)
// Threads are followed by their ids through the idle time (read every 100 ms), so a
// thread that ends or starts meanwhile neither takes its earlier count away nor adds it.
// On failure the probe prints why on stderr, one line, and exits with 1.
// The program is ended (SIGTERM, then SIGKILL) before the probe exits.
#include <xcb/xcb.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double NowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

long WindowPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom)
{
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    long pid = -1;
    if (r && xcb_get_property_value_length(r) >= 4) pid = *static_cast<uint32_t*>(xcb_get_property_value(r));
    free(r);
    return pid;
}

// A value of /proc/PID/status in kB (or a count), -1 when missing.
long StatusValue(const std::string& file, const char* key)
{
    FILE* f = fopen(file.c_str(), "r");
    if (!f) return -1;
    char line[256];
    long v = -1;
    const size_t n = strlen(key);
    while (fgets(line, sizeof line, f))
        if (strncmp(line, key, n) == 0 && line[n] == ':') { v = atol(line + n + 1); break; }
    fclose(f);
    return v;
}

// The sum of a figure over every thread of the process (/proc/PID/task/TID/...).
long long SumOverThreads(pid_t pid, long long (*figure)(const std::string& taskFolder))
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(tasks.c_str());
    if (!d) return -1;
    long long sum = 0;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] != '.') sum += figure(tasks + "/" + e->d_name);
    }
    closedir(d);
    return sum;
}

// Time on a processor, in nanoseconds.
long long CpuNs(const std::string& task)
{
    FILE* f = fopen((task + "/schedstat").c_str(), "r");
    if (!f) return 0;
    long long ns = 0;
    if (fscanf(f, "%lld", &ns) != 1) ns = 0;
    fclose(f);
    return ns;
}

// A thread's name and its voluntary context switches (each one ends a wake-up).
struct ThreadSample {
    std::string name;
    long long sleeps = 0;
    long long cpuNs = 0;
};

std::map<long, ThreadSample> SampleThreads(pid_t pid)
{
    std::map<long, ThreadSample> out;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(tasks.c_str());
    if (!d) return out;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        const std::string task = tasks + "/" + e->d_name;
        const long v = StatusValue(task + "/status", "voluntary_ctxt_switches");
        if (v < 0) continue;   // ended meanwhile
        ThreadSample t;
        t.sleeps = v;
        t.cpuNs = CpuNs(task);
        if (FILE* f = fopen((task + "/comm").c_str(), "r")) {
            char name[64] = {};
            if (fgets(name, sizeof name, f)) t.name = name;
            fclose(f);
        }
        while (!t.name.empty() && t.name.back() == '\n') t.name.pop_back();
        out[atol(e->d_name)] = t;
    }
    closedir(d);
    return out;
}

// Wake-ups of every thread over a stretch of waiting, followed by thread id.
struct IdleCount {
    struct Thread {
        std::string name;
        long long first = 0, last = 0;
        long long cpuFirst = 0, cpuLast = 0;
        bool born = false, ended = false;
    };
    std::map<long, Thread> threads;

    void start(const std::map<long, ThreadSample>& now)
    {
        for (const auto& [tid, t] : now) threads[tid] = Thread {t.name, t.sleeps, t.sleeps, t.cpuNs, t.cpuNs, false, false};
    }
    void update(const std::map<long, ThreadSample>& now)
    {
        for (auto& [tid, t] : threads)
            if (!t.ended && !now.count(tid)) t.ended = true;
        for (const auto& [tid, s] : now) {
            auto it = threads.find(tid);
            if (it == threads.end()) threads[tid] = Thread {s.name, 0, s.sleeps, 0, s.cpuNs, true, false};   // started meanwhile
            else if (!it->second.ended) { it->second.last = s.sleeps; it->second.cpuLast = s.cpuNs; }
        }
    }
    static long long wakeups(const Thread& t) { return t.last - t.first + (t.ended ? 1 : 0); }
    long long total() const
    {
        long long n = 0;
        for (const auto& [tid, t] : threads) n += wakeups(t);
        return n;
    }
    long long cpuNs() const
    {
        long long n = 0;
        for (const auto& [tid, t] : threads) n += t.cpuLast - t.cpuFirst;
        return n;
    }
    // name:count,... of the threads that woke (a thread that ended or started says so).
    std::string byThread() const
    {
        std::map<std::string, long long> byName;
        for (const auto& [tid, t] : threads) {
            if (wakeups(t) == 0) continue;
            std::string name = t.name.empty() ? "?" : t.name;
            if (t.ended) name += "(ended)";
            if (t.born) name += "(started)";
            for (char& c : name)
                if (c == ' ' || c == ',' || c == ':' || c == '=') c = '_';
            byName[name] += wakeups(t);
        }
        std::string out;
        for (const auto& [name, n] : byName) out += (out.empty() ? "" : ",") + name + ":" + std::to_string(n);
        return out.empty() ? "none" : out;
    }
};

bool Running(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 40; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(50000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv)
{
    int maps = 1, settleMs = 1000, idleS = 0, thenS = 0, timeoutS = 60;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") { ++i; break; }
        if (i + 1 >= argc) { fprintf(stderr, "missing value for %s\n", a.c_str()); return 2; }
        if (a == "--maps") maps = atoi(argv[++i]);
        else if (a == "--settle") settleMs = atoi(argv[++i]);
        else if (a == "--idle") idleS = atoi(argv[++i]);
        else if (a == "--then") thenS = atoi(argv[++i]);
        else if (a == "--timeout") timeoutS = atoi(argv[++i]);
        else { fprintf(stderr, "unknown option %s\n", a.c_str()); return 2; }
    }
    if (i >= argc) { fprintf(stderr, "usage: qv-bench-probe [options] -- PROGRAM ARGS...\n"); return 2; }

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) { fprintf(stderr, "no X display\n"); return 2; }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");
    xcb_flush(c);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[i], argv + i);
        _exit(127);
    }
    if (pid < 0) { perror("fork"); return 2; }

    std::vector<double> mapped, cpuAtMap;
    std::vector<xcb_window_t> seen;
    const int fd = xcb_get_file_descriptor(c);
    bool failed = false;
    while (int(mapped.size()) < maps) {
        if (NowMs() - start > timeoutS * 1000.0) { failed = true; break; }
        int how = 0;
        if (waitpid(pid, &how, WNOHANG) == pid) {
            fprintf(stderr, "the program ended (%s %d) after %zu of %d windows showed\n",
                    WIFSIGNALED(how) ? "signal" : "exit code", WIFSIGNALED(how) ? WTERMSIG(how) : WEXITSTATUS(how),
                    mapped.size(), maps);
            return 1;
        }
        pollfd p {fd, POLLIN, 0};
        poll(&p, 1, 50);
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const double t = NowMs() - start;
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                bool known = false;
                for (xcb_window_t w : seen) known = known || w == m->window;
                if (!m->override_redirect && !known && WindowPid(c, m->window, pidAtom) == pid) {
                    seen.push_back(m->window);
                    mapped.push_back(t);
                    cpuAtMap.push_back(double(SumOverThreads(pid, CpuNs)) / 1e6);
                }
            }
            free(e);
        }
    }
    if (failed) {
        fprintf(stderr, "no more windows within %d s: %zu of %d showed\n", timeoutS, mapped.size(), maps);
        Stop(pid);
        return 1;
    }

    usleep(useconds_t(settleMs) * 1000);
    if (!Running(pid)) { fprintf(stderr, "the program ended %d ms after its last window showed\n", settleMs); return 1; }
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    const long hwm = StatusValue(status, "VmHWM");

    std::string out;
    char buf[128];
    for (size_t k = 0; k < mapped.size(); ++k) {
        snprintf(buf, sizeof buf, "map%zu=%.1f cpu%zu=%.1f ", k + 1, mapped[k], k + 1, cpuAtMap[k]);
        out += buf;
    }
    snprintf(buf, sizeof buf, "hwm_kb=%ld", hwm);
    out += buf;

    // The idle measure, and on request a second one right after it.
    for (int part = 0; part < 2; ++part) {
        const int seconds = part == 0 ? idleS : thenS;
        if (seconds <= 0) break;
        IdleCount count;
        count.start(SampleThreads(pid));
        const double t0 = NowMs();
        while (NowMs() - t0 < seconds * 1000.0) {
            usleep(100000);
            if (!Running(pid)) {
                fprintf(stderr, "the program ended %.1f s into the idle measure\n", (NowMs() - t0) / 1000.0 + part * idleS);
                return 1;
            }
            count.update(SampleThreads(pid));
        }
        const double secs = (NowMs() - t0) / 1000.0;
        const double pct = 100.0 * double(count.cpuNs()) / 1e9 / secs;
        const char* key = part == 0 ? "idle" : "then";
        snprintf(buf, sizeof buf, " %s_cpu_pct=%.3f %s_wakeups=%.2f", key, pct, key, double(count.total()) / secs);
        out += buf;
        out += std::string(" ") + key + "_threads=" + count.byThread();
    }
    printf("%s\n", out.c_str());
    fflush(stdout);
    Stop(pid);
    xcb_disconnect(c);
    return 0;
}
