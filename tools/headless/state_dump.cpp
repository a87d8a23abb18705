// Each world variable is one line of Write_State_Dump, added as the module
// that owns it arrives.
#include "state_dump.h"

#include "host/host_common.h"

namespace {

void field(std::string& out, const char* name, long long value) {
    host::append_json_field(out, name, value);
}

}  // namespace

void Write_State_Dump(std::string& json) {
    std::string f;
    (void)field;
    json = "{" + f + "}";
}
