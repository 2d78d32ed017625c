#include "benchmarks/support/Yardstick.h"
#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/Runtime.h"
#include "services/xpath/XPath.h"

namespace tw {
namespace {

/// Less than 1 Expat pass: the chord model does this at every refresh of the screen.
void readEveryFingeringId(benchmark::State& state) {
    OffscreenHost host;
    const Runtime runtime(host);
    const auto document = chordShapedDocument();
    const Xml tone = parseXml(document);
    const XmlList fingerings = XPath::list(tone, "Type/Fingering");

    state.counters["reads"] = static_cast<double>(fingerings.size());
    measureInExpatPasses(state, document, [&] {
        for (const Xml& fingering : fingerings) benchmark::DoNotOptimize(XPath::number(fingering, "@id"));
    });
}
BENCHMARK(readEveryFingeringId)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
