/*
 * The words that the handlers and the reference evaluator compare against, with two tests that
 * hold back names which are not members.
 */
#pragma once

#include <string_view>

namespace tw {

/// The keywords of builder scripts and of their reference expressions.
struct BuilderSyntax {
    using Word = std::string_view;

    static constexpr Word SET = "set", GET = "get", INCLUDE = "include", CONSTRUCTOR = "constructor";
    static constexpr Word VAR = "var", NEW = "new", TEMPLATE = "template";
    static constexpr Word THIS = "this", PARENT = "parent", ROOT = "root", MODULE = "module";
    static constexpr Word XTHIS = "xthis", XPARENT = "xparent", XROOT = "xroot", XMODULE = "xmodule", XDATA = "xdata";
    static constexpr Word BUILDER = "builder", RESOLVE = "resolve";

    // These say how the object is made and are used up before its members run.
    [[nodiscard]] static constexpr bool isReservedAttribute(Word name) { return name == VAR || name == NEW; }
    [[nodiscard]] static constexpr bool includeInMemberList(Word name) { return name != CONSTRUCTOR; }
};

}  // namespace tw
