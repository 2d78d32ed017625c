#pragma once

#include "components/core/TWComponentContainer.h"

namespace tw {
class AbstractResourceManager;
class OrientationEvent;
}  // namespace tw

namespace tw::app {

/// The root object of a program. It turns the first activation into the start-up sequence: stage, splash, resources,
/// styles, language, and the screen that the configuration's script builds and the layout document places.
///
/// An error on the way is not caught, and leaves the program on its splash.
class MobileApp : public Container {
public:
    static constexpr std::string_view SAVER = "saver";

    static void describe(ClassBuilder<MobileApp>& type);

    /// The first child that was added under each name, whether or not it is still shown.
    [[nodiscard]] const Elements& elements() const { return _elements; }
    /// Adds the child on top of all others but the splash.
    Ref<DisplayObject> addChild(Ref<DisplayObject> child) override;
    /// The splash; null once start-up is complete.
    [[nodiscard]] Ref<DisplayObject> saver() const { return getChildByName(SAVER); }
    [[nodiscard]] Ref<Resolution> resolution() const;

protected:
    void construct() override;

    // What an edition supplies.
    [[nodiscard]] virtual bool useSaver() const { return true; }
    [[nodiscard]] virtual Ref<DisplayObject> getSaver() { return nullptr; }
    [[nodiscard]] virtual Ref<AbstractResourceManager> getResourceManager() { return nullptr; }
    [[nodiscard]] virtual ClassRef langClass() const { return nullptr; }

    // The steps of start-up, in their order.
    virtual void initialize();
    virtual void initializeResolution();
    virtual void loadResources();
    virtual void initializeResources();
    virtual void initializeStyleSheet();
    virtual void initializeLanguage();
    virtual void initializeGUI();
    virtual void buildUI();
    virtual void buildLayout();
    virtual void initializeComplete();

    /// Gets every activation and deactivation after the first activation.
    virtual void onActivateEventHandler(Event& event);
    void startUserIdle(int seconds);
    virtual void onUserIdle() {}

    /// Runs a step after a number of frames, unless the application has gone by then.
    void afterFrames(int frames, std::function<void()> step);

    /// The element of that name; null when there is none or it is no T.
    template <class T>
    [[nodiscard]] Ref<T> element(std::string_view name) const {
        const auto found = _elements.find(name);
        return found == _elements.end() ? nullptr : as<T>(found->second);
    }

    Ref<AbstractResourceManager> _resourceManager;
    /// Null when the layout document has none for the application.
    Ref<TreeLayout> _layout;

private:
    void onFirstActivation();
    void onOrientationChanging(OrientationEvent& event);
    void showSaver();
    void startLoading();

    bool _initialized = false;
    Elements _elements;
};

}  // namespace tw::app
