#include "platform/region.h"

Region RoundRectangleRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  RegionShape shape;
  shape.kind = RegionShape::Kind::RoundRectangle;
  shape.left = left;
  shape.top = top;
  shape.right = right;
  shape.bottom = bottom;
  shape.ellipseWidth = ellipseWidth;
  shape.ellipseHeight = ellipseHeight;
  return Region{{shape}};
}
