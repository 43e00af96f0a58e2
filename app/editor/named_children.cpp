/*
 * Builds the name index in one tree walk at the first look-up, then answers from it, with null for
 * unknown, repeated or deleted children.
 */
#include "app/editor/named_children.h"

namespace zt::app {

QObject* NamedChildren::indexed(const QString& name) const
{
    if (!built_) {
        built_ = true;
        const QList<QObject*> all = root_.findChildren<QObject*>();
        index_.reserve(all.size());
        for (QObject* child : all) {
            const QString childName = child->objectName();
            if (childName.isEmpty())
                continue;
            const auto known = index_.find(childName);
            // Nulling the entry instead of removing it keeps a third child of that name from being
            // indexed as unique.
            if (known == index_.end())
                index_.insert(childName, child);
            else
                *known = nullptr;
        }
    }
    return index_.value(name);
}

}  // namespace zt::app
