#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torvane {

/// A value in a YAML asset; cheap to copy. Reading one that is missing or of the wrong kind throws an `AssetError`
/// with the file, the line and the key.
///
///     const Data tuning = Data::Load("aircraft/F18/tuning.yaml");
///     const float thrust = tuning["MaxPower"].As<float>();
///     tuning["StallSpeed"].ReadInto(StallSpeed); // keeps the default when the key is absent
class Data {
public:
    /// A missing value.
    Data() = default;
    /// Each file is parsed once, whichever thread asks.
    static Data Load(std::string_view asset);
    static Data Parse(std::string_view yaml, std::string_view name);

    /// False for a key or an index that is not there.
    explicit operator bool() const { return node != nullptr; }
    bool IsList() const;
    bool IsMap() const;
    Data operator[](std::string_view key) const;
    Data operator[](int index) const;
    int Size() const;
    /// A missing value has no items and no entries. Both come in the file's order.
    std::vector<Data> Items() const;
    std::vector<std::pair<std::string, Data>> Entries() const;

    /// For bool, int, float, double, std::string, Vec2, Vec3, Vec4 ([x, y, z]) and Color ("RRGGBB" or "RRGGBBAA").
    template <class T>
    T As() const;
    template <class T>
    T Or(T fallback) const {
        return node ? As<T>() : fallback;
    }
    template <class T>
    void ReadInto(T& field) const {
        if (node) field = As<T>();
    }
    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> values;
        for (const Data& item : Items()) values.push_back(item.As<T>());
        return values;
    }

    /// Reports a value that its reader cannot accept.
    [[noreturn]] void Fail(std::string_view reason) const;

    struct Node;

private:
    explicit Data(std::shared_ptr<const Node> node) : node(std::move(node)) {}
    Data Missing(std::string_view key) const;
    const std::string& Scalar() const;

    std::shared_ptr<const Node> node;
    std::string missingAt; ///< Where a missing value was looked for.
};

template <>
bool Data::As() const;
template <>
int Data::As() const;
template <>
float Data::As() const;
template <>
double Data::As() const;
template <>
std::string Data::As() const;
template <>
Vec2 Data::As() const;
template <>
Vec3 Data::As() const;
template <>
Vec4 Data::As() const;
template <>
Color Data::As() const;

} // namespace torvane
