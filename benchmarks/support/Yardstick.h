#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace tw {

/// How long the work takes, in seconds, by the steady clock.
[[nodiscard]] double secondsOf(const std::function<void()>& work);

/// About 650 KB in the form of a chord document, with 3,400 fingerings.
[[nodiscard]] std::string chordShapedDocument();

/// Times `work` by turns with a bare Expat pass over the document, so that a noisy machine slows both alike, and
/// reports their ratio as the counter "expat_passes".
void measureInExpatPasses(benchmark::State& state, const std::string& document, const std::function<void()>& work);

}  // namespace tw
