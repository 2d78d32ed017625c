#include "benchmarks/support/Yardstick.h"
#include "runtime/xml/Xml.h"

namespace tw {
namespace {

/// At most 3 Expat passes, freeing the tree included.
void buildXmlTree(benchmark::State& state) {
    const auto document = chordShapedDocument();
    measureInExpatPasses(state, document, [&] { benchmark::DoNotOptimize(parseXml(document)); });
}
BENCHMARK(buildXmlTree)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
