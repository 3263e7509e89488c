// The log callback handed to the document's generation and validation.
#pragma once

struct LogRecord;

// Sends the record to the host as one HostMessage::LogLine, then writes its
// text and a line end to standard output. Does nothing without a started
// plug-in or without a record.
void LogToHost(const LogRecord* record);
