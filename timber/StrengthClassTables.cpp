#include "timber/StrengthClassTables.h"

#include <array>
#include <span>

#include "timber/TreMaterVxRec.h"

namespace StrengthClassTables {
namespace {

// One class: columns 8..18 (f_m,k f_t,0,k f_t,90,k f_c,0,k f_c,90,k f_v,k E_0,05 E_0,mean
// E_90,mean G_mean rho_k) and rho_mean (0 where the standard gives none).
struct ClassRow {
    std::array<double, 11> values;
    double rhoMean;
};

// EN 338:2003 Table 1, softwood.
constexpr ClassRow kSoftwood[] = {
    {{14, 8, 0.4, 16, 2.0, 1.7, 4700, 7000, 230, 440, 290}, 350},
    {{16, 10, 0.5, 17, 2.2, 1.8, 5400, 8000, 270, 500, 310}, 370},
    {{18, 11, 0.5, 18, 2.2, 2.0, 6000, 9000, 300, 560, 320}, 380},
    {{20, 12, 0.5, 19, 2.3, 2.2, 6400, 9500, 320, 590, 330}, 390},
    {{22, 13, 0.5, 20, 2.4, 2.4, 6700, 10000, 330, 630, 340}, 410},
    {{24, 14, 0.5, 21, 2.5, 2.5, 7400, 11000, 370, 690, 350}, 420},
    {{27, 16, 0.6, 22, 2.6, 2.8, 7700, 11500, 380, 720, 370}, 450},
    {{30, 18, 0.6, 23, 2.7, 3.0, 8000, 12000, 400, 750, 380}, 460},
    {{35, 21, 0.6, 25, 2.8, 3.4, 8700, 13000, 430, 810, 400}, 480},
    {{40, 24, 0.6, 26, 2.9, 3.8, 9400, 14000, 470, 880, 420}, 500},
    {{45, 27, 0.6, 27, 3.1, 3.8, 10000, 15000, 500, 940, 440}, 520},
    {{50, 30, 0.6, 29, 3.2, 3.8, 10700, 16000, 530, 1000, 460}, 550},
};

// EN 338:2003 Table 1, hardwood.
constexpr ClassRow kHardwood[] = {
    {{30, 18, 0.6, 23, 8.0, 3.0, 8000, 10000, 640, 600, 530}, 640},
    {{35, 21, 0.6, 25, 8.4, 3.4, 8700, 10000, 690, 650, 560}, 670},
    {{40, 24, 0.6, 26, 8.8, 3.8, 9400, 11000, 750, 700, 590}, 700},
    {{50, 30, 0.6, 29, 9.7, 4.6, 11800, 14000, 930, 880, 650}, 780},
    {{60, 36, 0.6, 32, 10.5, 5.3, 14300, 17000, 1130, 1060, 700}, 840},
    {{70, 42, 0.6, 34, 13.5, 6.0, 16800, 20000, 1330, 1250, 900}, 1080},
};

// EN 1194:1999, combined (c) then homogeneous (h) glulam; no mean density.
constexpr ClassRow kGlulam[] = {
    {{24, 14, 0.35, 21, 2.4, 2.2, 9400, 11600, 320, 590, 350}, 0},
    {{28, 16.5, 0.4, 24, 2.7, 2.7, 10200, 12600, 390, 720, 380}, 0},
    {{32, 19.5, 0.45, 26.5, 3.0, 3.2, 11100, 13700, 420, 780, 410}, 0},
    {{36, 22.5, 0.5, 29, 3.3, 3.8, 11900, 14700, 460, 850, 430}, 0},
    {{24, 16.5, 0.4, 24, 2.7, 2.7, 9400, 11600, 390, 720, 380}, 0},
    {{28, 19.5, 0.45, 26.5, 3.0, 3.2, 10200, 12600, 420, 780, 410}, 0},
    {{32, 22.5, 0.5, 29, 3.3, 3.8, 11100, 13700, 460, 850, 430}, 0},
    {{36, 26, 0.6, 31, 3.6, 4.3, 11900, 14700, 490, 910, 450}, 0},
};

constexpr int kFirstNameId[] = {22512, 22524, 22536};

std::span<const ClassRow> Table(int tableKind) {
    switch (tableKind) {
        case 0:
            return kSoftwood;
        case 1:
            return kHardwood;
        case 2:
            return kGlulam;
        default:
            return {};
    }
}

// EN 1995-1-1 Table 3.1 (solid timber, glulam, LVL), rows by duration class.
constexpr double kKmod[5][3] = {
    {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9},
};
// EN 1995-1-1 Table 3.2 (solid timber, glulam) by service class.
constexpr double kKdef[3] = {0.6, 0.8, 2.0};

}  // namespace

int ClassCount(int tableKind) {
    return static_cast<int>(Table(tableKind).size());
}

double Value(int tableKind, int classIndex, int column) {
    const std::span<const ClassRow> table = Table(tableKind);
    if (classIndex < 0 || classIndex >= static_cast<int>(table.size())) return 0.0;
    const ClassRow& row = table[static_cast<std::size_t>(classIndex)];
    if (column >= TREMAT_FMK && column <= TREMAT_RHOK)
        return row.values[static_cast<std::size_t>(column - TREMAT_FMK)];
    if (tableKind == 2) return 0.0;
    // Columns 19 and 20 read the rows of G_mean and rho_k.
    if (column == TREMAT_ANNEX || column == TREMAT_STRENGTH_FACTOR)
        return row
            .values[static_cast<std::size_t>(column - (TREMAT_ANNEX - TREMAT_GMEAN) - TREMAT_FMK)];
    if (column == TREMAT_RHOMEAN) return row.rhoMean;
    return 0.0;
}

int ClassNameId(int tableKind, int classIndex) {
    if (classIndex < 0 || classIndex >= ClassCount(tableKind)) return 0;
    return kFirstNameId[tableKind] + classIndex;
}

double Kmod(int durationClass, int serviceClassIndex) {
    if (durationClass < 0 || durationClass > 4 || serviceClassIndex < 0 || serviceClassIndex > 2)
        return 0.0;
    return kKmod[durationClass][serviceClassIndex];
}

double Kdef(int durationClass, int serviceClassIndex) {
    if (durationClass < 0 || durationClass > 4 || serviceClassIndex < 0 || serviceClassIndex > 2)
        return 0.0;
    return kKdef[serviceClassIndex];
}

}  // namespace StrengthClassTables
