// A shared module: ids of the shared table only.
#include "platform/strings.h"

void Greet(bool failed) {
    LoadString(failed ? 101 : 100);
    ShowMessageById(true, 101, 102);  // LoadString(9999) in a comment asks for nothing
}
