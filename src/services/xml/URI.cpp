/*
 * Splits a text into URI components, joins relative URIs onto a base and writes the components
 * back. Parsing cuts the tail off first, then consumes the rest from the front, so each step
 * relies on the ones before it. The `scheme...` methods build on one another up to `toString`.
 */
#include "services/xml/URI.h"

namespace tw {
namespace {

/// Takes everything from the first `mark` on off the text, and gives what followed the mark.
std::string_view takeTail(std::string_view& text, char mark) {
    const auto at = text.find(mark);
    if (at == std::string_view::npos) return {};
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

std::string joinPaths(const std::string& base, const std::string& relative) {
    if (relative.empty()) return base;
    if (relative.starts_with('/')) return relative;
    return base.ends_with('/') ? base + relative : base + "/" + relative;
}

std::string marked(char mark, const std::string& component) {
    return component.empty() ? component : mark + component;
}

}  // namespace

URI::URI(std::string_view text) {
    // The fragment goes first, so a "?" inside it is no query: "a#b?c" has the fragment "b?c".
    _fragment = takeTail(text, '#');
    _query = takeTail(text, '?');
    // A colon ends a scheme only if it comes before any slash and is not the first character:
    // "a/b:c" is all path.
    if (const auto end = text.find_first_of(":/"); end != std::string_view::npos && end > 0 && text[end] == ':') {
        _scheme = text.substr(0, end);
        text.remove_prefix(end + 1);
    }
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        // Without a further slash, the authority takes all that is left and the path is empty.
        _authority = text.substr(0, text.find('/'));
        text.remove_prefix(_authority.size());
    }
    _path = text;
}

URI URI::merge(const URI& base, const URI& relative) {
    if (relative.absolute()) return relative;
    // Query and fragment stay those of the relative URI; the base's own are dropped.
    URI merged = relative;
    merged._scheme = base._scheme;
    merged._authority = base._authority;
    // The base "/a" with "b" gives "/a/b", with "/b" gives "/b", and with an empty path stays
    // "/a".
    merged._path = joinPaths(base._path, relative._path);
    return merged;
}

std::string URI::schemeAuthority() const {
    return _scheme.empty() ? _authority : _scheme + "://" + _authority;
}

std::string URI::schemeAuthorityPath() const {
    return schemeAuthority() + _path;
}

std::string URI::schemeAuthorityPathQuery() const {
    return schemeAuthorityPath() + marked('?', _query);
}

std::string URI::toString() const {
    return schemeAuthorityPathQuery() + marked('#', _fragment);
}

}  // namespace tw
