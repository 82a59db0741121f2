// The line operations the fastener placement uses on platform's CVxLine: the normal form of a
// segment's line, the signed distance of a point from it and the intersection of two offset
// parallels; and the one-step angle normalisation. World units as the caller's (m in the
// connection geometry); angles in radians; positive distances lie left of P1 -> P2.
#pragma once

#include "platform/geometry.h"

namespace jointcalc {

namespace Forb {

// a x + b y + c = 0 with (a, b) the unit normal to the left of the direction P1 -> P2.
struct VxNormalForm {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
};

VxNormalForm GetNormalForm(const CVxLine& line);

// a x + b y + c of the normal form: positive to the left of P1 -> P2.
float SignedDistance(const CVxLine& line, const CVxPoint& point);

// The intersection of the parallel to `line` at signed distance d1 with the parallel to `other`
// at signed distance d2. Answers 1 with the point, or 0 with (0, 0) when the lines are parallel.
int IntersectOffset(const CVxLine& line, const CVxLine& other, float d1, float d2, float& x,
                    float& y);

// One step into [0, 2 pi): adds 2 pi below 0, takes 2 pi off at 2 pi or more. An angle more than
// one turn outside stays outside.
float NormalizeAngle(float angle);
// The same step in double precision, for angles that must keep their exact axis directions.
double NormalizeAngle(double angle);

}  // namespace Forb

}  // namespace jointcalc
