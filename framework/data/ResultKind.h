// The kinds of result a calculation gives. A result column names the kinds it shows (its status
// mask), and the document answers whether they are valid (CPxtDocument::AreResultsValid), so that
// a cell, a form, a graph and a printout ask one question and cannot disagree. Each kind carries
// the value of the status-word bit the engineering document keeps it in; a program that keeps
// its results in other bits maps them in its document (CPxtDocument::GetStatusBit).
#pragma once

enum EResultKind : int {
    kResultStatics = 2,      // section forces, reactions, envelopes
    kResultDeflections = 4,  // displacements
    kResultDesign = 8,       // the timber design: capacities and utilisations
};

// Every kind, for those who go through them all.
inline constexpr EResultKind kResultKinds[] = {kResultStatics, kResultDeflections, kResultDesign};
inline constexpr int kAllResultKinds = kResultStatics | kResultDeflections | kResultDesign;
