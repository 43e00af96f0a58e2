// Start-up on the real platform: the power actions the system refuses are
// disabled in the editor, and the scheme list is filled from the Schema folder.
#include "app/program_model.h"
#include "storage/text_file.h"
#include "tests/support/dbus_bus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>

using zt::task::Action;

namespace {

// Copies only the files directly in the folder, not its subfolders. QFile::copy does not
// overwrite, so a file already present in the target is left as it is.
void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& f : QDir(from).entryList(QDir::Files))
        QFile::copy(from + QLatin1Char('/') + f, to + QLatin1Char('/') + f);
}

}  // namespace

TEST(ProgramModelTest, PowerActionsTheSystemRefusesAreDisabledAndSchemesAreListed)
{
    // Declared before the mock that uses it, so the mock is destroyed first. The bus address is
    // put in the environment before start-up and the model run, because a connection already made
    // to the default system bus would not move.
    zt::test::PrivateBus systemBus;
    zt::test::DbusMock logind{systemBus, zt::test::BusRole::System, QStringLiteral("org.freedesktop.login1"),
                              {QStringLiteral("-t"), QStringLiteral("logind"), QStringLiteral("-p"),
                               QStringLiteral(R"({"CanHibernate": "no", "CanSuspend": "challenge"})")}};
    // The program asks the default system bus; for this process that is the private one.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", systemBus.address().c_str(), 1);

    QTemporaryDir root;
    const QString program = root.path() + QStringLiteral("/prog");
    // The program data is copied so that start-up works on a temporary folder and not on the
    // originals.
    copyFolder(QStringLiteral(ZT_PROGRAM_DATA "/Lang"), program + QStringLiteral("/Lang"));
    copyFolder(QStringLiteral(ZT_PROGRAM_DATA "/Data"), program + QStringLiteral("/Data"));
    zt::app::StartupState state = zt::app::runStartup(program, root.path() + QStringLiteral("/share"),
                                                      [](const zt::app::DataFolders&) { return QStringLiteral("en"); });
    ASSERT_FALSE(state.failed);
    // Written after start-up, whose result supplies the folder, and before the model is built,
    // which lists the schemes found there.
    zt::storage::writeLines(state.folders.schemaFolder + QStringLiteral("/Night.sch"), {QStringLiteral("0000014")});

    zt::app::LinuxPlatform platform;
    zt::app::ProgramModel model(state, platform);
    const zt::task::EditorState& editor = model.editor().state();
    // The mock answers "no" for hibernating, and only that answer disables an action here;
    // "challenge" for suspending leaves Standby enabled.
    EXPECT_FALSE(editor.isActionEnabled(Action::Hibernate));
    EXPECT_TRUE(editor.isActionEnabled(Action::Standby)) << "\"challenge\" means the user may be asked";
    EXPECT_TRUE(editor.isActionEnabled(Action::ShutDown));
    EXPECT_TRUE(editor.isActionEnabled(Action::Restart)) << "restart is never disabled";
    // The list shows the file name without its extension: Night.sch becomes "Night".
    EXPECT_EQ(model.schemes().items(), QStringList{QStringLiteral("Night")});
    EXPECT_EQ(model.editor().task().action, Action::ShutDown);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
