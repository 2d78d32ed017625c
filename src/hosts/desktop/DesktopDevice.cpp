/*
 * Answers the runtime's questions about the machine through SDL and the system. Screen and
 * language facts are gathered once at construction, so later changes to them do not show. Saving
 * files and opening links are passed on to helpers.
 */
#include "hosts/desktop/DesktopDevice.h"

#include <SDL.h>
#include <unistd.h>

#include <fstream>

#include "runtime/object/Error.h"

namespace tw {
namespace {

// Memory that SDL hands out has to go back through `SDL_free`, not `delete`.
template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

std::vector<std::string> preferredLanguages() {
    std::vector<std::string> codes;
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // The array ends with an entry whose language is null.
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        const std::string language = locale->language;
        if (language == "C" || language == "POSIX") continue;
        // "pt" with the country "BR" becomes "pt-BR"; without a country it stays "pt".
        codes.push_back(locale->country ? language + "-" + locale->country : language);
    }
    if (codes.empty()) codes.emplace_back("en");
    return codes;
}

DeviceFacts gatherFacts() {
    DeviceFacts facts{.systemName = SDL_GetPlatform(), .languages = preferredLanguages(), .debugger = TW_DEBUGGER};
    // What SDL cannot tell keeps the default from `DeviceFacts`.
    if (float dpi = 0; SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) == 0 && dpi > 0) facts.screenDpi = dpi;
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        facts.screenWidth = mode.w;
        facts.screenHeight = mode.h;
    }
    return facts;
}

}  // namespace

DesktopDevice::DesktopDevice(FileSaver::Notify notify)
    : _facts(gatherFacts()), _saver(make<FileSaver>(std::move(notify))) {}

std::size_t DesktopDevice::memoryInUse() const {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // The second number is the pages resident in memory: 2000 pages of 4096 bytes give 8,192,000.
    // If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

void DesktopDevice::setKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::string DesktopDevice::clipboardText() const {
    const SdlMemory<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) throw Error(std::string("Can not copy the text: ") + SDL_GetError());
}

void DesktopDevice::openLink(const std::string& address) {
    _links.open(address);
}

}  // namespace tw
