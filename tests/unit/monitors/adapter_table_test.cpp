// The network monitor: which adapters get a record, what each window counts and
// how the test compares it.
#include "engine/monitors/adapter_table.h"
#include "i18n/catalogue.h"
#include "platform/fake/fakes.h"

#include <gtest/gtest.h>

namespace {

using zt::engine::AdapterTable;
using zt::engine::NetUsageSettings;
using zt::platform::InterfaceRow;
using Direction = zt::task::NetDirection;
using Compare = zt::task::NetCompare;

// in and out are running totals, as an interface counter gives them; the table has to take the
// differences itself.
InterfaceRow row(std::uint32_t index, const char* name, std::uint64_t in, std::uint64_t out)
{
    return InterfaceRow{index, QString::fromLatin1(name), in, out};
}

class AdapterTableTest : public ::testing::Test {
protected:
    // Must stay above table, which is constructed from it: members are built in the order of their
    // declaration.
    zt::fake::FakeNetwork network;
    AdapterTable table{network};

    std::uint64_t in(int item) { return measured(item, Direction::Download); }
    // Item 0 means the adapters together and item n the nth record, so item 1 is records().at(0).
    std::uint64_t measured(int item, Direction d) { return zt::engine::measuredNetBytes(table.records(), item, d); }
};

TEST_F(AdapterTableTest, KeepsAdaptersInFirstSeenOrderAndLeavesOutLoopbackAndAddressless)
{
    network.rows = std::vector{row(1, "lo", 0, 0), row(7, "  wlan0 ", 0, 0), row(3, "eth0", 0, 0)};
    network.addresses = std::map<std::uint32_t, QString>{{1, QStringLiteral("127.0.0.1")},
                                                         {3, QStringLiteral("192.168.1.5")}};
    zt::i18n::Catalogue catalogue;
    // No refresh() came before, so listItems has to read the source itself. Only eth0 qualifies:
    // lo has a loopback address and wlan0 has none yet. The extra first entry is a catalogue text,
    // shown as its id because nothing is loaded; it puts eth0 at position 1, in step with the item
    // numbers.
    EXPECT_EQ(table.listItems(catalogue), (QStringList{QStringLiteral("[001704]"), QStringLiteral("eth0")}));

    // wlan0 got its address later: it is added then, after eth0, trimmed.
    network.rows = std::vector{row(3, "eth0", 0, 0), row(7, "  wlan0 ", 0, 0), row(1, "lo", 0, 0)};
    (*network.addresses)[7] = QStringLiteral("10.0.0.2");
    table.refresh();
    EXPECT_EQ(table.descriptions(), (QStringList{QStringLiteral("eth0"), QStringLiteral("wlan0")}));
    EXPECT_EQ(table.records().at(1).address, QStringLiteral("10.0.0.2"));
}

TEST_F(AdapterTableTest, NoAdapterGivesNoItems)
{
    zt::i18n::Catalogue catalogue;
    // With no adapter to offer, the extra first entry is left out as well.
    EXPECT_TRUE(table.listItems(catalogue).isEmpty());
    network.rows = std::vector{row(1, "lo", 5, 5)};
    network.addresses = std::map<std::uint32_t, QString>{{1, QStringLiteral("127.0.0.1")}};
    EXPECT_TRUE(table.listItems(catalogue).isEmpty());
    network.rows.reset();  // unreadable table
    EXPECT_TRUE(table.listItems(catalogue).isEmpty());
}

TEST_F(AdapterTableTest, CountsDeltasPerWindowAndAnAdapterOnceMissingCountsNothingMore)
{
    network.addresses = std::map<std::uint32_t, QString>{{2, QStringLiteral("10.0.0.1")},
                                                         {4, QStringLiteral("10.0.1.1")}};
    network.rows = std::vector{row(2, "eth0", 1000, 50), row(4, "usb0", 7000, 70)};
    // The counters of this reading become the baseline: 1000 and 50 for eth0, 7000 and 70 for
    // usb0.
    table.startWindow();
    network.rows = std::vector{row(2, "eth0", 1500, 80), row(4, "usb0", 7100, 90)};
    table.refresh();
    network.rows = std::vector{row(2, "eth0", 1600, 80), row(4, "usb0", 7200, 90)};
    table.refresh();
    // Two readings add up: 1500 - 1000 = 500, then 1600 - 1500 = 100.
    EXPECT_EQ(in(1), 600u);
    EXPECT_EQ(measured(1, Direction::Upload), 30u);
    EXPECT_EQ(measured(1, Direction::Total), 630u);
    // usb0 adds 200 received and 20 sent to the 630 of eth0.
    EXPECT_EQ(measured(0, Direction::Total), 630u + 220u);

    // usb0 unplugged for one reading, then back with more traffic.
    table.startWindow();
    network.rows = std::vector{row(2, "eth0", 1700, 80)};
    table.refresh();
    network.rows = std::vector{row(2, "eth0", 1800, 80), row(4, "usb0", 9000, 900)};
    table.startWindow();
    network.rows = std::vector{row(2, "eth0", 1900, 80), row(4, "usb0", 9900, 990)};
    table.refresh();
    // usb0 moved 900 bytes in this window (9000 to 9900), but the one reading without it made it
    // inactive and a new window does not revive it. That leaves item 0 with the 100 bytes of eth0.
    EXPECT_EQ(in(2), 0u);
    EXPECT_EQ(in(0), 100u);
    // The inactive record keeps its place, so item 2 still means usb0 and later items would not
    // shift.
    EXPECT_EQ(table.descriptions(), (QStringList{QStringLiteral("eth0"), QStringLiteral("usb0")}));
    EXPECT_FALSE(table.records().at(1).active);

    // An unreadable table makes every adapter inactive for good.
    network.rows.reset();
    table.refresh();
    network.rows = std::vector{row(2, "eth0", 5000, 80)};
    table.startWindow();
    network.rows = std::vector{row(2, "eth0", 9000, 80)};
    table.refresh();
    // 4000 bytes passed through eth0 in this window, yet none count, because the unreadable
    // reading had already made it inactive.
    EXPECT_EQ(in(0), 0u);
}

TEST_F(AdapterTableTest, ACounterGoingBackwardsIsANewBaseline)
{
    network.addresses = std::map<std::uint32_t, QString>{{2, QStringLiteral("10.0.0.1")}};
    network.rows = std::vector{row(2, "eth0", 1'000'000, 1'000'000)};
    table.startWindow();
    // Both counters fall below the baseline, where an unsigned subtraction would wrap to a huge
    // number. This reading counts nothing and only sets the new baseline, so the next one gives
    // 800 - 300 = 500 received and 200 - 200 = 0 sent.
    network.rows = std::vector{row(2, "eth0", 300, 200)};
    table.refresh();
    network.rows = std::vector{row(2, "eth0", 800, 200)};
    table.refresh();
    EXPECT_EQ(in(1), 500u);
    EXPECT_EQ(measured(1, Direction::Upload), 0u);
}

TEST_F(AdapterTableTest, AllAdaptersSumsTheFirstFiveAndALaterItemMeasuresItsOwnAdapter)
{
    std::map<std::uint32_t, QString> addresses;
    std::vector<InterfaceRow> before, after;
    for (std::uint32_t i = 1; i <= 7; ++i) {
        addresses[i] = QStringLiteral("10.0.%1.1").arg(i);
        // The seven adapters share one name, so only the index can keep their records apart.
        before.push_back(row(i, "if", 0, 0));
        after.push_back(row(i, "if", i * 1000, 0));  // adapter i moves i KB
    }
    network.addresses = addresses;
    network.rows = before;
    table.startWindow();
    network.rows = after;
    table.refresh();
    // The sum stops after the fifth record: 15000, where all seven would give 28000.
    EXPECT_EQ(in(0), (1u + 2 + 3 + 4 + 5) * 1000);
    EXPECT_EQ(in(5), 5000u);
    // The sixth and seventh adapters are outside the sum but can still be measured by their own
    // item; item 8 has no record and gives 0.
    EXPECT_EQ(in(7), 7000u);
    EXPECT_EQ(in(8), 0u);
}

TEST_F(AdapterTableTest, UsageTestComparesStrictlyAgainstRateTimesWindow)
{
    network.addresses = std::map<std::uint32_t, QString>{{2, QStringLiteral("10.0.0.1")}};
    network.rows = std::vector{row(2, "eth0", 0, 0)};
    const std::uint64_t threshold = 10 * 1024 * 60;  // 10 KB/s over one minute
    struct Case {
        std::uint64_t moved;
        Compare compare;
        bool met;
    } cases[] = {
        {threshold, Compare::Below, false}, {threshold - 1, Compare::Below, true},
        {threshold, Compare::Above, false}, {threshold + 1, Compare::Above, true},
        {threshold + 1, Compare::None, false},
    };
    std::uint64_t counter = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moved << " bytes, compare " << int(c.compare));
        // The window opens on the counter that the previous case left behind, so only c.moved
        // bytes fall into it.
        table.startWindow();
        // The counter has to keep growing from case to case; a smaller value would be taken as a
        // new baseline and count nothing.
        counter += c.moved;
        network.rows = std::vector{row(2, "eth0", counter, 0)};
        for (int item : {0, 1}) {
            const NetUsageSettings settings{item, Direction::Download, c.compare, 10};
            // No refresh() is needed, as usageMet takes the reading itself. The pass for item 1
            // reads the same counters again, which adds 0 bytes, so both items judge the same
            // total.
            EXPECT_EQ(table.usageMet(settings, 60), c.met);
            // What the window measured, to the nearest KB/s, for the countdown to show.
            EXPECT_EQ(table.lastRateKBps(), std::optional<std::uint64_t>(10));
        }
        // eth0 is the only record, so item 2 has none. The rate must then be cleared, not left at
        // the 10 from the loop.
        table.usageMet({2, Direction::Download, c.compare, 10}, 60);
        EXPECT_EQ(table.lastRateKBps(), std::nullopt) << "no adapter in that place";
    }
}

TEST(NetThreshold, LargestWindowAndRateDoNotOverflow)
{
    // The suffix on the first factor makes the whole product 64 bits wide; the result is far
    // beyond what 32 bits can hold.
    const std::uint64_t expected = 9999ull * 1024 * 9999 * 60;  // about 6.1e12
    EXPECT_EQ(zt::engine::netThresholdBytes(9999, 9999 * 60), expected);
    EXPECT_EQ(zt::engine::netThresholdBytes(~0ull, 60), ~0ull) << "saturates instead of wrapping";
    // A negative window length counts as no time at all; converted to unsigned it would become an
    // enormous threshold.
    EXPECT_EQ(zt::engine::netThresholdBytes(10, -5), 0u);
}

}  // namespace
