// The first-run language chooser on a real X server, driven from the keyboard.
#include "app/language_chooser.h"
#include "tests/support/x_server.h"

#include <QApplication>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using zt::app::LanguageChooser;
using zt::i18n::LanguageButton;

QList<LanguageButton> shippedButtons()
{
    // The list is built anew on each call, so a test can change its own copy without touching
    // another case.
    return zt::i18n::languageChooserButtons(false, QStringLiteral(ZT_PROGRAM_DATA "/Lang"));
}

// The chooser shown and active, as on the first start.
std::unique_ptr<LanguageChooser> showChooser(const QList<LanguageButton>& buttons)
{
    auto chooser = std::make_unique<LanguageChooser>(buttons);
    chooser->show();
    chooser->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(chooser.get()));
    return chooser;
}

// Having the focus is not enough here. Styles commonly draw the focus frame only once the window
// is marked as used by keyboard, and initFrom copies that mark into State_KeyboardFocusChange, so
// both flags are required.
bool focusIsDrawn(QWidget* button)
{
    QStyleOption option;
    option.initFrom(button);
    return option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

TEST(LanguageChooser, ReturnPicksTheFirstEnabledLanguage)
{
    QList<LanguageButton> withoutEnglish = shippedButtons();
    // With the first button disabled the focus has to start one further on, so Return yields es
    // instead of en.
    withoutEnglish.first().enabled = false;
    const struct {
        const char* name;
        QList<LanguageButton> buttons;
        const char* code;
    } cases[] = {
        {"as shipped", shippedButtons(), "en"},
        {"first one disabled", withoutEnglish, "es"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto chooser = showChooser(c.buttons);
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused->isDefault());
        EXPECT_TRUE(focusIsDrawn(focused));

        QTest::keyClick(focused, Qt::Key_Return);
        EXPECT_EQ(chooser->result(), QDialog::Accepted);
        EXPECT_EQ(chooser->chosenCode(), QLatin1String(c.code));
        EXPECT_FALSE(chooser->isVisible());
    }
}

TEST(LanguageChooser, ReturnPressesTheButtonTheFocusMovedTo)
{
    auto chooser = showChooser(shippedButtons());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), QStringLiteral("BitBtn1"));
    EXPECT_TRUE(focusIsDrawn(focused));
    // Key_Enter is the keypad key. The test above covers Key_Return, so between them both keys are
    // shown to press a focused button.
    QTest::keyClick(focused, Qt::Key_Enter);
    EXPECT_EQ(chooser->chosenCode(), QStringLiteral("es"));
}

}  // namespace

int main(int argc, char** argv)
{
    // A window manager makes the chooser the active window, as on a desktop.
    zt::test::XServer x(zt::test::XServerOptions{.windowManager = true});
    // Qt reads the display from the environment when QApplication is constructed, so the export
    // has to come first. The server is declared before the application and therefore outlives it.
    x.exportDisplay();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
