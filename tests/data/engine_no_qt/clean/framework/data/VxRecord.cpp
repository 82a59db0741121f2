// A record: plain C++.
#include <string>
