/*
 * Polls the session bus for other instances of the program and turns their answers into rows,
 * without waiting on any reply. A refresh lists the names on the bus, asks each matching service
 * for its properties and hands what came back to setInstances once the last reply is in. fetching_
 * stays true for that whole round, so two rounds never overlap. shown_ keeps one row per process
 * id and is shared by the polling and the button clicks. A click sends a method call to the row's
 * service and then asks for a refresh.
 */
#include "app/instances/running_tasks_bar.h"

#include "engine/run_summary.h"
#include "i18n/catalogue.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

namespace zt::app::instances {

namespace {

constexpr int kPollMs = 5000;
// After the window has been drawn: the bus is no part of the start.
constexpr int kFirstAskMs = 500;

QString catalogueText(const i18n::Catalogue& c, const char* id)
{
    return c.text(QLatin1String(id));
}

// From 3600 seconds up this passes hours and minutes, from 60 up minutes alone, and below that the
// seconds. Hours and minutes are cut off, so 7265 gives 2 and 1. Minutes alone are rounded to the
// nearest, so 89 gives 1 and 90 gives 2.
QString timeLeft(const i18n::Catalogue& c, int seconds)
{
    if (seconds >= 3600)
        return catalogueText(c, "002056").arg(seconds / 3600).arg(seconds / 60 % 60);
    if (seconds >= 60)
        return catalogueText(c, "002057").arg((seconds + 30) / 60);
    return catalogueText(c, "002058").arg(seconds);
}

}  // namespace

RunningTasksBar::RunningTasksBar(const i18n::Catalogue& catalogue, QWidget* parent)
    : QFrame(parent)
    , catalogue_(catalogue)
{
    setObjectName(QStringLiteral("runningTasksBar"));
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::AlternateBase);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(catalogueText(catalogue, "002050"), this);
    title_->setObjectName(QStringLiteral("runningTasksTitle"));
    title_->setTextFormat(Qt::PlainText);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    layout->addWidget(title_);
    rows_ = new QVBoxLayout;
    layout->addLayout(rows_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("runningTasksStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    status_->hide();
    layout->addWidget(status_);
    hide();

    // Only the interval is set here; the timer starts when eventFilter sees the window shown.
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &RunningTasksBar::refresh);
}

// Returns null and adds nothing when the window has no central widget or its layout is not a box
// layout, so callers must check. The central widget is the bar's parent and deletes it.
RunningTasksBar* RunningTasksBar::attach(QMainWindow& window, const i18n::Catalogue& catalogue)
{
    QWidget* central = window.centralWidget();
    auto* box = central ? qobject_cast<QBoxLayout*>(central->layout()) : nullptr;
    if (!box)
        return nullptr;
    auto* bar = new RunningTasksBar(catalogue, central);
    box->insertWidget(0, bar);
    // The first question waits until the window is up: a start that only
    // shows the editor pays nothing for it.
    window.installEventFilter(bar);
    return bar;
}

// Watches the main window, on which attach installs it, so polling runs only while that window is
// shown. Handing the event to the base class leaves it unconsumed, and the window still handles
// it.
bool RunningTasksBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        QTimer::singleShot(kFirstAskMs, this, &RunningTasksBar::refresh);
        poll_.start();
    } else if (event->type() == QEvent::Hide) {
        poll_.stop();
    }
    return QFrame::eventFilter(watched, event);
}

QString RunningTasksBar::describe(const i18n::Catalogue& c, const InstanceInfo& info, const QDateTime& now,
                                  bool twelveHourClock)
{
    // An action token that is not recognised here falls back to the headline the instance sent.
    const auto action = engine::actionFromToken(info.action);
    QString what = action ? c.text(QLatin1String(engine::actionCaptionId(*action))) : info.headline;
    if (what.endsWith(QLatin1Char(':')))
        what.chop(1);
    if (!info.end.isValid())
        return what;
    // Both values go into one arg() call, which fills the places in a single pass: a "%1" inside
    // the task's own text is not taken for a place to fill.
    if (info.paused)
        return catalogueText(c, "002059").arg(what, timeLeft(c, info.remainingSeconds));
    // The end is turned into local time before its date is compared, so now has to be local time
    // too.
    const QDateTime end = info.end.toLocalTime();
    QString at = end.toString(twelveHourClock ? QStringLiteral("h:mm AP") : QStringLiteral("HH:mm"));
    // A task due on another day says which.
    if (end.date() != now.date())
        at = QLocale().toString(end.date(), QLocale::ShortFormat) + QLatin1Char(' ') + at;
    return catalogueText(c, "002051").arg(what, at, timeLeft(c, info.remainingSeconds));
}

void RunningTasksBar::refresh()
{
    // A timer tick or a click that comes during a round is dropped, not queued; a later tick asks
    // again.
    if (fetching_)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a bus the polling stops until the window is next shown. fetching_ is still false
    // here, so a later refresh can try again.
    if (!bus.isConnected()) {
        poll_.stop();
        return;
    }
    fetching_ = true;
    auto* list = new QDBusPendingCallWatcher(bus.interface()->asyncCall(QStringLiteral("ListNames")), this);
    connect(list, &QDBusPendingCallWatcher::finished, this, [this, bus](QDBusPendingCallWatcher* w) mutable {
        w->deleteLater();
        const QDBusPendingReply<QStringList> names = *w;
        QStringList services;
        const qint64 own = QCoreApplication::applicationPid();
        // A failed listing leaves services empty and is treated like a bus with no other instance.
        if (names.isValid()) {
            for (const QString& name : names.value()) {
                const qint64 pid = pidOfService(name);
                if (pid && pid != own)
                    services.append(name);
            }
        }
        // With no service there would be no reply to count down, so the round has to end here;
        // otherwise fetching_ would stay true and block later refreshes.
        if (services.isEmpty()) {
            fetched({});
            return;
        }
        // The reply handlers outlive this lambda, so they share the list and the counter. With
        // three services the counter goes 3, 2, 1, 0 and the third reply ends the round. Failed
        // replies count down too but add no entry.
        auto found = std::make_shared<std::vector<InstanceInfo>>();
        auto waiting = std::make_shared<int>(int(services.size()));
        for (const QString& service : services) {
            QDBusMessage get = QDBusMessage::createMethodCall(service, QLatin1String(kObjectPath),
                                                              QStringLiteral("org.freedesktop.DBus.Properties"),
                                                              QStringLiteral("GetAll"));
            get.setArguments({QLatin1String(kInterface)});
            auto* one = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
            connect(one, &QDBusPendingCallWatcher::finished, this,
                    [this, service, found, waiting](QDBusPendingCallWatcher* reply) {
                        reply->deleteLater();
                        const QDBusPendingReply<QVariantMap> properties = *reply;
                        if (properties.isValid())
                            found->push_back(instanceFromProperties(service, properties.value()));
                        if (--*waiting == 0)
                            fetched(*found);
                    });
        }
    });
}

void RunningTasksBar::fetched(const std::vector<InstanceInfo>& instances)
{
    fetching_ = false;
    setInstances(instances);
}

// Takes the complete list, not a change to it: a process missing from it loses its row. Rows that
// stay keep their widgets and only get new text, so a poll does not rebuild the buttons under the
// user's hand.
void RunningTasksBar::setInstances(const std::vector<InstanceInfo>& instances)
{
    const int roomBefore = isVisible() ? height() : 0;
    // The pointers lead into the argument and are valid only during this call. Of two entries with
    // the same process id the later one wins.
    std::map<qint64, const InstanceInfo*> now;
    for (const InstanceInfo& i : instances)
        now[i.pid] = &i;
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (now.count(it->first)) {
            ++it;
            continue;
        }
        // Deleting the row's widget also deletes its label and buttons, so no click can arrive for
        // an entry that is gone.
        delete it->second.widget;
        it = shown_.erase(it);
    }
    const QDateTime clock = QDateTime::currentDateTime();
    for (const auto& [id, info] : now) {
        const qint64 pid = id;
        auto it = shown_.find(pid);
        if (it == shown_.end()) {
            Row row;
            row.widget = new QWidget(this);
            row.widget->setObjectName(QStringLiteral("runningTask%1").arg(pid));
            auto* layout = new QHBoxLayout(row.widget);
            layout->setContentsMargins(0, 0, 0, 0);
            row.text = new QLabel(row.widget);
            row.text->setTextFormat(Qt::PlainText);
            layout->addWidget(row.text, 1);
            auto* show = new QPushButton(catalogueText(catalogue_, "002052"), row.widget);
            show->setObjectName(QStringLiteral("runningTaskShow"));
            show->setToolTip(catalogueText(catalogue_, "002054"));
            auto* abort = new QPushButton(catalogueText(catalogue_, "002053"), row.widget);
            abort->setObjectName(QStringLiteral("runningTaskAbort"));
            abort->setToolTip(catalogueText(catalogue_, "002055"));
            abort->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
            layout->addWidget(show);
            layout->addWidget(abort);
            // The handlers keep the process id rather than a copy of the info, so a click uses
            // what the latest poll stored. at() finds the entry because the buttons live no longer
            // than it does.
            connect(show, &QPushButton::clicked, this, [this, pid] { call(shown_.at(pid).info, "Show"); });
            connect(abort, &QPushButton::clicked, this, [this, pid] { call(shown_.at(pid).info, "Abort"); });
            rows_->addWidget(row.widget);
            it = shown_.emplace(pid, row).first;
        }
        it->second.info = *info;
        it->second.text->setText(describe(catalogue_, *info, clock));
    }
    setVisible(!shown_.empty());
    if (shown_.empty())
        status_->hide();
    // The window grows by itself for a new row; it gives back the room of a
    // row that went, keeping any size the user chose.
    if (layout())
        layout()->activate();
    const int roomAfter = shown_.empty() ? 0 : sizeHint().height();
    // Only a loss of height is handled. If the bar goes from 90 to 60 pixels, the window shrinks
    // by 30; if the last row goes from a bar of 60 in a layout with spacing 6, it shrinks by 66,
    // as the gap below the bar goes too.
    if (roomAfter < roomBefore) {
        QLayout* around = parentWidget() ? parentWidget()->layout() : nullptr;
        const int spacing = shown_.empty() && around ? around->spacing() : 0;
        if (around)
            around->activate();
        // The layouts are activated before the resize so that the minimum size they set no longer
        // counts the removed row, which would hold the window at its old height.
        QWidget* w = window();
        if (w->layout())
            w->layout()->activate();
        w->resize(w->width(), w->height() - (roomBefore - roomAfter) - spacing);
    }
}

// Sends Show or Abort without waiting. The status line appears only when the answer says a
// password is required; any other answer, or an error, clears it. The refresh afterwards picks up
// a task that has ended.
void RunningTasksBar::call(const InstanceInfo& info, const char* method)
{
    const QDBusMessage message = QDBusMessage::createMethodCall(info.service, QLatin1String(kObjectPath),
                                                                QLatin1String(kInterface), QLatin1String(method));
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QString> answer = *w;
        const bool asked = answer.isValid() && answer.value() == QLatin1String(kAnswerPasswordRequired);
        status_->setText(asked ? catalogueText(catalogue_, "002060") : QString());
        status_->setVisible(asked);
        refresh();
    });
}

}  // namespace zt::app::instances
