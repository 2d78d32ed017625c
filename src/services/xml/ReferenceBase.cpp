/*
 * Makes the base in force at an element explicit, so that a copy taken out of its tree still
 * resolves relative references.
 */
#include "services/xml/ReferenceBase.h"

namespace tw {

URI ReferenceBase::getURI(URI uri) const {
    for (Xml element = _element; element && uri.relative(); element = element->parent()) {
        if (element->hasAttribute(REFBASE)) uri = URI::merge(element->attribute(REFBASE), uri);
    }
    return uri;
}

void ReferenceBase::setURI(const URI& uri) {
    // Nodes other than elements, such as texts, are left unchanged.
    if (_element->isElement()) _element->setAttribute(REFBASE, uri.toString());
}

void ReferenceBase::copyURI() {
    setURI(getURI());
}

Xml ReferenceBase::copyWithURI() const {
    Xml copy = _element->copy();
    ReferenceBase(copy).setURI(getURI());
    return copy;
}

}  // namespace tw
