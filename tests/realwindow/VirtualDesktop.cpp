/*
 * Runs a private X server and plays its user through command-line tools, each started as a child
 * process. The constructor starts Xvfb and blocks until the server has written its display number,
 * which launched programs and xdotool calls then receive through DISPLAY. The scratch home joins
 * the parts: the server keeps its frame buffer there and SDL writes its sound to a path inside it,
 * and the screenshot and the recording come from those two places.
 */
#include "realwindow/VirtualDesktop.h"

#include <csignal>
#include <cstring>

#include "hosts/desktop/MixerSpeaker.h"
#include "realwindow/Patience.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"

namespace tw::realwindow {
namespace {

using Words = std::vector<std::string>;

constexpr const char* SPEAKER = "speaker";

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// A command that does not outlive a test program that crashes, nor inherit the signals that it ignores.
Words tethered(const Words& command) {
    // Env comes last in the prefix, so NAME=value words at the head of the command become its
    // environment. Both launch and xdotool rely on that.
    return Words{"setpriv", "--pdeathsig", "TERM", "env", "--default-signal"} + command;
}

std::string word(VirtualDesktop::Button button) {
    return std::to_string(static_cast<int>(button));
}

}  // namespace

VirtualDesktop::VirtualDesktop(int width, int height)
    : _speaker(_home.path() + "/" + SPEAKER),
      _server(tethered({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-nocursor", "-fbdir", _home.path(),
                        "-screen", "0", std::to_string(width) + "x" + std::to_string(height) + "x24"})) {
    // The server finds a free display, and writes its number once it takes connections.
    waitFor("the X server", [&] { return _server.exitCode() || _server.output().ends_with('\n'); });
    // The wait also ends when the server exits, and this check tells that case from a written
    // number.
    if (_server.exitCode()) throw Error("The X server did not start: " + _server.errors());
    // The output "99" and a newline become ":99".
    _display = ":" + std::string(trim(_server.output()));
}

VirtualDesktop::~VirtualDesktop() {
    // Asked politely, the server takes its socket away.
    _server.sendSignal(SIGTERM);
    // The members are destroyed after this body, so the home folder still exists while the server
    // winds up.
    attempt([&] { return awaitExit(_server); });
}

std::unique_ptr<ChildProcess> VirtualDesktop::launch(const Words& command, const Words& settings) const {
    // Env applies assignments from left to right, so `settings` placed after these override them.
    // The narrowed PATH also governs how env looks up the command, hence the full path.
    const Words environment{"DISPLAY=" + _display,
                            "WAYLAND_DISPLAY=absent",
                            "DBUS_SESSION_BUS_ADDRESS=disabled:",
                            "XMODIFIERS=@im=none",
                            "HOME=" + _home.path(),
                            "XDG_DATA_HOME=",
                            "XDG_RUNTIME_DIR=" + _home.path(),
                            "PATH=" + _home.path() + "/bin",
                            "LC_ALL=C.UTF-8",
                            "SDL_AUDIODRIVER=disk",
                            "SDL_DISKAUDIOFILE=" + _home.path() + "/" + SPEAKER};
    return std::make_unique<ChildProcess>(tethered(environment + settings + command));
}

void VirtualDesktop::focusWindow(const std::string& title) const {
    // The search reads a regular expression. Its anchors keep "Tune" from matching "Tune 2".
    const Words focus{"search", "--onlyvisible", "--name", "^" + title + "$", "windowfocus"};
    // A search without a match makes xdotool throw, which here means another try.
    waitFor("the window " + title, [&] { return attempt([&] { xdotool(focus); }); });
}

void VirtualDesktop::movePointer(int x, int y) const {
    xdotool({"mousemove", std::to_string(x), std::to_string(y)});
}

void VirtualDesktop::press(Button button) const {
    xdotool({"mousedown", word(button)});
}

void VirtualDesktop::release(Button button) const {
    xdotool({"mouseup", word(button)});
}

void VirtualDesktop::click(int x, int y, Button button) const {
    xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "--delay", "0", word(button)});
}

void VirtualDesktop::click(const std::vector<std::pair<int, int>>& places) const {
    Words steps;
    for (const auto& [x, y] : places) {
        // All places go into one argument list, so one process serves them all.
        steps.insert(steps.end(), {"mousemove", std::to_string(x), std::to_string(y), "click", "--delay", "0",
                                   word(Button::Primary)});
    }
    xdotool(steps);
}

void VirtualDesktop::type(const std::string& text) const {
    // The "--" lets a text begin with a dash.
    xdotool({"type", "--", text});
}

void VirtualDesktop::pressKeys(const std::string& keys) const {
    xdotool({"key", keys});
}

Screenshot VirtualDesktop::screenshot() const {
    return Screenshot(_home.read("Xvfb_screen0"));
}

listening::Recording VirtualDesktop::heard() const {
    const std::string bytes = _speaker.bytes();
    // The division drops an odd last byte: 5 bytes give 2 samples.
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return listening::Recording::fromPcm(samples, MixerSpeaker::SAMPLE_RATE, MixerSpeaker::OUTPUT_CHANNELS);
}

void VirtualDesktop::xdotool(const Words& arguments) const {
    // No PATH is set here, so xdotool is found on the test program's own.
    ChildProcess tool(tethered(Words{"DISPLAY=" + _display, "LC_ALL=C.UTF-8", "xdotool"} + arguments));
    if (awaitExit(tool) != 0) throw Error("xdotool " + join(arguments, " ") + " failed: " + tool.errors());
}

int awaitExit(ChildProcess& program) {
    waitFor("a program to end", [&] { return program.exitCode().has_value(); });
    return *program.exitCode();
}

}  // namespace tw::realwindow
