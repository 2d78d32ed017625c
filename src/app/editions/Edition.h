#pragma once

#include "app/screen/Application.h"
#include "app/shell/AdMobManager.h"

namespace tw::app {

/// What the editions have in common: the chord screen with a splash, a rating link and advert banners.
class Edition : public Application {
public:
    struct Settings {
        std::string_view splash;  // an SVG document
        std::string rateLink;
        std::string bannerUnit;
    };

    static void describe(ClassBuilder<Edition>& type);

protected:
    explicit Edition(Settings settings) : _settings(std::move(settings)) {}

    /// A resource manager over the fonts, the chords and these two holders of the edition's own.
    [[nodiscard]] static Ref<AbstractResourceManager> managerOf(Value (*packages)(), Value (*configuration)());

    /// Where the banner goes while a chord is shown, and while the dialog lists notes.
    virtual void advertiseWithChord(AdMobManager& adverts) = 0;
    virtual void advertiseWithNotes(AdMobManager& adverts) = 0;

    /// Opens the store page of the paid quintabel edition.
    void onFullVersion();

    Ref<DisplayObject> getSaver() override;
    ClassRef langClass() const override;
    void initializeGUI() override;
    void initializeComplete() override;
    void showChord(Ref<chords::Tone> tone, Ref<chords::Type> type, Ref<chords::Fingering> fingering) override;
    void choiceTone() override;
    void choiceType() override;
    void choiceBass() override;

private:
    void startAdverts();
    void onRate();

    Settings _settings;
    Ref<AdMobManager> _adverts;
};

}  // namespace tw::app
