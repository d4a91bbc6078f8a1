#pragma once
// Positions on the earth as a sphere, in degrees: distances and the points of the great circle
// between two places, as aircraft fly it.
#include <vector>

namespace orvelle {

inline constexpr double kEarthRadiusKm = 6371.0;

struct GeoPoint {
  double latitude = 0;   // north positive
  double longitude = 0;  // east positive
};

// A point as the unit vector from the earth's centre to it. A place many legs use is turned
// once: a distance between two of them takes no sine or cosine.
struct SpherePoint {
  double x = 0, y = 0, z = 0;
};
SpherePoint SpherePointOf(GeoPoint point);

// Along the great circle; the same from the points and from their sphere points.
double DistanceKm(GeoPoint from, GeoPoint to);
double DistanceNauticalMiles(GeoPoint from, GeoPoint to);
double NauticalMilesBetween(const SpherePoint& from, const SpherePoint& to);

// The point fraction (0 to 1) of the way from from to to along the great circle; its longitude
// in -180..180.
GeoPoint PointAlong(GeoPoint from, GeoPoint to, double fraction);

// count + 1 points from from to to, evenly along the great circle, their longitudes running on
// without a jump at the date line (a Pacific crossing eastward goes past 180): a flat map draws
// them as one line. The first longitude is from's.
std::vector<GeoPoint> GreatCirclePoints(GeoPoint from, GeoPoint to, int count);

}  // namespace orvelle
