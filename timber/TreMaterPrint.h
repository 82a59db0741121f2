// The report group of a timber material (kinds 0 structural timber, 1 hardwood, 2 glulam) over a
// binding of the material's form columns: 0 kind, 1 strength class, 2 service class, 3 gamma_M,
// 5-15 the characteristic values, 16 k_sys and 17 the mean density (solid timber only). The
// programs number the label texts of these rows alike from a base of their own: service class at
// the base, gamma_M at base + 8, k_sys at base + 16, the characteristic values from base + 20 in
// steps of 4 and the mean density at base + 64, each with its short name at +2, its unit at +3
// and, for the service class, the value texts from +4.
#pragma once

class CTreMaterVxRec;
class CVxPrintFile;
class CVxSpreadInfo;

// Binding columns of a material form.
enum TreMatFormColumn : int {
    kTreMatKind = 0,
    kTreMatClass = 1,
    kTreMatService = 2,
    kTreMatGamma = 3,
    kTreMatFirstValue = 5,
    kTreMatLastValue = 15,
    kTreMatKsys = 16,
    kTreMatMeanDensity = 17,
};

// The first string of each kind's strength-class names: C14, D30, GL24c.
unsigned StrengthClassFirstText(int kind);

// Queues the group "Materialdata" (1000, level 0) of the material with the rows of its kind and
// prints it: the kind (texts from 22484), the strength class through the names of the kind's
// classes (22512, 22524 or 22536; glulam under its own label 22532), then the rows from
// `serviceLabel`; the mean density only for solid timber. Nothing without a material.
void PrintTreMaterialGroup(CVxPrintFile& pf, CVxSpreadInfo& info, CTreMaterVxRec* material,
                           unsigned serviceLabel);
