#pragma once

#include "runtime/object/Bytes.h"
#include "runtime/object/Value.h"

namespace tw {

/// The base of the objects whose members are embedded files. Once a resource manager has loaded a holder, the class
/// library finds each member by its name.
///
///     struct MainConfig : ResourceHolder {
///         MainConfig() : ResourceHolder("app.cfg::MainConfig") {
///             embedFile("config", Bytes::permanent(embedded::edition("config.xml")));
///         }
///     };
///
/// From the holder's construction on, that file's class is also known by the name "app.cfg::MainConfig_config". A
/// holder of packages is an `IResourceContainer` as well, and lists the classes that `embedPackage` gave it.
class ResourceHolder : public Object {
public:
    explicit ResourceHolder(std::string qualifiedName) : _qualifiedName(std::move(qualifiedName)) {}

    /// The name by which the class of a holder's embedded file is known: "app.cfg::MainConfig_config".
    [[nodiscard]] static std::string memberClassName(std::string_view holder, std::string_view member);

    bool hasMember(std::string_view name) const override;
    Value readMember(std::string_view name) override;

protected:
    /// Adds a member that holds the class of a document or data file.
    ClassRef embedFile(const std::string& member, const Bytes& bytes);
    /// Adds a member that holds the class of an asset package.
    ClassRef embedPackage(const std::string& member, const Bytes& bytes);
    /// Adds a member of any other kind.
    void hold(const std::string& member, Value value);

private:
    std::string _qualifiedName;
    NamedValues _members;
};

}  // namespace tw
