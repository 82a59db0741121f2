// The columns of a connected member as a connection file holds them, for the tests of the member
// classes: the member (0 material link, 1 type, 2 length L, 3-5 length factors, 6 and 7 node
// links), the timber member (8-10 check switches, 11-13 buckling and lateral-buckling lengths)
// and the connected member (14 overhang, 15 oblique cut, 16 angle), each base first.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VxColInfo.h"

struct MemberColumnKind {
    int id;
    int type;
};

inline const std::vector<MemberColumnKind> kMemberColumns = {
    {0, VXCOL_LINK},  {1, VXCOL_INT},    {2, VXCOL_FLOAT},  {3, VXCOL_FLOAT},  {4, VXCOL_FLOAT},
    {5, VXCOL_FLOAT}, {6, VXCOL_LINK},   {7, VXCOL_LINK},   {8, VXCOL_BOOL},   {9, VXCOL_BOOL},
    {10, VXCOL_BOOL}, {11, VXCOL_FLOAT}, {12, VXCOL_FLOAT}, {13, VXCOL_FLOAT}, {14, VXCOL_FLOAT},
    {15, VXCOL_BOOL}, {16, VXCOL_FLOAT}};

// Files hold the columns in the dictionary's map order: 17 buckets by id >> 4, visited from
// bucket 0, the key added last first in its bucket. Ids 0-15 share bucket 0 and come out from 15
// down to 0; 16 is alone in bucket 1.
inline const std::vector<std::uint16_t> kMemberFileOrder = {15, 14, 13, 12, 11, 10, 9, 8, 7,
                                                            6,  5,  4,  3,  2,  1,  0, 16};
