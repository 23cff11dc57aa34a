#pragma once

#include "engine/scene/Behaviour.h"

#include <string>
#include <string_view>

namespace torvane {

/// What this build is: its build code, its version code and the code of the platform build, from the text resource
/// "buildcode" ("build;version;native"), read on first use. The build writes that text.
namespace DynamicBuildCode {

const std::string& BuildCode();
const std::string& VersionCode();
const std::string& NativeBuildCode();

/// 2.3.1 is 203010: the first three numbers weigh 100000, 1000 and 10, any further ones nothing. An empty text is
/// 0, and so is one with a part that is not a number, which is logged.
int VersionToNumber(std::string_view version);

/// Splits a "buildcode" text into its three fields; line breaks in the last are dropped.
void Read(std::string_view text, std::string& build, std::string& version, std::string& native);

} // namespace DynamicBuildCode

/// Shows the native build code and the build code, as "native-build".
class DynamicBuildCodeLabel : public Behaviour {
public:
    void OnStart() override;
};

} // namespace torvane
