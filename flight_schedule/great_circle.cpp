#include "flight_schedule/great_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvelle {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

GeoPoint PointOf(SpherePoint v) {
  const double horizontal = std::hypot(v.x, v.y);
  return {std::atan2(v.z, horizontal) / kRadiansPerDegree, std::atan2(v.y, v.x) / kRadiansPerDegree};
}

double AngleBetween(SpherePoint a, SpherePoint b) {
  // atan2 of the cross product's length and the dot product keeps short and antipodal angles exact.
  const double cx = a.y * b.z - a.z * b.y;
  const double cy = a.z * b.x - a.x * b.z;
  const double cz = a.x * b.y - a.y * b.x;
  return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), a.x * b.x + a.y * b.y + a.z * b.z);
}

SpherePoint Slerp(SpherePoint a, SpherePoint b, double angle, double fraction) {
  if (angle < 1e-12) return a;
  const double sinAngle = std::sin(angle);
  const double wa = std::sin((1 - fraction) * angle) / sinAngle;
  const double wb = std::sin(fraction * angle) / sinAngle;
  return {wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z};
}

}  // namespace

SpherePoint SpherePointOf(GeoPoint point) {
  const double lat = point.latitude * kRadiansPerDegree;
  const double lon = point.longitude * kRadiansPerDegree;
  return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

double DistanceKm(GeoPoint from, GeoPoint to) {
  return AngleBetween(SpherePointOf(from), SpherePointOf(to)) * kEarthRadiusKm;
}

double DistanceNauticalMiles(GeoPoint from, GeoPoint to) {
  return NauticalMilesBetween(SpherePointOf(from), SpherePointOf(to));
}

double NauticalMilesBetween(const SpherePoint& from, const SpherePoint& to) {
  constexpr double kKmPerNauticalMile = 1.852;
  return AngleBetween(from, to) * kEarthRadiusKm / kKmPerNauticalMile;
}

GeoPoint PointAlong(GeoPoint from, GeoPoint to, double fraction) {
  const SpherePoint a = SpherePointOf(from);
  const SpherePoint b = SpherePointOf(to);
  return PointOf(Slerp(a, b, AngleBetween(a, b), std::clamp(fraction, 0.0, 1.0)));
}

std::vector<GeoPoint> GreatCirclePoints(GeoPoint from, GeoPoint to, int count) {
  count = std::max(count, 1);
  const SpherePoint a = SpherePointOf(from);
  const SpherePoint b = SpherePointOf(to);
  const double angle = AngleBetween(a, b);
  std::vector<GeoPoint> points;
  points.reserve(static_cast<std::size_t>(count) + 1);
  points.push_back(from);
  for (int i = 1; i <= count; ++i) {
    GeoPoint next = i == count ? to : PointOf(Slerp(a, b, angle, static_cast<double>(i) / count));
    // On from the last point by the shorter way round.
    const double previous = points.back().longitude;
    next.longitude += 360.0 * std::round((previous - next.longitude) / 360.0);
    points.push_back(next);
  }
  return points;
}

}  // namespace orvelle
