#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tools/tour/Player.h"

namespace tw::app {

inline constexpr auto SHARP_FILE = "user-major-chords.xml";
inline constexpr auto FLAT_FILE = "user-flat-chords.xml";
inline constexpr auto CHANGED_FILE = "user-changed-chords.xml";
inline constexpr auto OPEN_C = "x 3 2 0 1 0";

/// A test that is a player. A reported error that the test did not take fails it.
class EditionTest : public testing::Test, public tools::Player {
protected:
    ~EditionTest() override { EXPECT_THAT(host.takeErrors(), testing::IsEmpty()); }

    std::string& file(const std::string& name) { return host.files().contents[host.storagePath(name)]; }

    /// The tone, type and bass buttons' labels, as "C|m|E".
    [[nodiscard]] std::string labels() const {
        return button("tone").label() + "|" + button("type").label() + "|" + button("bass").label();
    }

    /// Saves a fingering with one finger on the second string at that fret.
    void addOwn(const std::string& name, int fret = 1) {
        tap("add");
        tap("down", fret - 1);
        tapCell(0, 4);
        typeName(name);
        tap("save");
    }

    /// The sounds of the next second, each as its name and its frame counted from now; what came before is forgotten.
    std::vector<std::string> heardAfter(const std::function<void()>& action) {
        host.advanceFrames(60);
        host.speaker().take();
        const int now = static_cast<int>(std::lround(host.runTime() * 60 / 1000));
        action();
        host.advanceFrames(60);
        std::vector<std::string> heard;
        for (const auto& sound : host.speaker().take())
            heard.push_back(sound.name + "@" + std::to_string(sound.frame - now));
        return heard;
    }
};

/// The same, with Varolin started.
class StartedTest : public EditionTest {
protected:
    StartedTest() { start(); }
};

}  // namespace tw::app
