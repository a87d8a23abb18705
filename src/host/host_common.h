// What the two backends share below host.h: the recorder hook that the file
// calls report to, and the JSON writing of the records.
#pragma once

#include <cstddef>
#include <string>

namespace host {

// Receives every device record of the common parts (the file calls). The
// null backend installs its recorder; when playing there is none.
using EventSink = void (*)(const char* kind, const char* json_fields);
void set_event_sink(EventSink sink);
void record(const char* kind, const char* json_fields);
bool recording();

// Close requests from outside the game (close_request.cpp). A backend
// reports a close of its window with close_request, which posts MSG_CLOSE
// when the game set no close handler, and serves the request, and a
// signal's, at every poll, wait and look at the queue.
void close_request();
void serve_close_request();
// Back to no handler and no request (the null backend's reset).
void reset_close_requests();

// Appends text as a JSON string (quotes included, Big5 as UTF-8).
void append_json_text(std::string& out, const char* text);
// Appends "name":value pairs.
void append_json_field(std::string& out, const char* name, const char* text);
void append_json_field(std::string& out, const char* name, long long value);

}  // namespace host
