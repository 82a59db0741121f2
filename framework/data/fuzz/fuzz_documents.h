// What the document fuzzers share: the start of a program, the check of everything a document
// accepted (a file opened, a body pasted: it is saved, and the saved file opens again), and the
// open of any bytes as a document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "platform/fuzz/fuzz_support.h"
#include "platform/strings.h"

namespace fuzz {

// The program's module, the standard and the program's messages, as the program starts.
inline void StartProgram(std::string_view strings, int module) {
    AddStringTable(strings);
    VxApp().module = module;
    VxApp().standard = 2;
}

// Saves `doc` into the sandbox and opens the file in `fresh`, a new document of the same kind;
// stops the run as a finding when either fails.
inline void SaveAndReopen(CPxtDocument& doc, CPxtDocument& fresh) {
    static const std::string path = Sandbox() + "/saved";
    if (!doc.OnSaveDocument(path)) __builtin_trap();
    if (!fresh.OnOpenDocument(path)) __builtin_trap();
}

// Opens the bytes as a document of the class, through a file named `name`, the way File Open
// does; what opened saves and opens again, and is calculated, as the user would next.
template <class Doc>
void OpenSaveAndCalculate(const std::uint8_t* data, std::size_t size, const char* name) {
    const std::string path = InputFile(name, data, size);
    Doc doc;
    if (!doc.OnOpenDocument(path)) return;
    Doc reopened;
    SaveAndReopen(doc, reopened);
    if (doc.CanCalculate()) doc.RunCalculation();
}

}  // namespace fuzz
