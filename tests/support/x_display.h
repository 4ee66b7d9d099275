// x_display.h: a private X server (Xvfb) for window tests, and real input through xdotool.
//
// XDisplay starts `Xvfb -displayfd` on a free display number with one screen of the given size,
// points DISPLAY at it for this process, and stops the server when it goes. runWhileDrawing()
// runs a program (xdotool) while the test keeps the game drawing frames, so that the window
// answers the events it is sent. Child processes are started without a shell and reaped;
// nothing here waits without a bound.
// Depends on: POSIX (fork, exec, poll, waitpid).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

// Starts a program with arguments; returns its process id (or throws).
inline pid_t spawn(const std::vector<std::string>& argv, int keepFd = -1) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed for " + argv[0]);
    if (pid == 0) {
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 0);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        for (int fd = 3; fd < 256; ++fd) {
            if (fd != keepFd) ::close(fd);
        }
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    return pid;
}

// Exit status of a finished child, or -1 while it runs.
inline int exitStatus(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// Runs `argv` while calling `frame` (which draws one frame of the game) until it ends, at most
// `maxFrames` times; a program still running then is killed. Returns its exit status, or -1 when
// it had to be killed.
inline int runWhileDrawing(const std::vector<std::string>& argv, const std::function<void()>& frame, int maxFrames) {
    const pid_t pid = spawn(argv);
    int status = -1;
    for (int i = 0; i < maxFrames && status < 0; ++i) {
        frame();
        status = exitStatus(pid);
    }
    if (status < 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return status;
}

// xdotool with `arguments`, run as runWhileDrawing() runs a program.
inline int xdotoolWhileDrawing(const std::vector<std::string>& arguments, const std::function<void()>& frame,
                               int maxFrames) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return runWhileDrawing(argv, frame, maxFrames);
}

class XDisplay {
public:
    XDisplay(int width, int height) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        m_pid = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                       std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
                      fds[1]);
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (::poll(&p, 1, 15000) > 0) {  // the server writes its number when it is ready
            char c;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (number.empty()) {
            stop();
            throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
        }
        m_display = ":" + number;
        ::setenv("DISPLAY", m_display.c_str(), 1);
    }
    ~XDisplay() { stop(); }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    const std::string& name() const { return m_display; }

private:
    void stop() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    pid_t m_pid = -1;
    std::string m_display;
};

}  // namespace test_support
