#pragma once
// The start counter Config/000003.cfg and the donation reminder: line 1 counts
// the program's starts, line 2 is "1" once the user accepted the reminder.
#include "i18n/catalogue.h"
#include "services/project_server.h"

#include <QString>
#include <optional>

namespace zt::services {

class StartCounter {
public:
    explicit StartCounter(QString path);

    // Counts this start and writes the file (a write error is ignored). A
    // missing file starts at 1; a first line that is not a whole number
    // counts as 0 and is rewritten. True when the reminder is to be asked:
    // every 50th start, unless it was accepted before.
    bool countStart();
    // The user's answer; written at once (a write error is ignored).
    void answer(bool accepted);

    int count() const { return count_; }
    bool accepted() const { return accepted_; }

    static constexpr int kReminderEvery = 50;

private:
    void write() const;

    QString path_;
    int count_ = 0;
    bool accepted_ = false;
};

struct ReminderQuestion {
    QString caption;
    QString text;
    QString page;  // opened on Yes
};

// The reminder's question, or nullopt when there is no page on the project's
// server to open. The catalogue's page ("001398") is used when it lies on that
// server, else the server's support page in the current language.
std::optional<ReminderQuestion> reminderQuestion(const i18n::Catalogue& catalogue, const ProjectServer& server);

}  // namespace zt::services
