// All math types of the platform layer in one include.
//
//   #include "platform/math/math.h"   // Vector2/3/4, Vector2Int, Quaternion, Matrix4x4, Mathf...
#pragma once

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/mathf.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/plane.h"
#include "platform/math/quaternion.h"
#include "platform/math/ray.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
