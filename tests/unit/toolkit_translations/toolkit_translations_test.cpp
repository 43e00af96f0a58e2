// The toolkit's own texts (message box buttons, choosers) follow the program's
// language and go back to English when the user switches back.
#include "app/toolkit_translations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

QString cancelButton()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

TEST(ToolkitTranslations, FollowTheProgramsLanguage)
{
    zt::app::ToolkitTranslations texts;
    const struct {
        const char* code;
        const char* cancel;
    } cases[] = {{"PL", "Anuluj"}, {"NL", "Annuleren"}, {"ES", "Cancelar"}, {"EN", "Cancel"}, {"XX", "Cancel"}};
    for (const auto& c : cases) {
        texts.apply(QLatin1String(c.code));
        EXPECT_EQ(cancelButton(), QLatin1String(c.cancel)) << c.code;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
