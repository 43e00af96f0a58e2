// The Debian package as CPack builds it from this build tree: what it holds,
// what its control file says (libraries found by dpkg-shlibdeps), and that
// lintian finds no error in it.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The exit code stays at -1 unless the program started, ended within its time and exited normally,
// so a crash or a timeout can't pass for success.
struct Outcome {
    int exitCode = -1;
    QString out;
};

// Blocks until the program ends or the limit is reached. The default limit of 300000 ms is five
// minutes, which leaves room for building the package.
Outcome run(const QString& program, const QStringList& arguments, int timeoutMs = 300000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    Outcome r;
    // The conditions stop at the first that fails: ten seconds to start, then the limit, then a
    // normal exit. Otherwise the process is killed and waited for, so that none is left running.
    if (p.waitForStarted(10000) && p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit)
        r.exitCode = p.exitCode();
    else
        p.kill(), p.waitForFinished(3000);
    // Read on both paths, so what a program printed before it was killed still reaches the failure
    // message.
    r.out = QString::fromUtf8(p.readAll());
    return r;
}

class Package : public ::testing::Test {
protected:
    // Runs once before the first test, as building the package is slow; the tests only read the
    // result.
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        const Outcome built = run(QStringLiteral(ZT_CPACK),
                              {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                               QStringLiteral(ZT_BINARY_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), dir_->path()});
        ASSERT_EQ(built.exitCode, 0) << built.out.toStdString();
        // The folder was new and CPack was told to build there, so a package found in it comes
        // from this run and not from an earlier one.
        const QStringList debs = QDir(dir_->path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        ASSERT_EQ(debs.size(), 1) << built.out.toStdString();
        deb_ = dir_->filePath(debs.first());
    }
    static void TearDownTestSuite()
    {
        // Deleting the object also removes the folder with the package, so the path in deb_ is
        // good only while the suite runs.
        delete dir_;
        dir_ = nullptr;
    }
    static QString field(const char* name)
    {
        // With a single field named, dpkg-deb prints the bare value; trimming takes off the final
        // line break but leaves those inside a long description.
        return run(QStringLiteral(ZT_DPKG_DEB), {QStringLiteral("-f"), deb_, QLatin1String(name)}).out.trimmed();
    }

    static QTemporaryDir* dir_;
    static QString deb_;
};

QTemporaryDir* Package::dir_ = nullptr;
QString Package::deb_;

TEST_F(Package, ControlFields)
{
    EXPECT_EQ(field("Package"), QStringLiteral("zentor-timer"));
    EXPECT_EQ(field("Version"), QStringLiteral(ZT_VERSION_TEXT));
    // Asked of dpkg rather than written here, so the test holds on whatever architecture it is
    // built for.
    EXPECT_EQ(field("Architecture"), run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).out.trimmed());
    EXPECT_EQ(field("Section"), QStringLiteral("utils"));
    EXPECT_EQ(field("Priority"), QStringLiteral("optional"));
    EXPECT_TRUE(field("Maintainer").contains(u'<'));
    const QString description = field("Description");
    // In a control file each further line of a field begins with a space, and a line holding only
    // a dot stands for an empty one. Hence the "\n " after the synopsis and the "\n .\n " between
    // paragraphs below.
    EXPECT_TRUE(description.startsWith(QStringLiteral("shutdown timer: one action when one condition is met\n "
                                                      "Zentor Timer performs")))
        << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("\n .\n A countdown window"))) << description.toStdString();
    EXPECT_EQ(field("Recommends"), QStringLiteral("xdg-utils, qt6-translations-l10n"));
    // A missing or unreadable number converts to 0 and fails here too.
    EXPECT_GT(field("Installed-Size").toInt(), 0);

    // What the binary links, as dpkg-shlibdeps found it, with versions, and
    // what it opens at run time.
    const QString depends = field("Depends");
    for (const char* library : {"libc6 (>=", "libstdc++6 (>=", "libqt6core6 (>=", "libqt6gui6 (>=", "libqt6widgets6 (>=",
                                "libqt6dbus6 (>=", "libqt6svg6", "libx11-6", "libxtst6", "libxss1", "libxrandr2",
                                "libturbojpeg0", "libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libmpg123-0"})
        EXPECT_TRUE(depends.contains(QLatin1String(library))) << library << " in " << depends.toStdString();
}

TEST_F(Package, FileList)
{
    const Outcome listed = run(QStringLiteral(ZT_DPKG_DEB), {QStringLiteral("--contents"), deb_});
    ASSERT_EQ(listed.exitCode, 0);
    QStringList files;
    for (const QString& line : listed.out.split(u'\n', Qt::SkipEmptyParts)) {
        // The columns are mode, owner/group, size, date, time and path, so the path is at index 5.
        // Empty parts are skipped because the size is padded with spaces; a link adds further
        // columns, so six is a minimum.
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 6) << line.toStdString();
        EXPECT_EQ(columns.at(1), QStringLiteral("root/root")) << line.toStdString();
        const QString path = columns.at(5);
        EXPECT_TRUE(path == QStringLiteral("./") || path.startsWith(QStringLiteral("./usr/"))) << path.toStdString();
        // Folders end in a slash: their owner and place are checked, but they are not collected.
        // For files the leading dot goes, so "./usr/bin/zentor-timer" becomes
        // "/usr/bin/zentor-timer".
        if (!path.endsWith(u'/'))
            files.append(path.mid(1));
    }
    for (const char* expected :
         {"/usr/bin/zentor-timer", "/usr/share/applications/" ZT_APP_ID ".desktop",
          "/usr/share/metainfo/" ZT_APP_ID ".metainfo.xml", "/usr/share/icons/hicolor/scalable/apps/zentor-timer.svg",
          "/usr/share/icons/hicolor/48x48/apps/zentor-timer.png", "/usr/share/man/man1/zentor-timer.1.gz",
          "/usr/share/doc/zentor-timer/copyright", "/usr/share/doc/zentor-timer/changelog.gz",
          "/usr/share/zentor-timer/Lang/000001.en", "/usr/share/zentor-timer/Data/000001.dat.pl",
          "/usr/share/zentor-timer/Help/License.txt"})
        EXPECT_TRUE(files.contains(QLatin1String(expected))) << expected;
    for (const QString& f : files) {
        EXPECT_FALSE(f.endsWith(QStringLiteral("local.dat"))) << "an installed program is never portable";
        EXPECT_FALSE(f.contains(QStringLiteral("test"))) << f.toStdString();
        EXPECT_FALSE(f.contains(QStringLiteral("/.git"))) << f.toStdString();
    }
}

TEST_F(Package, LintianFindsNoError)
{
    // Only errors make the exit status nonzero here; warnings don't fail the test.
    const Outcome checked = run(QStringLiteral(ZT_LINTIAN),
                            {QStringLiteral("--fail-on"), QStringLiteral("error"), deb_});
    EXPECT_EQ(checked.exitCode, 0) << checked.out.toStdString();
}

}  // namespace
