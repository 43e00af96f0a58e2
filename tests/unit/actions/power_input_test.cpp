/*
 * Runs the power, screensaver, keyboard and mouse actions against fakes that note each call as a
 * line of text. The tests mostly compare the whole list of lines, so a missing, extra or reordered
 * call fails just as a wrong argument does. Where cases come in a table, each gets a new fake, so
 * no calls carry over. The hot key tests also pin the packed number that KeyPressAction takes, and
 * the menu test pins the key codes on offer.
 */
#include "actions/input_actions.h"
#include "actions/power_actions.h"
#include "actions/screensaver_action.h"
#include "platform/fake/fakes.h"

#include <gtest/gtest.h>
#include "qt_printers.h"

namespace zt::actions {
namespace {

using task::Action;

TEST(PowerActions, ExitFlagsAndSuspendArguments)
{
    struct Case {
        Action action;
        bool noForce;
        std::uint32_t flags;
    };
    // Without force the flags are 1 for shut down, 0 for log off and 2 for restart. Forcing adds 4
    // to each, giving 5, 4 and 6.
    const Case cases[] = {
        {Action::ShutDown, true, 1}, {Action::ShutDown, false, 5}, {Action::LogOff, true, 0},
        {Action::LogOff, false, 4},  {Action::Restart, true, 2},   {Action::Restart, false, 6},
    };
    for (const auto& c : cases) {
        fake::FakePower power;
        ExitWindowsWithPrivilege(power, exitFlagsFor(c.action, c.noForce));
        EXPECT_EQ(power.calls, QStringList{QStringLiteral("exitSession %1").arg(c.flags)})
            << int(c.action) << " noForce=" << c.noForce;
    }

    // One fake takes all three calls, so their order is checked too. Only the first number after
    // "suspend" tells standby (0) from hibernate (1).
    fake::FakePower power;
    SuspendAction(power, Action::Standby);
    SuspendAction(power, Action::Hibernate);
    LockComputerAction(power);
    EXPECT_EQ(power.calls, (QStringList{QStringLiteral("suspend 0 1 1"), QStringLiteral("suspend 1 1 1"),
                                        QStringLiteral("lockSession")}));
}

TEST(PowerActions, OnlyShutDownStandbyAndHibernateCanBeUnavailable)
{
    // With nothing available, restart is still offered although shut down is not. A default-built
    // PowerAvailability, used in the last check, counts hibernate as available.
    const platform::PowerAvailability none{false, false, false};
    EXPECT_FALSE(actionAvailable(none, Action::ShutDown));
    EXPECT_FALSE(actionAvailable(none, Action::Standby));
    EXPECT_FALSE(actionAvailable(none, Action::Hibernate));
    EXPECT_TRUE(actionAvailable(none, Action::Restart));
    EXPECT_TRUE(actionAvailable(none, Action::LogOff));
    EXPECT_TRUE(actionAvailable(none, Action::LockComputer));
    EXPECT_TRUE(actionAvailable(platform::PowerAvailability{}, Action::Hibernate));
}

TEST(ScreensaverAction, OffThenRestoredOn)
{
    fake::FakeScreenSaver saver;
    ScreensaverOffAction(saver);
    RestoreScreensaver(saver);
    EXPECT_EQ(saver.calls, (QStringList{QStringLiteral("setActive 0"), QStringLiteral("setActive 1")}));
}

// Builds the expected list from plain literals, which keeps the tables below short.
QStringList keys(std::initializer_list<const char*> events)
{
    QStringList list;
    for (const char* e : events)
        list.append(QString::fromLatin1(e));
    return list;
}

TEST(KeyPressAction, EventOrder)
{
    struct Case {
        const char* name;
        std::uint16_t hotKey;
        bool cyclic;
        QStringList events;
    };
    // A hot key is the key code with modifier bits set above it. An upper-case letter is its own
    // key code, so 'K' gives key 75 and 0x74 gives key 116.
    const std::uint16_t ctrlAltK = kHotKeyCtrl | kHotKeyAlt | 'K';
    const std::uint16_t shiftCtrlF5 = kHotKeyShift | kHotKeyCtrl | 0x74;
    const std::uint16_t allModsA = kHotKeyShift | kHotKeyCtrl | kHotKeyAlt | 'A';
    // Modifiers go down in the order Ctrl (17), Shift (16), Alt (18), whatever the order in the
    // hot key, and come up in reverse around the key. In the cyclic case Ctrl+S is fully released
    // before Q (81) is pressed, so Ctrl does not spill over onto it.
    const Case cases[] = {
        {"Ctrl+Alt+K", ctrlAltK, false,
         keys({"key 17 down", "key 18 down", "key 75 down", "key 75 up", "key 18 up", "key 17 up"})},
        {"Shift+Ctrl+F5: Ctrl goes first", shiftCtrlF5, false,
         keys({"key 17 down", "key 16 down", "key 116 down", "key 116 up", "key 16 up", "key 17 up"})},
        {"all three modifiers", allModsA, false,
         keys({"key 17 down", "key 16 down", "key 18 down", "key 65 down", "key 65 up", "key 18 up", "key 16 up",
               "key 17 up"})},
        {"cyclic sends Ctrl+S first", 'Q', true,
         keys({"key 17 down", "key 83 down", "key 83 up", "key 17 up", "key 81 down", "key 81 up"})},
        {"menu key Ctrl pressed alone", 17, false, keys({"key 17 down", "key 17 up"})},
    };
    for (const auto& c : cases) {
        fake::FakeInput input;
        KeyPressAction(input, c.hotKey, c.cyclic);
        EXPECT_EQ(input.calls, c.events) << c.name;
    }
}

TEST(KeyPressAction, ExtendedFlagOnlyOnTheKeyItself)
{
    fake::FakeInput input;
    // The last argument marks the key as extended; Ctrl around it must be sent without the mark.
    SendKeyStroke(input, 46, Modifiers{.ctrl = true}, true);
    EXPECT_EQ(input.calls, keys({"key 17 down", "key 46 down ext", "key 46 up ext", "key 17 up"}));
}

TEST(HotKey, BitLayoutRoundTrip)
{
    // 0x6074 is 0x74 with the bits 0x2000 and 0x4000 set for Shift and Ctrl together. Alt is
    // 0x8000.
    const HotKey shiftCtrlF5{0x74, Modifiers{.ctrl = true, .shift = true}};
    EXPECT_EQ(encodeHotKey(shiftCtrlF5), 0x6074);
    EXPECT_EQ(decodeHotKey(0x6074), shiftCtrlF5);
    EXPECT_EQ(decodeHotKey(0x8000 | 'K').modifiers, Modifiers{.alt = true});
}

TEST(SpecialKeyMenu, ItemsCaptionsAndKeys)
{
    const auto menu = specialKeyMenu();
    // Stops here on a wrong size, as the lines below index up to 11.
    ASSERT_EQ(menu.size(), 12u);
    EXPECT_STREQ(menu[2].objectName, "Alt2");
    EXPECT_STREQ(menu[2].caption, "Alt");
    EXPECT_EQ(menu[2].virtualKey, 165);
    EXPECT_STREQ(menu[3].caption, "Alt (Menu)");
    EXPECT_EQ(menu[3].virtualKey, 164);
    EXPECT_STREQ(menu[11].caption, "Num Del");
    EXPECT_EQ(menu[11].virtualKey, 46);
}

TEST(MouseClickAction, Sequences)
{
    struct Case {
        const char* name;
        int item;
        std::optional<QPoint> fixed;
        QStringList events;
    };
    // The point (0, 0) is a real target, so only an absent value may mean "click where the cursor
    // is". An item of -1 sends nothing.
    const Case cases[] = {
        {"left at the cursor, which stays put", ClickLeft, std::nullopt, keys({"mouse left down", "mouse left up"})},
        {"double click: two whole clicks", ClickLeftDouble, std::nullopt,
         keys({"mouse left down", "mouse left up", "mouse left down", "mouse left up"})},
        {"middle", ClickMiddle, std::nullopt, keys({"mouse middle down", "mouse middle up"})},
        {"right at the fixed corner", ClickRight, QPoint(0, 0),
         keys({"setCursorPos 0 0", "mouse right down", "mouse right up"})},
        {"no selection clicks nothing", -1, std::nullopt, keys({})},
    };
    for (const auto& c : cases) {
        fake::FakeInput input;
        MouseClickAction(input, c.item, c.fixed);
        EXPECT_EQ(input.calls, c.events) << c.name;
        // Without a fixed point the cursor must still be at (10, 20), where the fake starts.
        EXPECT_EQ(input.cursor, c.fixed.value_or(QPoint(10, 20))) << c.name;
    }
}

}  // namespace
}  // namespace zt::actions
