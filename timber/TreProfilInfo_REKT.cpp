#include "timber/TreProfilInfo_REKT.h"

#include "timber/C_Rekt_Tre_Profil.h"

CTreProfilInfo_REKT::CTreProfilInfo_REKT(C_Rekt_Tre_Profil* profil) {
    SetMainSource(profil);
    for (int c = 0; c < kColumnCount; ++c) MapColumn(c, c);
}
