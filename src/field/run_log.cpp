/*
 * Formats a phase and an optional named number as JSON fields, at most 95 characters, for the
 * host's log.
 */
#include "field/run_log.h"

#include <cstdio>

#include "host/host.h"

void Log_Phase(const char* kind, const char* phase, const char* name, int value) {
    char fields[96];
    if (name)
        std::snprintf(fields, sizeof fields, "\"phase\":\"%s\",\"%s\":%d", phase, name, value);
    else
        std::snprintf(fields, sizeof fields, "\"phase\":\"%s\"", phase);
    host::log_event(kind, fields);
}
