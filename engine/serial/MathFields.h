#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/serial/FieldTraits.h"

namespace engine {

// Field lists of the math types, for the same visitors as records:
// vectors and quaternions as {"x","y","z","w"}, colours as {"r","g","b","a"}.
template <class V>
void Fields(V& v, Vector2& value) {
    v.Field("x", value.x);
    v.Field("y", value.y);
}
template <class V>
void Fields(V& v, Vector3& value) {
    v.Field("x", value.x);
    v.Field("y", value.y);
    v.Field("z", value.z);
}
template <class V>
void Fields(V& v, Vector4& value) {
    v.Field("x", value.x);
    v.Field("y", value.y);
    v.Field("z", value.z);
    v.Field("w", value.w);
}
template <class V>
void Fields(V& v, Quaternion& value) {
    v.Field("x", value.x);
    v.Field("y", value.y);
    v.Field("z", value.z);
    v.Field("w", value.w);
}
template <class V>
void Fields(V& v, Color& value) {
    v.Field("r", value.r);
    v.Field("g", value.g);
    v.Field("b", value.b);
    v.Field("a", value.a);
}
template <class V>
void Fields(V& v, Rect& value) {
    v.Field("x", value.x);
    v.Field("y", value.y);
    v.Field("width", value.width);
    v.Field("height", value.height);
}
template <class V>
void Fields(V& v, Bounds& value) {
    v.Field("center", value.center);
    v.Field("extents", value.extents);
}
template <class V>
void Fields(V& v, Keyframe& value) {
    v.Field("time", value.time);
    v.Field("value", value.value);
    v.Field("inTangent", value.inTangent);
    v.Field("outTangent", value.outTangent);
}

template <class T, class V>
concept HasFreeFieldList = requires(T& t, V& v) { Fields(v, t); };

// Visits a record's fields, whether it lists them as a member or (the math
// types) through a free function.
template <class V, class T>
void VisitFields(V& visitor, T& value) {
    if constexpr (HasFieldList<T, V>)
        value.Fields(visitor);
    else
        Fields(visitor, value);
}

} // namespace engine
