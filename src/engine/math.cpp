// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/math.h"

namespace engine {

// Builds, applies and inverts the affine matrices of transforms. Points are column vectors, so in
// a product the right factor acts first. trs puts scale, rotation and translation into one matrix;
// transformPoint applies all of it, while transformVector leaves out the translation column.
// inverseAffine undoes such a matrix and uses transformVector on its own half-built result to find
// the inverse translation.
Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, col);
      r.at(row, col) = s;
    }
  return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::transformVector(Vec3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Mat4 Mat4::inverseAffine() const {
  // 2D scenes often set a scale of 0 on z; a collapsed axis is treated as the identity on that
  // axis, so x and y still invert exactly instead of the whole matrix becoming singular.
  Mat4 src = *this;
  for (int col = 0; col < 3; ++col) {
    const float len2 =
        src.at(0, col) * src.at(0, col) + src.at(1, col) * src.at(1, col) + src.at(2, col) * src.at(2, col);
    if (len2 < 1e-12f)
      for (int row = 0; row < 3; ++row) src.at(row, col) = row == col ? 1.0f : 0.0f;
  }
  const float a = src.at(0, 0), b = src.at(0, 1), c = src.at(0, 2);
  const float d = src.at(1, 0), e = src.at(1, 1), f = src.at(1, 2);
  const float g = src.at(2, 0), h = src.at(2, 1), i = src.at(2, 2);
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  Mat4 r;
  // Axes that each have a length can still lie in one plane, which has no inverse. The result then
  // sends every point to the origin instead of dividing by almost zero.
  if (std::fabs(det) < 1e-18f) {
    r.at(0, 0) = r.at(1, 1) = r.at(2, 2) = 0;
    return r;
  }
  const float inv = 1.0f / det;
  r.at(0, 0) = A * inv;
  r.at(0, 1) = -(b * i - c * h) * inv;
  r.at(0, 2) = (b * f - c * e) * inv;
  r.at(1, 0) = B * inv;
  r.at(1, 1) = (a * i - c * g) * inv;
  r.at(1, 2) = -(a * f - c * d) * inv;
  r.at(2, 0) = C * inv;
  r.at(2, 1) = -(a * h - b * g) * inv;
  r.at(2, 2) = (a * e - b * d) * inv;
  const Vec3 t{at(0, 3), at(1, 3), at(2, 3)};
  // Undoing p -> M*p + t gives inv(M)*p - inv(M)*t. With a scale of 2 and t.x = 10, it.x is 5 and
  // -5 is stored, so x = 10 maps back to 0.
  const Vec3 it = r.transformVector(t);
  r.at(0, 3) = -it.x;
  r.at(1, 3) = -it.y;
  r.at(2, 3) = -it.z;
  return r;
}

Mat4 Mat4::rotation(Vec3 e) {
  constexpr float kRad = 3.14159265358979323846f / 180.0f;
  const float cx = std::cos(e.x * kRad), sx = std::sin(e.x * kRad);
  const float cy = std::cos(e.y * kRad), sy = std::sin(e.y * kRad);
  const float cz = std::cos(e.z * kRad), sz = std::sin(e.z * kRad);
  Mat4 rx, ry, rz;
  rx.at(1, 1) = cx;
  rx.at(1, 2) = -sx;
  rx.at(2, 1) = sx;
  rx.at(2, 2) = cx;
  ry.at(0, 0) = cy;
  ry.at(0, 2) = sy;
  ry.at(2, 0) = -sy;
  ry.at(2, 2) = cy;
  rz.at(0, 0) = cz;
  rz.at(0, 1) = -sz;
  rz.at(1, 0) = sz;
  rz.at(1, 1) = cz;
  return ry * rx * rz;
}

Mat4 Mat4::trs(Vec3 p, Vec3 e, Vec3 s) {
  Mat4 r = rotation(e);
  for (int row = 0; row < 3; ++row) {
    // Scaling the columns equals multiplying by a scale matrix on the right, so the scale acts
    // along the object's own axes, before the rotation.
    r.at(row, 0) *= s.x;
    r.at(row, 1) *= s.y;
    r.at(row, 2) *= s.z;
  }
  r.at(0, 3) = p.x;
  r.at(1, 3) = p.y;
  r.at(2, 3) = p.z;
  return r;
}

}  // namespace engine
