#pragma once

#include <string>
#include <string_view>

namespace tw {

/// A URI in its five components, each as written and empty when absent. Any text is one.
class URI {
public:
    URI() = default;
    URI(std::string_view text);
    URI(const std::string& text) : URI(std::string_view(text)) {}
    URI(const char* text) : URI(std::string_view(text)) {}

    [[nodiscard]] static URI cast(URI uri) { return uri; }
    /// A plain join, unlike that of RFC 3986: the base's whole path is a folder, and "." and ".." stay as they are.
    [[nodiscard]] static URI merge(const URI& base, const URI& relative);

    [[nodiscard]] const std::string& scheme() const { return _scheme; }
    [[nodiscard]] const std::string& authority() const { return _authority; }
    [[nodiscard]] const std::string& path() const { return _path; }
    [[nodiscard]] const std::string& query() const { return _query; }
    [[nodiscard]] const std::string& fragment() const { return _fragment; }

    /// Whether there is an authority; a scheme alone is not enough.
    [[nodiscard]] bool absolute() const { return !_authority.empty(); }
    [[nodiscard]] bool relative() const { return !absolute(); }

    [[nodiscard]] std::string schemeAuthority() const;
    [[nodiscard]] std::string schemeAuthorityPath() const;
    [[nodiscard]] std::string schemeAuthorityPathQuery() const;
    [[nodiscard]] std::string toString() const;
    [[nodiscard]] URI clone() const { return *this; }

private:
    std::string _scheme;
    std::string _authority;
    std::string _path;
    std::string _query;
    std::string _fragment;
};

}  // namespace tw
