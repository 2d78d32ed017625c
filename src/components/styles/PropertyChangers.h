#pragma once

#include <limits>

#include "runtime/object/Value.h"
#include "services/tools/IDestructor.h"

/// The resize rules of a text format.
namespace tw {

/// A property of an object that is held weakly.
struct ObjectProperty {
    Weak<Object> object;
    std::string name;

    /// None when the object is gone.
    [[nodiscard]] Value read() const;
    /// Does nothing when the object is gone.
    void write(const Value& value) const;
};

/// A rule that computes a target property from a driver property.
class IPropertyChanger : public IDestructor {
public:
    /// Throws when the target can't take the value.
    virtual void update() = 0;
    /// The name of the target property.
    [[nodiscard]] virtual const std::string& property() const = 0;
};

/// What the rules share. The default value is the target's when the rule is made.
class AbstractPropertyChanger : public IPropertyChanger {
public:
    static constexpr double SMALLEST_POSITIVE = std::numeric_limits<double>::denorm_min();
    static constexpr double LARGEST = std::numeric_limits<double>::max();

    void destructor() override;
    [[nodiscard]] const std::string& property() const override { return _target.name; }

protected:
    AbstractPropertyChanger(ObjectProperty driver, ObjectProperty target);

    [[nodiscard]] std::string route() const;

    ObjectProperty _driver;
    ObjectProperty _target;
    Value _defaultValue;
};

/// Scales the default value with the driver: fully for a `coef` of 1, not at all for 0.
class PropertyChangerByCoef final : public AbstractPropertyChanger {
public:
    /// Where the bounds contradict each other, `max` wins.
    PropertyChangerByCoef(double coef, double min, double max, ObjectProperty driver, ObjectProperty target);

    void update() override;
    [[nodiscard]] Xml toXML() const;
    [[nodiscard]] std::string toString() const;

private:
    double _coef;
    double _min;
    double _max;
};

/// One step of a table: the value for drivers above `min` and up to `max`.
struct LinearLink {
    double min;
    double max;
    std::string value;
};

/// Picks the value from a table of steps such as "0.5-1:10|2:20"; outside the steps it is the default value.
class PropertyChangerLinearly final : public AbstractPropertyChanger {
public:
    PropertyChangerLinearly(std::string_view line, ObjectProperty driver, ObjectProperty target);

    void update() override;
    void destructor() override;
    [[nodiscard]] Xml toXML() const;
    [[nodiscard]] std::string toString() const;

private:
    [[nodiscard]] std::string line() const;

    std::vector<LinearLink> _links;
};

}  // namespace tw
