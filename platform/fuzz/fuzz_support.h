// What the fuzzers share: a private settings folder for the run, inputs handed over as files, a
// message box that answers without a user, and the seed-writing mode.
//
// Seeds are made by the project's own writers: started with KVERK_FUZZ_WRITE_SEEDS=<folder>, a
// fuzzer writes its seeds there through the program's code and exits instead of fuzzing.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messagebox.h"
#include "platform/paths.h"

namespace fuzz {

// Answers No to questions and the first button otherwise, and keeps nothing, so a long run does
// not grow. With KVERK_FUZZ_VERBOSE set the texts go to the error stream, to look into a finding.
class QuietMessageBox : public CMessageBoxService {
public:
    int Show(const std::string& text, unsigned type) override {
        if (std::getenv("KVERK_FUZZ_VERBOSE") != nullptr)
            std::fprintf(stderr, "%s\n", text.c_str());
        const unsigned buttons = type & MB_TYPEMASK;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDNO : FirstButton(type);
    }
};

// The run's own settings folder (a fresh temporary folder, removed at exit): nothing a fuzzer
// reads or writes touches the user's settings. Installs the quiet message box as well.
inline const std::string& Sandbox() {
    static const std::string root = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kverk-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
        static QuietMessageBox quiet;
        SetMessageBoxService(&quiet);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(std::getenv("XDG_CONFIG_HOME"), ec);
        });
        return pattern;
    }();
    return root;
}

// The settings folder the stores use inside the sandbox.
inline std::string SettingsFolder() {
    return Sandbox() + "/kverk";
}

// Writes the bytes to the file (its folder made when missing).
inline void WriteFile(const std::string& path, const void* data, std::size_t size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// Writes the fuzzer's input into the sandbox file of the name; its path.
inline std::string InputFile(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::string path = Sandbox() + "/" + name;
    WriteFile(path, data, size);
    return path;
}

inline void WriteSeed(const std::string& folder, const std::string& name,
                      const std::vector<std::uint8_t>& bytes) {
    WriteFile(folder + "/" + name, bytes.data(), bytes.size());
}

inline void WriteSeed(const std::string& folder, const std::string& name, std::string_view text) {
    WriteFile(folder + "/" + name, text.data(), text.size());
}

// Copies a file a writer of the project made into the seeds.
inline void CopySeed(const std::string& folder, const std::string& name, const std::string& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) std::abort();
    WriteSeed(folder, name, *bytes);
}

// In the seed-writing mode: makes the sandbox, calls `write` with the folder and exits.
inline void WriteSeedsWhenAsked(const std::function<void(const std::string&)>& write) {
    const char* folder = std::getenv("KVERK_FUZZ_WRITE_SEEDS");
    if (folder == nullptr || folder[0] == '\0') return;
    Sandbox();
    std::filesystem::create_directories(folder);
    write(folder);
    std::exit(0);
}

}  // namespace fuzz
