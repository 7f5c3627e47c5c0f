/*
 * Compares two vectors axis by axis, so a failure names the component that is off.
 */
#pragma once

#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace testsupport {

inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace testsupport
