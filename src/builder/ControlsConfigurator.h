#pragma once

#include <optional>

#include "runtime/object/Convert.h"
#include "services/tools/Size.h"

namespace tw {

/// The settings that the configuration holds for a control's most-derived class; they are not inherited.
class ControlsConfigurator {
public:
    /// Installs the element whose `control` children are the entries, each keyed by its attribute `class`. May be null.
    static void initialize(Xml configs);
    [[nodiscard]] static bool isConfigContains(const Object& control);

    /// Copies the control's entry, with the attributes of the entry's child named `objectName` written over its own.
    explicit ControlsConfigurator(const Object& control, std::string_view objectName = {});

    /// The attribute of that name, else the text of the child of that name, else "".
    [[nodiscard]] std::string getAttribute(std::string_view name) const;
    /// A setting that is absent or empty gives the default.
    [[nodiscard]] std::string getString(std::string_view name, std::string_view defaultValue = {}) const;
    [[nodiscard]] bool getBoolean(std::string_view name, bool defaultValue = false) const;
    [[nodiscard]] double getNumber(std::string_view name, double defaultValue = 0) const;
    /// The whole `width` and `height` of the child of that name.
    [[nodiscard]] std::optional<Size> getSize(std::string_view name) const;
    /// The text of the first node at an XPath path.
    [[nodiscard]] std::optional<std::string> getConfig(std::string_view path) const;
    /// Settings never name classes.
    [[nodiscard]] ClassRef getClass(std::string_view) const { return nullptr; }

private:
    Xml _config;
};

/// A configurator as scripts see it.
class ControlsConfiguratorObject : public Object, public ControlsConfigurator {
public:
    using ControlsConfigurator::ControlsConfigurator;
    explicit ControlsConfiguratorObject(const ControlsConfigurator& config) : ControlsConfigurator(config) {}
    static void describe(ClassBuilder<ControlsConfiguratorObject>& type);
};

template <>
struct Convert<ControlsConfigurator> {
    static ControlsConfigurator from(const Value& value);
    static Value to(const ControlsConfigurator& config);
};

}  // namespace tw
