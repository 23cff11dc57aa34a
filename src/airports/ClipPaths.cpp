#include "airports/ClipPaths.h"

#include <polyclipping/clipper.hpp>

namespace torvane {
namespace {

constexpr double PerMetre = 1000;

ClipperLib::Paths ToClipper(const ClipPaths& area) {
    ClipperLib::Paths paths;
    for (const ClipPath& path : area.Paths) {
        auto& converted = paths.emplace_back();
        for (const IntPoint point : path.Points) converted.emplace_back(point.X, point.Y);
    }
    return paths;
}

ClipPaths Combine(const ClipPaths& subject, const ClipPaths& clip, ClipperLib::ClipType operation) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToClipper(subject), ClipperLib::ptSubject, true);
    clipper.AddPaths(ToClipper(clip), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(operation, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);

    ClipPaths result;
    for (const auto& path : solution) {
        auto& converted = result.Paths.emplace_back();
        for (const auto& point : path) converted.Points.push_back({point.X, point.Y});
    }
    return result;
}

} // namespace

ClipPath::ClipPath(const std::vector<Vec3>& points) {
    for (const Vec3 point : points) Points.push_back(Snap(point));
}

IntPoint ClipPath::Snap(Vec3 point) {
    return {std::int64_t(double(point.x) * PerMetre), std::int64_t(double(point.z) * PerMetre)};
}

std::vector<Vec3> ClipPath::ToVector3List() const {
    std::vector<Vec3> points;
    for (const IntPoint point : Points) points.emplace_back(double(point.X) / PerMetre, 0, double(point.Y) / PerMetre);
    return points;
}

std::vector<std::vector<Vec3>> ClipPaths::ToVector3Lists() const {
    std::vector<std::vector<Vec3>> lists;
    for (const ClipPath& path : Paths) lists.push_back(path.ToVector3List());
    return lists;
}

double ClipPaths::Area() const {
    double total = 0;
    for (const auto& path : ToClipper(*this)) total += ClipperLib::Area(path);
    return std::abs(total) / (PerMetre * PerMetre);
}

ClipPaths operator+(const ClipPaths& subject, const ClipPaths& clip) {
    return Combine(subject, clip, ClipperLib::ctUnion);
}

ClipPaths operator-(const ClipPaths& subject, const ClipPaths& clip) {
    return Combine(subject, clip, ClipperLib::ctDifference);
}

} // namespace torvane
