// Window regions as plain values: a union of shapes, each in the coordinates
// of the window's top-left corner. The Win32 backend turns one into an HRGN;
// the simulated desktop keeps it for inspection.
#pragma once

#include <vector>

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct RegionShape {
  enum class Kind { Rectangle, RoundRectangle, Polygon };
  Kind kind = Kind::Rectangle;
  // Rectangle and RoundRectangle: left, top, right, bottom as CreateRectRgn
  // and CreateRoundRectRgn take them; ellipseWidth and ellipseHeight round the
  // corners.
  int left = 0, top = 0, right = 0, bottom = 0;
  int ellipseWidth = 0, ellipseHeight = 0;
  std::vector<Point> points;  // Polygon
  bool winding = false;       // Polygon: filled by the winding rule, else the alternate rule
  bool operator==(const RegionShape&) const = default;
};

struct Region {
  std::vector<RegionShape> shapes;  // their union
  bool operator==(const Region&) const = default;
};

RegionShape RoundRectangleShape(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
Region RoundRectangleRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
RegionShape WindingPolygonShape(std::vector<Point> points);
