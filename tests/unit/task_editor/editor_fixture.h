/*
 * Gives each test a TaskEditor in its default state, wired to a fixture catalogue and to service
 * callbacks that answer from member lists. The constructor fills the catalogue and the services
 * before makeEditor() builds the editor from them. Tests then act through editor and read the
 * outcome through rec() and st().
 */
#pragma once
#include "i18n/catalogue.h"
#include "task/task_editor.h"

#include <gtest/gtest.h>

#include <memory>

namespace zt::task::test {

inline const QTime kStartTime(21, 15, 30, 250);

// An editor over a small catalogue and fixed lists of running programs.
class EditorTest : public ::testing::Test {
protected:
    EditorTest()
    {
        catalogue.load(QStringLiteral(ZT_FIXTURES_DIR "/task_editor/Lang"), QStringLiteral("en"));
        // The callbacks read the lists when called, so a test can reassign titles and the next
        // refill sees the new names.
        services.windowTitles = [this] { return titles; };
        services.processNames = [this] { return processes; };
        services.adapterNames = [this] { return adapters; };
        services.expandPlaceholders = [](const QString& s) {
            QString out = s;
            return out.replace(QStringLiteral("%Y"), QStringLiteral("2024"));
        };
        makeEditor();
    }

    void makeEditor()
    {
        editor = std::make_unique<TaskEditor>(catalogue, services);
        editor->applyDefaultState(kStartTime);
    }

    const TaskRecord& rec() const { return editor->task(); }
    const EditorState& st() const { return editor->state(); }
    QString text(const char* id) const { return catalogue.text(QLatin1String(id)); }

    QStringList titles{QStringLiteral("Calculator"), QStringLiteral("Mail")};
    QStringList processes{QStringLiteral("calc"), QStringLiteral("mailer")};
    QStringList adapters{QStringLiteral("eth0"), QStringLiteral("wlan0")};
    i18n::Catalogue catalogue;
    EditorServices services;
    std::unique_ptr<TaskEditor> editor;
};

}  // namespace zt::task::test
