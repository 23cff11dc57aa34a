/*
 * Parses YAML into a tree of nodes that keep their file, line and key, and reads typed values from
 * it. `Load` caches the result of `Parse`, which lets `Convert` copy the whole yaml-cpp tree.
 * Lookups return a `Data` that shares a node or, when nothing is found, one that remembers where
 * it looked. The `As` readers go through `Scalar` or `ReadVector`, and whatever they cannot accept
 * ends in `Fail`, which turns that place into the error's text.
 */
#include "engine/core/Data.h"

#include "engine/core/Assets.h"
#include "engine/core/Text.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>

namespace torvane {

// One YAML value. Nodes are shared as const, so copies of a `Data` can point into the same tree,
// and a child stays alive without its parent.
struct Data::Node {
    std::shared_ptr<const std::string> File;
    int Line = 0;
    std::string Key; ///< Its own, or for an item of a list the list's.
    YAML::NodeType::value Kind = YAML::NodeType::Null;
    std::string Scalar;
    std::vector<std::shared_ptr<const Node>> Children;
};

namespace {

std::shared_ptr<const Data::Node> Convert(const YAML::Node& source, const std::shared_ptr<const std::string>& file,
                                          const std::string& key) {
    // yaml-cpp counts lines from 0, and messages count from 1.
    auto node = std::make_shared<Data::Node>(Data::Node{file, source.Mark().line + 1, key, source.Type()});
    if (source.IsScalar()) node->Scalar = source.Scalar();
    for (const auto& child : source)
        node->Children.push_back(source.IsMap() ? Convert(child.second, file, child.first.Scalar())
                                                : Convert(child, file, key));
    return node;
}

// The length must match exactly: [1, 2] is refused for a `Vec3` instead of being filled up.
template <class Vector>
Vector ReadVector(const Data& data) {
    if (!data.IsList() || data.Size() != Vector::length())
        data.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = data[i].As<float>();
    return vector;
}

} // namespace

Data Data::Load(std::string_view asset) {
    // Builders on several threads may load files at the same time.
    static std::mutex guard;
    const std::scoped_lock lock(guard);
    static std::map<std::filesystem::path, Data> parsed;
    // The key is the resolved path, so a file in an overlay and the shipped one of the same name
    // are cached apart.
    const std::filesystem::path path = Assets::PathOf(asset);
    if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
    // The right side runs first, so a file that fails to load leaves no entry behind and is tried
    // again next time.
    return parsed[path] = Parse(Assets::Read(asset), asset);
}

Data Data::Parse(std::string_view yaml, std::string_view name) {
    try {
        return Data(Convert(YAML::Load(std::string(yaml)), std::make_shared<std::string>(name), {}));
    } catch (const YAML::Exception& error) {
        throw AssetError(fmt::format("{}:{}: {}", name, error.mark.line + 1, error.msg));
    }
}

bool Data::IsList() const {
    return node && node->Kind == YAML::NodeType::Sequence;
}
bool Data::IsMap() const {
    return node && node->Kind == YAML::NodeType::Map;
}
int Data::Size() const {
    return node ? static_cast<int>(node->Children.size()) : 0;
}

// The first of several equal keys wins. A key without a value is found as a null node, so it does
// not count as missing.
Data Data::operator[](std::string_view key) const {
    if (IsMap())
        for (const auto& child : node->Children)
            if (child->Key == key) return Data(child);
    return Missing(key);
}

Data Data::operator[](int index) const {
    if (IsList() && index >= 0 && index < Size()) return Data(node->Children[index]);
    return Missing(fmt::format("{}[{}]", node ? node->Key : "", index));
}

Data Data::Missing(std::string_view key) const {
    Data missing;
    missing.missingAt =
        node ? fmt::format("{}:{}: {}", *node->File, node->Line, key) : fmt::format("{}.{}", missingAt, key);
    return missing;
}

std::vector<Data> Data::Items() const {
    std::vector<Data> items;
    // A key with nothing after it counts as an empty list here, and as an empty map in `Entries`.
    if (!node || node->Kind == YAML::NodeType::Null) return items;
    if (!IsList()) Fail("expected a list");
    for (const auto& child : node->Children) items.push_back(Data(child));
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Entries() const {
    std::vector<std::pair<std::string, Data>> entries;
    if (!node || node->Kind == YAML::NodeType::Null) return entries;
    if (!IsMap()) Fail("expected keys with values");
    for (const auto& child : node->Children) entries.emplace_back(child->Key, Data(child));
    return entries;
}

// For a missing value the reason is dropped, so readers may state what they expect without first
// checking that the value is there.
void Data::Fail(std::string_view reason) const {
    if (!node) throw AssetError(missingAt + ": missing");
    throw AssetError(fmt::format("{}:{}: {}: {}", *node->File, node->Line, node->Key, reason));
}

// A null value passes with empty text. The reference is valid as long as the node lives.
const std::string& Data::Scalar() const {
    if (!node || IsList() || IsMap()) Fail("expected a single value");
    return node->Scalar;
}

template <>
std::string Data::As() const {
    return Scalar();
}

template <>
bool Data::As() const {
    // Other YAML spellings such as "yes" or "True" are refused.
    if (Scalar() != "true" && Scalar() != "false") Fail("expected true or false");
    return Scalar() == "true";
}

template <>
int Data::As() const {
    const std::optional<int> value = Text::ParseInt(Scalar());
    if (!value) Fail("expected a whole number");
    return *value;
}

template <>
double Data::As() const {
    const std::optional<double> value = Text::ParseDouble(Scalar());
    if (!value) Fail("expected a number");
    return *value;
}

template <>
float Data::As() const {
    const double value = As<double>();
    // Past the largest float it would become infinite, which then spreads through everything that it touches.
    if (std::abs(value) > std::numeric_limits<float>::max()) Fail("is too large a number");
    return static_cast<float>(value);
}
template <>
Vec2 Data::As() const {
    return ReadVector<Vec2>(*this);
}
template <>
Vec3 Data::As() const {
    return ReadVector<Vec3>(*this);
}
template <>
Vec4 Data::As() const {
    return ReadVector<Vec4>(*this);
}

template <>
Color Data::As() const {
    // The text is taken as written, so a colour such as 001122 keeps its leading zeros.
    const std::string& hex = Scalar();
    std::uint32_t bits = 0;
    const bool allDigits =
        std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16).ptr == hex.data() + hex.size();
    // The size check also refuses empty text, which passes the digit test, and numbers too long
    // for 32 bits.
    if (!allDigits || (hex.size() != 6 && hex.size() != 8)) Fail("expected a colour, RRGGBB or RRGGBBAA");
    // "FF800080" splits into the colour FF8000 and the alpha 128 / 255, about 0.5.
    return hex.size() == 6 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

} // namespace torvane
