// What every benchmark does around its measurement: the program's settings go to a folder of
// their own (removed afterwards), the program's module and standard are set, and message boxes
// are kept, not shown.
#pragma once

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/data/VxApp.h"
#include "platform/messagebox.h"

// The largest resident memory of the process so far (ru_maxrss), MiB.
inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Runs `measure` in the sandbox; 1 when the settings folder could not be made, else 0.
template <class Measure>
int RunInSandbox(int module, Measure measure) {
    std::string folder = (std::filesystem::temp_directory_path() / "kverk-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return 1;
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    VxApp().module = module;
    VxApp().standard = 2;
    {
        CScriptedMessageBox box;
        measure();
    }
    std::filesystem::remove_all(folder);
    return 0;
}
