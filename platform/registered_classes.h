// The run-time classes an executable expects to find registered, and the start-up check that
// they are.
//
// A class registers itself from a static initialiser of its module (VX_IMPLEMENT_SERIAL), and
// nothing else names most record classes: a linker that leaves out an object file or a shared
// library nothing refers to leaves its classes out with it, and the program would refuse its own
// files as damaged. So the build lists, for each executable, the serialisable classes in the
// sources of every module it links (cmake/VxSerialClasses.cmake writes the list into a source of
// the executable, which hands it over here before main), and the programs and test executables
// check at start that each one is registered in its class scope.
#pragma once

#include <span>
#include <string>
#include <vector>

// A class by the name files carry and the class scope it registers in (platform/object.h).
struct ExpectedClass {
    const char* name;
    int scope;
};

// Adds classes to those the executable expects registered; answers true (for a static
// initialiser). The list must live as long as the program.
bool ExpectRegisteredClasses(std::span<const ExpectedClass> classes);
// Every class handed to ExpectRegisteredClasses so far.
std::vector<ExpectedClass> ExpectedRegisteredClasses();

// Whether a class of the name is registered in exactly that scope (not only in the common one).
bool IsClassRegistered(const char* name, int scope);
// The classes of the list that are not registered, in the list's order.
std::vector<ExpectedClass> MissingClasses(std::span<const ExpectedClass> expected);
// One line naming a class that is not registered.
std::string MissingClassText(const ExpectedClass& missing);

// The start-up check: writes one line to the standard error for each expected class that is not
// registered and answers false when there is one.
bool CheckRegisteredClasses();
// The same check of the classes given.
bool CheckRegisteredClasses(std::span<const ExpectedClass> expected);
