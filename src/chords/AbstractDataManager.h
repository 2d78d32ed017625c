#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/object/Value.h"
#include "runtime/xml/Xml.h"
#include "services/tools/IDestructor.h"

namespace tw::chords {

/// An object that stands for one XML element.
class IDataManager {
public:
    virtual ~IDataManager() = default;

    [[nodiscard]] virtual const std::string& name() const = 0;
    virtual void setName(std::string name) = 0;
    [[nodiscard]] virtual const Xml& data() const = 0;
    virtual void setData(Xml element) = 0;
    [[nodiscard]] virtual const std::string& responseName() const = 0;
    virtual void setResponseName(std::string name) = 0;
    [[nodiscard]] virtual bool hasOwnProperty(std::string_view name) const = 0;
};

/// The base of the chord model's views. A view shares its element, and reads each field from it when asked.
class AbstractDataManager : public EventDispatcher, public IDataManager, public IDestructor {
public:
    static void describe(ClassBuilder<AbstractDataManager>& type);

    const std::string& name() const override { return _name; }
    void setName(std::string name) override { _name = std::move(name); }
    const Xml& data() const override { return _data; }
    /// Tells the object's own listeners, with an "added" event.
    void setData(Xml element) override;
    const std::string& responseName() const override { return _responseName; }
    void setResponseName(std::string name) override { _responseName = std::move(name); }
    bool hasOwnProperty(std::string_view name) const override { return hasMember(name); }

    [[nodiscard]] bool isDataContains() const { return _data != nullptr; }
    /// One flag for each text of the list, true for "1"; entries of other kinds are skipped.
    [[nodiscard]] static std::vector<bool> getBooleanArray(const Values& list);
    [[nodiscard]] bool isExists(std::string_view path) const;
    [[nodiscard]] std::string getStr(std::string_view path, std::string_view fallback = {}) const;
    [[nodiscard]] double getNum(std::string_view path, double fallback = 0) const;

    void destructor() override { _data = nullptr; }

protected:
    explicit AbstractDataManager(Xml element = nullptr) : _data(std::move(element)) {}

    /// The pieces of a text between the delimiters of one level of `XPath::array`.
    [[nodiscard]] static std::vector<std::string> readTexts(const Xml& element, std::string_view path, int level);

    /// The levels of `XPath::array` that chord documents use.
    static constexpr int COMMAS = 1;
    static constexpr int BARS = 2;

    Xml _data;

private:
    std::string _name;
    std::string _responseName;
};

/// One new view for each element, with its position as its index.
template <class View>
[[nodiscard]] std::vector<Ref<View>> viewsOver(const XmlList& elements) {
    std::vector<Ref<View>> views;
    views.reserve(elements.size());
    for (const Xml& element : elements) views.push_back(make<View>(element, static_cast<int>(views.size())));
    return views;
}

/// The view at an index; null when there is none.
template <class View>
[[nodiscard]] Ref<View> viewAt(const std::vector<Ref<View>>& views, int index) {
    const auto position = static_cast<std::size_t>(index);
    return position < views.size() ? views[position] : nullptr;
}

}  // namespace tw::chords
