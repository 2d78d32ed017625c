/*
 * Expresses the time of a piece of work as a multiple of a bare Expat pass, which makes limits
 * comparable between machines of different speed. Each iteration times one pass and then the work,
 * and the median of the ratios is reported.
 */
#include "benchmarks/support/Yardstick.h"

#include <expat.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace tw {
namespace {

/// Has Expat report every element and text, and does nothing with them.
void bareExpatPass(const std::string& document) {
    XML_Parser parser = XML_ParserCreate("UTF-8");
    // The handlers are empty but present, so Expat still has to make every call.
    XML_SetElementHandler(
        parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
    XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
    XML_Parse(parser, document.data(), static_cast<int>(document.size()), XML_TRUE);
    XML_ParserFree(parser);
}

}  // namespace

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string chordShapedDocument() {
    std::string document = "<Tone name=\"E\" bass=\"E\">\n<Name>E</Name>\n";
    for (int type = 0; type < 40; ++type) {
        document += "<Type name=\"m7\">\n";
        for (int i = 0; i < 85; ++i) {
            // The ids run on without a gap or a repeat across the types, from 5724 to 9123; the
            // second type starts at 5809.
            document += "<Fingering id=\"" + std::to_string(5724 + type * 85 + i) +
                        "\" name=\"m7\"><Tune>1</Tune><Uses>2|1|1|3|1|3</Uses><Notes>1|5|4|2|3|2</Notes>"
                        "<Fingers>1,1,1,1,2,1|1,1,3,1,1,1|1,4,1,1,1,1|1,1,1,1,1,1|1,1,1,1,1,1</Fingers></Fingering>\n";
        }
        document += "</Type>\n";
    }
    return document + "</Tone>\n";
}

void measureInExpatPasses(benchmark::State& state, const std::string& document, const std::function<void()>& work) {
    std::vector<double> ratios;
    for ([[maybe_unused]] const auto iteration : state) {
        // The yardstick runs while the benchmark's clock is stopped, so the reported time is that
        // of the work alone.
        state.PauseTiming();
        const double bare = secondsOf([&] { bareExpatPass(document); });
        state.ResumeTiming();
        ratios.push_back(secondsOf(work) / bare);
    }
    std::ranges::sort(ratios);
    state.counters["expat_passes"] = ratios[ratios.size() / 2];
}

}  // namespace tw
