// The real thing: a headless sway session with xdg-desktop-portal and its
// wlroots and GTK backends. The program's capture path (Screenshot portal,
// then the JPEG writer) saves a picture showing a native Wayland window, where
// an X client would read black. The session runs as an unprivileged user, as
// sway refuses root.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

struct PrivateFolder {
    std::string path;
    PrivateFolder()
    {
        char name[] = "/tmp/zt-sway-XXXXXX";
        if (!::mkdtemp(name))
            throw std::runtime_error("mkdtemp");
        path = name;
        if (::geteuid() == 0 && ::chown(name, kNobody, kNobody) != 0)
            throw std::runtime_error("chown");
        ::chmod(name, 0700);
    }
    ~PrivateFolder() { std::filesystem::remove_all(path); }
};

TEST(SwayPortal, TheScreenshotShowsANativeWaylandWindow)
{
    // grim, behind the wlroots backend, writes this fixed name; one left by
    // another user would stop it.
    const QString fixedName = QStringLiteral("/tmp/out.png");
    if (::geteuid() == 0)
        QFile::remove(fixedName);

    PrivateFolder folder;
    const QString dir = QString::fromStdString(folder.path);
    const QString shot = dir + QStringLiteral("/shots/screen.jpg");
    // The unprivileged user may not reach the build tree: the programs go
    // into the session's own folder.
    QStringList command;
    for (const char* program : {ZT_SWAY_SESSION, ZT_COLOUR_WINDOW, ZT_PORTAL_CAPTURE}) {
        const QString copy = dir + QLatin1Char('/') + QFileInfo(QString::fromLocal8Bit(program)).fileName();
        ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(program), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        command << copy;
    }
    command.insert(1, dir);
    command << shot;
    QProcess session;
    if (::geteuid() == 0) {
        command = QStringList{QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNobody),
                              QStringLiteral("--clear-groups"), QStringLiteral("--")}
                  + command;
        session.setProgram(QStringLiteral("setpriv"));
    } else {
        session.setProgram(command.takeFirst());
    }
    session.setArguments(command);
    session.setProcessChannelMode(QProcess::MergedChannels);
    session.start();
    ASSERT_TRUE(session.waitForStarted(10000));
    if (!session.waitForFinished(90000)) {
        session.terminate();
        if (!session.waitForFinished(10000))
            session.kill();
        session.waitForFinished(5000);
        FAIL() << "the session did not finish";
    }
    const QByteArray output = session.readAll();
    ASSERT_EQ(session.exitCode(), 0) << output.toStdString();

    const QImage picture(shot);
    ASSERT_EQ(picture.size(), QSize(1280, 800)) << output.toStdString();
    const QColor centre = picture.pixelColor(640, 400);
    EXPECT_NEAR(centre.red(), 255, 24);
    EXPECT_NEAR(centre.green(), 128, 24);
    EXPECT_NEAR(centre.blue(), 0, 24);
    // The portal's own file is gone once the picture is read.
    EXPECT_FALSE(QFile::exists(fixedName));
}

}  // namespace
