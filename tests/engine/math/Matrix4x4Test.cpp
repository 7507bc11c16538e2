/*
 * Checks Matrix4x4 by comparing its results with the same transform worked out another way:
 * through Quaternion and Vector3, through a product of simpler matrices, or by hand. The tests
 * share no state, and each builds its matrices from literals. Whole matrices go through NearMatrix
 * and vectors through Near, while exact comparison is kept for stored elements and small
 * whole-number sums.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathExpect.h"

namespace eng {
namespace {

using test::Near;

// Walks the flat storage and stops at the first element off by more than the tolerance, so a
// failure names one index. That index is column-major: element 12 is row 0, column 3. The
// tolerance is absolute, not relative to the size of the elements.
testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-4f) {
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a[i] - b[i]) > tolerance)
            return testing::AssertionFailure() << "element " << i << ": " << a[i] << " vs " << b[i];
    return testing::AssertionSuccess();
}

TEST(MathMatrix4x4, TrsScalesThenRotatesThenMoves) {
    const Vector3 position(1, -2, 3), scale(2, 3, 0.5f);
    const Quaternion rotation = Quaternion::Euler(30, -60, 15);
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    for (const Vector3& p : {Vector3::zero(), Vector3(1, 0, 0), Vector3(-3, 2, 7)}) {
        // For p = (1, 0, 0) the scale gives (2, 0, 0), which is then rotated and moved. The zero
        // point leaves only the move.
        const Vector3 expected = position + rotation * Vector3::Scale(scale, p);
        EXPECT_TRUE(Near(m.MultiplyPoint(p), expected)) << testing::PrintToString(p);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected)) << testing::PrintToString(p);
        EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(scale, p))) << testing::PrintToString(p);
    }
    EXPECT_TRUE(Near(m.GetColumn(3).xyz(), position));
    EXPECT_EQ(m.GetRow(3).w, 1.0f);
    // The rightmost factor acts on the vector first, so Scale must stand last.
    EXPECT_TRUE(NearMatrix(m, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale)));
}

TEST(MathMatrix4x4, InverseUndoesTheTransformAndSingularGivesZero) {
    const Matrix4x4 m = Matrix4x4::TRS({4, 5, -6}, Quaternion::AngleAxis(75, {1, 2, 0}), {2, 2, 4});
    const Matrix4x4 inv = m.inverse();
    EXPECT_TRUE(NearMatrix(m * inv, Matrix4x4::identity()));
    EXPECT_TRUE(NearMatrix(inv * m, Matrix4x4::identity()));
    const Vector3 p(0.5f, -7, 2);
    EXPECT_TRUE(Near(inv.MultiplyPoint(m.MultiplyPoint(p)), p));

    // Scaling y by 0 makes the determinant 1 * 0 * 1 = 0, so no inverse exists and the zero matrix
    // stands for that.
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.determinant(), 0.0f);
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());

    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_FALSE(m.isIdentity());
}

TEST(MathMatrix4x4, MultiplyPointDividesByWForProjections) {
    const Matrix4x4 proj = Matrix4x4::Perspective(90, 1, 1, 100);
    // The camera looks down -z; near and far land on -1 and +1 of clip depth.
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, -1}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, -100}).z, 1.0f, 1e-4f);
    // At 90 degrees, a point as far to the side as it is deep sits on the edge.
    EXPECT_NEAR(proj.MultiplyPoint({5, 0, -5}).x, 1.0f, 1e-5f);
    // At 90 degrees the half-height equals the depth, so y = -10 at depth 20 gives -10 / 20 =
    // -0.5.
    EXPECT_NEAR(proj.MultiplyPoint({0, -10, -20}).y, -0.5f, 1e-5f);
}

TEST(MathMatrix4x4, StorageIsColumnMajorAndTransposeSwapsRowsAndColumns) {
    Matrix4x4 m = Matrix4x4::identity();
    // The flat index is column * 4 + row, here 3 * 4 + 0 = 12.
    m(0, 3) = 7;  // row 0, column 3: the x translation
    EXPECT_EQ(m[12], 7.0f);
    EXPECT_EQ(m.data()[12], 7.0f);
    EXPECT_EQ(m.transpose()(3, 0), 7.0f);
    m.SetRow(1, {1, 2, 3, 4});
    EXPECT_EQ(m.GetColumn(2).y, 3.0f);
    const Matrix4x4 cols({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16});
    EXPECT_EQ(cols(1, 2), 10.0f);
    // The vector (1, 0, 0, 1) adds the first and last columns: x is 1 + 13 and w is 4 + 16.
    const Vector4 r = cols * Vector4(1, 0, 0, 1);
    EXPECT_EQ(r.x, 14.0f);
    EXPECT_EQ(r.w, 20.0f);
}

TEST(MathMatrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    // The result is the object's own pose, not a view matrix: local (0, 0, 1) lands one unit from
    // the position towards the target, whatever the target's distance.
    const Matrix4x4 m = Matrix4x4::LookAt({0, 2, 0}, {0, 2, 10}, Vector3::up());
    EXPECT_TRUE(Near(m.MultiplyPoint({0, 0, 1}), {0, 2, 1}));
    const Matrix4x4 side = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::up());
    EXPECT_TRUE(Near(side.MultiplyVector(Vector3::forward()), Vector3::right()));
}

}  // namespace
}  // namespace eng
