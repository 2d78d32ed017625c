#pragma once

#include <optional>

#include "runtime/object/Value.h"

namespace tw {

class ClassDomain;

/// Maps names to entries of any kind.
class IResourceCollection {
public:
    virtual ~IResourceCollection() = default;

    /// None when there is no such entry; never throws.
    [[nodiscard]] virtual Value getResource(std::string_view name) = 0;
};

/// The members of one object or map.
class SimpleResourceCollection : public IResourceCollection {
public:
    explicit SimpleResourceCollection(Value source) : _source(std::move(source)) {}
    Value getResource(std::string_view name) override;

private:
    Value _source;
};

/// The classes of one loaded asset package.
class ApplicationDomainResourceCollection : public IResourceCollection {
public:
    explicit ApplicationDomainResourceCollection(Ref<const ClassDomain> domain) : _domain(std::move(domain)) {}
    Value getResource(std::string_view name) override;

private:
    Ref<const ClassDomain> _domain;
};

/// The classes of the program, by qualified name.
class ClassResourceCollection : public IResourceCollection {
public:
    Value getResource(std::string_view name) override;
};

/// A list of collections, of which the first that has a name answers.
class IMultipleResourceCollection : public IResourceCollection {
public:
    virtual void add(Ref<IResourceCollection> collection) = 0;
    /// Takes out the first occurrence, if any.
    virtual void remove(const Ref<IResourceCollection>& collection) = 0;
    virtual void clear() = 0;
};

class MultipleResourceCollection : public IMultipleResourceCollection {
public:
    Value getResource(std::string_view name) override;
    void add(Ref<IResourceCollection> collection) override { _collections.push_back(std::move(collection)); }
    void remove(const Ref<IResourceCollection>& collection) override;
    void clear() override { _collections.clear(); }

private:
    std::vector<Ref<IResourceCollection>> _collections;
};

/// Behind its list stand the classes of the program.
class TopLevelResourceCollection : public MultipleResourceCollection {
public:
    Value getResource(std::string_view name) override;

private:
    ClassResourceCollection _classes;
};

/// One list for each theme, of which the current one is searched before the top list, and is the one that is changed.
class ThemeResourceCollection : public IMultipleResourceCollection {
public:
    /// The empty name is a theme like any other.
    [[nodiscard]] const std::optional<std::string>& theme() const { return _theme; }
    void setTheme(std::optional<std::string> theme) { _theme = std::move(theme); }
    /// True once the theme has been changed or searched.
    [[nodiscard]] bool themeExist(const std::string& name) const { return _themes.contains(name); }

    Value getResource(std::string_view name) override;
    void add(Ref<IResourceCollection> collection) override { current().add(std::move(collection)); }
    void remove(const Ref<IResourceCollection>& collection) override { current().remove(collection); }
    void clear() override { current().clear(); }

private:
    [[nodiscard]] MultipleResourceCollection& current() { return _theme ? _themes[*_theme] : _top; }

    TopLevelResourceCollection _top;
    std::map<std::string, MultipleResourceCollection> _themes;
    std::optional<std::string> _theme;
};

}  // namespace tw
