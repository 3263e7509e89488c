/*
 * Points the standard output descriptor at an unlinked temporary file; Flush reads that file back,
 * converts it and writes it to the saved descriptor. When the setup fails m_capture stays -1, so
 * output goes straight through unconverted and Flush and the destructor do nothing.
 */
#include "host/StdoutTranscoder.h"

#include "platform/win32/Text.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <unistd.h>

namespace {

void FlushStreams()
{
    std::cout.flush();
    std::fflush(stdout);
}

void WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
}

} // namespace

CStdoutTranscoder::CStdoutTranscoder()
{
    // Text still buffered must reach the real stdout first, or it would be captured and converted
    // as well.
    FlushStreams();
    char name[] = "/tmp/orvhost-stdout-XXXXXX";
    const int capture = ::mkstemp(name);
    if (capture < 0)
        return;
    ::unlink(name);
    const int saved = ::dup(STDOUT_FILENO);
    if (saved < 0 || ::dup2(capture, STDOUT_FILENO) < 0) {
        if (saved >= 0)
            ::close(saved);
        ::close(capture);
        return;
    }
    m_savedStdout = saved;
    m_capture = capture;
}

CStdoutTranscoder::~CStdoutTranscoder()
{
    if (m_capture < 0)
        return;
    Flush();
    ::dup2(m_savedStdout, STDOUT_FILENO);
    ::close(m_savedStdout);
    ::close(m_capture);
}

void CStdoutTranscoder::Flush()
{
    if (m_capture < 0)
        return;
    FlushStreams();
    std::string bytes;
    char buffer[8192];
    ::lseek(m_capture, 0, SEEK_SET);
    ssize_t count;
    // All bytes are gathered before the conversion, so a two-byte character that straddles two
    // reads stays whole.
    while ((count = ::read(m_capture, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(count));
    // Start the capture anew; stdout shares the descriptor's offset.
    if (::ftruncate(m_capture, 0) == 0)
        ::lseek(m_capture, 0, SEEK_SET);
    if (!bytes.empty())
        WriteAll(m_savedStdout, OrvCp932ToUtf8(bytes));
}
