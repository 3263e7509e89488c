// Captures what is written to standard output (C stdio and iostreams alike)
// while the object lives and writes it out converted from code page 932 to
// UTF-8 when it ends. The plug-in writes its log lines in code page 932.
#pragma once

class CStdoutTranscoder {
public:
    CStdoutTranscoder();
    ~CStdoutTranscoder();

    CStdoutTranscoder(const CStdoutTranscoder&) = delete;
    CStdoutTranscoder& operator=(const CStdoutTranscoder&) = delete;

    // Converts and writes out what was captured so far, and keeps capturing.
    void Flush();

private:
    int m_savedStdout = -1;
    int m_capture = -1;   // unlinked temporary file; -1 when capturing failed
};
