#include "timber/ProLibProject.h"

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

IProLibProject* GetProLibProject(const CVxRecord* record) {
    return dynamic_cast<IProLibProject*>(GetTekRun(record));
}
