#pragma once
// An editor as start-up leaves it (scheme list and histories in a private data
// folder) and dialogs answered as a user would, for the window tests that need
// a real main window.
#include "app/editor/editor_dialogs.h"
#include "engine/task_validation.h"
#include "i18n/catalogue.h"
#include "task/history.h"
#include "task/scheme_library.h"
#include "task/task_editor.h"

#include <QDir>
#include <QTime>

#include <memory>
#include <optional>

namespace zt::test {

// Answers the dialogs as a user would, without opening any.
class ScriptedDialogs : public app::EditorDialogs {
public:
    QString nextFile;
    QStringList messages;
    QString openFile(QWidget*, const QString&, const QStringList&, const QString&) override { return nextFile; }
    QString saveFile(QWidget*, const QString&, const QStringList&, const QString&, const QString&) override
    {
        return nextFile;
    }
    QString chooseFolder(QWidget*, const QString&) override { return nextFile; }
    std::optional<QColor> chooseColour(QWidget*, const QColor&) override { return std::nullopt; }
    bool message(QWidget*, const task::SchemeMessage& m) override
    {
        messages.append(m.text);
        return true;
    }
};

// An editor as start-up leaves it, with its scheme list and histories in a
// private data folder.
struct EditorModels {
    explicit EditorModels(const i18n::Catalogue& catalogue, const QString& root)
    {
        config = root + QStringLiteral("/Config");
        schema = root + QStringLiteral("/Schema");
        QDir().mkpath(config);
        QDir().mkpath(schema);
        task::EditorServices services;
        services.expandPlaceholders = [](const QString& text) { return text; };
        services.windowTitles = [] { return QStringList{QStringLiteral("Notes - Editor")}; };
        services.processNames = [] { return QStringList{QStringLiteral("notes")}; };
        services.adapterNames = [] { return QStringList{QStringLiteral("eth0")}; };
        services.validate = [this] { return engine::validateEditorTask(*editor); };
        services.configFolder = config;
        editor = std::make_unique<task::TaskEditor>(catalogue, services);
        editor->applyDefaultState(QTime(12, 0));
        editor->setPowerActionsAvailable(true, true, true);
        histories = std::make_unique<task::Histories>(*editor, config);
        schemes = std::make_unique<task::SchemeLibrary>(*editor, catalogue, schema, services.validate);
        schemes->ListSchemes();
        editor->RadioButton10Click();
        editor->refillAdapterList();
    }
    QString config;
    QString schema;
    std::unique_ptr<task::TaskEditor> editor;
    std::unique_ptr<task::Histories> histories;
    std::unique_ptr<task::SchemeLibrary> schemes;
};

}  // namespace zt::test
