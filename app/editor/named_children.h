#pragma once
// Finds the named controls of a window by a name index instead of walking the
// widget tree for every look-up: the editor looks up its controls by name
// hundreds of times at start and on every change of the task. The answer is
// the one findChild gives: a name that is not unique, not (or no longer) in the
// index or of another type is looked up in the tree itself.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace zt::app {

class NamedChildren {
public:
    explicit NamedChildren(QObject& root) : root_(root) {}

    template <class T>
    T* find(const QString& name) const
    {
        if (QObject* known = indexed(name)) {
            if (T* found = qobject_cast<T*>(known))
                return found;
        }
        return root_.findChild<T*>(name);
    }

    // For a run of look-ups right after reindex(), while no child can have
    // been added: a name the index lacks is not in the tree either, so only a
    // name used twice or a child of another type sends it to the tree.
    template <class T>
    T* findAfterReindex(const QString& name) const
    {
        if (!indexed(name) && !index_.contains(name))
            return nullptr;
        return find<T>(name);
    }

    // Children added since the first look-up are found too, but through the
    // tree; after adding many, index them.
    void reindex()
    {
        index_.clear();
        built_ = false;
    }

private:
    QObject* indexed(const QString& name) const;

    QObject& root_;
    // Built at the first look-up; a null entry marks a name used twice.
    mutable QHash<QString, QPointer<QObject>> index_;
    mutable bool built_ = false;
};

}  // namespace zt::app
