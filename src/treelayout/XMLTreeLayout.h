#pragma once

#include "treelayout/TreeLayoutFactory.h"

namespace tw {

/// The program's layout document, and the maker of trees from its named definitions. Every call makes a new tree.
///
/// A width or height of "{window}" stands for the screen's. The number is written into the document, so the first
/// creation fixes it.
class XMLTreeLayout : public TreeLayoutXMLFactory {
public:
    /// Keeps the root elements of the document, in place of any earlier ones.
    static void initialize(XmlList source);
    [[nodiscard]] static bool initialized();
    [[nodiscard]] static const XmlList& source();
    static void destruct();

    /// An id path is a definition's id, then "/" and a child's id for each level below it.
    [[nodiscard]] static bool hasId(std::string_view idPath);
    [[nodiscard]] static Ref<TreeLayout> create(std::string_view idPath, const Ref<Object>& context = nullptr);
    /// One stretched node over the children of several definitions.
    [[nodiscard]] static Ref<TreeLayout> create(const std::vector<std::string>& idPaths,
                                                const Ref<Object>& context = nullptr);
    [[nodiscard]] static Ref<TreeLayout> create(const Xml& element, const Ref<Object>& context = nullptr);
    /// The definition named like the context's class or, when that fails, like its name followed by its class.
    [[nodiscard]] static Ref<TreeLayout> createByContext(Object& context);

protected:
    /// Puts the screen's size in place of "{window}" first.
    std::unique_ptr<ITreeLayoutFactoryParser> createParser(const Xml& source, const Ref<Object>& context) override;
};

}  // namespace tw
