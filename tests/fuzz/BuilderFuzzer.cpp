// The input is the content of a script or, where it is no XML, a reference expression.

#include "Fuzzing.h"
#include "builder/BuilderClasses.h"
#include "builder/ObjectBuilder.h"
#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/Runtime.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/xml/Xml.h"

// A script is free to put a list into itself, and nothing frees that.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace tw {
namespace {

constexpr std::string_view CLASSES = R"(<class alias="Box" name="runtime.display::Container"/>
                                        <class alias="Clip" name="runtime.display::Clip"/>
                                        <class alias="Field" name="runtime.text::TextField"/>)";
constexpr std::string_view MODULES = R"xml(<child><set new="Box" x="3"/></child>
                                           <named template="true"><set new="Box"><name var="String(xdata.@id)"/></set></named>
                                           <loop><include>loop</include></loop>)xml";

Xml scriptOf(std::string_view input) {
    Xml script;
    if (input.starts_with('<') && accepts([&] { script = parseXml("<script>" + std::string(input) + "</script>"); })) {
        return script;
    }
    script = parseXml("<script><name/></script>");
    script->element("name")->setAttribute("var", input);
    return script;
}

}  // namespace

void fuzz(std::string_view input) {
    OffscreenHost host;
    const Runtime runtime(host);
    host.screen().resize(32, 32);
    registerBuilderClasses(runtime.classes());
    ObjectBuilder::init(parseXmlFragment(CLASSES), parseXmlFragment(MODULES));

    const auto context = make<Container>();
    stage().addChild(context);
    accepts([&] { ObjectBuilder::build(context, scriptOf(input)); });
    host.advanceFrames(1);
    (void)host.screen().pixel(0, 0);

    // A script that reaches the builder may well take it apart.
    if (input.find("builder") != input.npos) return;
    const auto next = make<Container>();
    ObjectBuilder::build(next, parseXml("<script><named id='next'/></script>"));
    require(next->getChildByName("next") != nullptr, "the builder is ready for the next script");
}

}  // namespace tw
