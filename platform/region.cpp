/*
 * Builds region shapes as plain values: a round rectangle with its corner ellipse size, alone or
 * as a one-shape region, and a polygon filled by the winding rule.
 */
#include "platform/region.h"

#include <utility>

RegionShape RoundRectangleShape(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  RegionShape shape;
  shape.kind = RegionShape::Kind::RoundRectangle;
  shape.left = left;
  shape.top = top;
  shape.right = right;
  shape.bottom = bottom;
  shape.ellipseWidth = ellipseWidth;
  shape.ellipseHeight = ellipseHeight;
  return shape;
}

Region RoundRectangleRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  // A region is the union of its shapes, so this one-shape region is exactly that round rectangle.
  return Region{{RoundRectangleShape(left, top, right, bottom, ellipseWidth, ellipseHeight)}};
}

RegionShape WindingPolygonShape(std::vector<Point> points) {
  RegionShape shape;
  shape.kind = RegionShape::Kind::Polygon;
  shape.points = std::move(points);
  shape.winding = true;
  return shape;
}
