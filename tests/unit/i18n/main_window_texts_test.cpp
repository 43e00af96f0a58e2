/*
 * Checks the captions, hints and list entries that mainWindowTexts builds from a loaded catalogue.
 * The fixture loads the English catalogue from the source tree and builds the list anew for every
 * test; the tests then look up single controls by name and compare them with catalogue texts or
 * fixed strings. One test outside the fixture loads Polish instead, to show that the texts follow
 * the loaded language.
 */
#include "i18n/main_window_texts.h"
#include "qstring_print.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace zt::i18n;

namespace {

// The result points into texts, so the list must outlive it and stay unchanged. An unknown control
// gives null, which callers assert against before they use it.
const ControlText* find(const QList<ControlText>& texts, const char* control)
{
    for (const ControlText& t : texts) {
        if (t.control == QLatin1String(control))
            return &t;
    }
    return nullptr;
}

class MainWindowTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loading comes first because the list is built from what the catalogue holds at that
        // moment.
        catalogue.load(QStringLiteral(ZT_SOURCE_DIR "/data/Lang"), QStringLiteral("EN"));
        texts = mainWindowTexts(catalogue);
    }
    QString text(const char* id) const { return catalogue.text(QLatin1String(id)); }

    Catalogue catalogue;
    QList<ControlText> texts;
};

TEST_F(MainWindowTexts, EveryControlOnceAndEveryTextInTheShippedCatalogue)
{
    QSet<QString> seen;
    for (const ControlText& t : texts) {
        EXPECT_FALSE(seen.contains(t.control)) << t.control.toStdString();
        seen.insert(t.control);
        EXPECT_TRUE(t.caption || t.hint || !t.items.isEmpty()) << t.control.toStdString();
        // An id without text shows as "[000123]".
        static const QRegularExpression missingText(QStringLiteral("\\[\\d{6}\\]"));
        // An absent caption or hint turns into an empty string, which cannot match the pattern, so
        // only texts that exist are judged.
        for (const QString& shown : QStringList{t.caption.value_or(QString()), t.hint.value_or(QString())} + t.items) {
            EXPECT_FALSE(shown.contains(missingText)) << t.control.toStdString() << ": " << shown.toStdString();
        }
    }
    // Without a lower bound an empty list would pass the loop above with nothing checked.
    EXPECT_GT(texts.size(), 150);
}

TEST_F(MainWindowTexts, DerivedAndJoinedTexts)
{
    const ControlText* activate = find(texts, "btn_Aktywuj");
    ASSERT_TRUE(activate);
    EXPECT_EQ(activate->caption, text("000072"));
    EXPECT_EQ(activate->caption, QStringLiteral("Acti&vate"));
    EXPECT_EQ(activate->hint, QStringLiteral("Activate (F2)")) << "a hint shows no key letter mark";

    const ControlText* edit7 = find(texts, "Edit7");
    ASSERT_TRUE(edit7);
    EXPECT_EQ(edit7->hint, QStringLiteral("[1-9999]"));
    EXPECT_FALSE(edit7->caption);

    const ControlText* bringToFront = find(texts, "CheckBox7");
    ASSERT_TRUE(bringToFront);
    EXPECT_EQ(bringToFront->caption, text("001096"));
    EXPECT_EQ(bringToFront->hint, text("001097") + QStringLiteral("\r\n") + text("001098"));

    const ControlText* playButton = find(texts, "btn_sound_play");
    ASSERT_TRUE(playButton);
    EXPECT_FALSE(playButton->caption);  // a hint-only control keeps its picture
    EXPECT_EQ(playButton->hint, text("001342"));

    const ControlText* stopwatchLabel = find(texts, "Edit3");
    ASSERT_TRUE(stopwatchLabel);
    EXPECT_EQ(stopwatchLabel->caption, text("001380"));
}

TEST_F(MainWindowTexts, ListEntries)
{
    const ControlText* modes = find(texts, "ComboBox5");
    const ControlText* buttons = find(texts, "ComboBox8");
    ASSERT_TRUE(modes && buttons);
    // The lists are compared position by position, so the right entries in another order fail too.
    EXPECT_EQ(modes->items, QStringList({text("000060"), text("000061"), text("000062"), text("000063")}));
    EXPECT_EQ(buttons->items, QStringList({text("001570"), text("001571"), text("001572"), text("001573")}));
}

TEST(MainWindowTextsLanguage, FollowsTheCatalogueLanguage)
{
    Catalogue polish;
    // The code is in lower case here and in upper case in the fixture, so load() has to accept
    // both.
    polish.load(QStringLiteral(ZT_SOURCE_DIR "/data/Lang"), QStringLiteral("pl"));
    const QList<ControlText> texts = mainWindowTexts(polish);
    const ControlText* shutDown = find(texts, "RadioButton1");
    ASSERT_TRUE(shutDown);
    EXPECT_EQ(shutDown->caption, QStringLiteral("Wyłącz komputer"));
}

}  // namespace
