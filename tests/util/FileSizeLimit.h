// Runs a step in a forked child that may not make any file larger than a
// limit (RLIMIT_FSIZE), so that a write fails part-way without privileges.
// SIGXFSZ is ignored there: the write past the limit fails with EFBIG
// instead of ending the child.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

// step answers "" when everything it checked held, else what did not; that
// answer comes back from the child. A child that ends otherwise answers why.
inline std::string RunWithFileSizeLimit(rlim_t limit, const std::function<std::string()>& step)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "pipe failed";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return "fork failed";
    if (child == 0) {
        ::close(channel[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit size{};
        std::string answer;
        if (::getrlimit(RLIMIT_FSIZE, &size) != 0 || (size.rlim_cur = limit, ::setrlimit(RLIMIT_FSIZE, &size)) != 0) {
            answer = "setrlimit failed";
        } else {
            try {
                answer = step();
            } catch (...) {
                answer = "the step raised an exception";
            }
        }
        for (std::size_t done = 0; done < answer.size();) {
            const ssize_t n = ::write(channel[1], answer.data() + done, answer.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        std::fflush(nullptr);
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return "waitpid failed";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child ended abnormally (status " + std::to_string(status) + ")";
    return answer;
}
