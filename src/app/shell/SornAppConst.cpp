/*
 * Keeps one program-wide record of the device: stage, class, density and two flags. The density
 * has to be set before the stage, because the class is worked out from the stage's size at that
 * moment and does not follow later changes of density. The stage is held weakly, so the record
 * does not keep it alive.
 */
#include "app/shell/SornAppConst.h"

#include <algorithm>
#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/device/Capabilities.h"
#include "runtime/display/Stage.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"

namespace tw::app {
namespace {

struct KnownDevice {
    Weak<const Stage> stage;
    std::string_view type;
    bool mobile = false;
    bool sorn = false;
    double dpmm = 1;
};

KnownDevice& known() {
    return programState<KnownDevice>();
}

}  // namespace

void SornAppConst::setStage(const Stage& stage) {
    known().stage = share(stage);
    setMobileType({static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())});
}

Ref<const Stage> SornAppConst::stage() {
    return known().stage.lock();
}

void SornAppConst::setMobileType(Size pixels) {
    // The shorter side decides, in whole millimetres: 1080 pixels at 10 per millimetre are 108, a
    // tab. Exactly 120 is still a tab, and exactly 70 still a phone.
    const double millimetres = round(std::min(pixels.width, pixels.height) / dpmm());
    if (millimetres > 120) {
        known().type = MobileTypes::ANDROID_PAD;
    } else {
        known().type = millimetres > 70 ? MobileTypes::ANDROID_TAB : MobileTypes::ANDROID_PHONE;
    }
}

std::string_view SornAppConst::deviceType() {
    return known().type;
}

bool SornAppConst::mobile() {
    return known().mobile;
}

void SornAppConst::setMobile(bool mobile) {
    known().mobile = mobile;
    // Turning mobile off leaves `sorn` as it was.
    if (mobile) setSorn(true);
}

bool SornAppConst::sorn() {
    return known().sorn;
}

void SornAppConst::setSorn(bool sorn) {
    known().sorn = sorn;
}

double SornAppConst::dpmm() {
    return known().dpmm;
}

void SornAppConst::setDpmm(double dpmm) {
    known().dpmm = dpmm;
}

int SornAppConst::mmToPixels(double millimetres) {
    // The added half rounds to the nearest pixel: 2.5 mm at 10.3 is 25.75, then 26.25, and gives
    // 26.
    return toInt32(dpmm() * millimetres + 0.5);
}

bool SornAppConst::isTabSize(double width, double height) {
    return std::max(width, height) > 1280 && std::min(width, height) > 720;
}

bool SornAppConst::isWindowsSystem() {
    return toLower(Capabilities::systemName()).starts_with("win");
}

double SornAppConst::round(double value, int digits) {
    // Negative digits count as 0. With two digits, 1.236 becomes 123.6, then 124, then 1.24.
    const double factor = std::pow(10, std::max(digits, 0));
    return roundHalfUp(value * factor) / factor;
}

}  // namespace tw::app
