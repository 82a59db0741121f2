/*
 * Gathers the lists of expected classes and compares them with the run-time class registry.
 * ExpectRegisteredClasses stores only views, which are copied into one list when the check runs;
 * each class not found in its own scope is reported on stderr. The check is meaningful only once
 * the static initialisers have run.
 */
#include "platform/registered_classes.h"

#include <cstdio>

#include "platform/format.h"
#include "platform/object.h"

namespace {

std::vector<std::span<const ExpectedClass>>& Lists() {
    // Built on first use, since static initialisers in other sources may add lists before this
    // source's own statics exist.
    static std::vector<std::span<const ExpectedClass>> lists;
    return lists;
}

}  // namespace

bool ExpectRegisteredClasses(std::span<const ExpectedClass> classes) {
    Lists().push_back(classes);
    return true;
}

std::vector<ExpectedClass> ExpectedRegisteredClasses() {
    std::vector<ExpectedClass> all;
    for (std::span<const ExpectedClass> list : Lists())
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

bool IsClassRegistered(const char* name, int scope) {
    const CRuntimeClass* found = CRuntimeClass::FromName(name, scope);
    if (found == nullptr || scope == kCommonClassScope) return found != nullptr;
    // A lookup in a program's scope falls back to the common class of the name.
    return found != CRuntimeClass::FromName(name, kCommonClassScope);
}

std::vector<ExpectedClass> MissingClasses(std::span<const ExpectedClass> expected) {
    std::vector<ExpectedClass> missing;
    for (const ExpectedClass& c : expected)
        if (!IsClassRegistered(c.name, c.scope)) missing.push_back(c);
    return missing;
}

std::string MissingClassText(const ExpectedClass& missing) {
    return VxFormat(
        "run-time class \"%s\" (class scope %i) is not registered: its module was "
        "left out of the program",
        missing.name, missing.scope);
}

bool CheckRegisteredClasses() {
    const std::vector<ExpectedClass> expected = ExpectedRegisteredClasses();
    // The vector converts to a span, so this calls the overload below and not itself.
    return CheckRegisteredClasses(expected);
}

bool CheckRegisteredClasses(std::span<const ExpectedClass> expected) {
    const std::vector<ExpectedClass> missing = MissingClasses(expected);
    for (const ExpectedClass& c : missing)
        std::fprintf(stderr, "%s\n", MissingClassText(c).c_str());
    return missing.empty();
}
