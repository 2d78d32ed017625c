#include "services/tools/BuildInfo.h"

#include "embedded/buildText.h"
#include "runtime/Runtime.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "services/xml/Properties.h"

namespace tw {
namespace {

struct Build {
    Properties info{embedded::buildText("BuildInfo_Info")};
    std::string launcher;
    std::string clone;
    std::string type;
};

Build& build() {
    return programState<Build>();
}

}  // namespace

std::optional<std::string> BuildInfo::date() {
    return build().info.getProperty("date");
}

std::optional<std::string> BuildInfo::time() {
    return build().info.getProperty("time");
}

int BuildInfo::revision() {
    return toInt32(parseNumber(build().info.getProperty("revision").value_or("")));
}

std::optional<std::string> BuildInfo::user() {
    return build().info.getProperty("user");
}

std::optional<std::string> BuildInfo::url() {
    return build().info.getProperty("url");
}

std::string BuildInfo::log() {
    return decodeUtf8(embedded::buildText("BuildInfo_Log"));
}

std::string BuildInfo::launcher() {
    return build().launcher;
}

void BuildInfo::setLauncher(std::string launcher) {
    build().launcher = std::move(launcher);
}

std::string BuildInfo::clone() {
    return build().clone;
}

void BuildInfo::setClone(std::string clone) {
    build().clone = std::move(clone);
}

std::string BuildInfo::type() {
    return build().type;
}

void BuildInfo::setType(std::string type) {
    build().type = std::move(type);
}

}  // namespace tw
