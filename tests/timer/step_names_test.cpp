#include "settings_fixture.h"

namespace {

// A name written by hand, or by another program, with line breaks, tabs and other control
// characters: each becomes a space as it loads, before the cut to 24 characters.
TEST(StepNames, ControlCharactersOfAFileLoadAsSpaces)
{
    struct Case {
        std::string_view written; // as a TOML basic string
        std::string loaded;
    };
    const Case cases[] = {
        { R"(Ranger\nles jouets !)", "Ranger les jouets !" },
        { R"(Ranger\r\nles jouets !)", "Ranger  les jouets !" },
        { R"(\tRanger\t)", " Ranger " },
        { R"(a\u0000b\u001Fc\u007Fd)", "a b c d" },
        { R"(C1\u0085\u009Ffin)", "C1  fin" },
        { R"(ligne\u2028paragraphe\u2029)", "ligne paragraphe " },
        { R"(garde\u00A0é\u200D🦷👍🏽)", "garde\u00A0é\u200D🦷👍🏽" },
        { R"(123456789012345678901234\n)", "123456789012345678901234" },
        { R"(\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n)", std::string(24, ' ') },
    };
    for (const Case& c : cases) {
        const std::string text = "[reglages]\nroutine = [{ label = \"" + std::string(c.written) + "\" }]";
        const Cfg cfg = SettingsFile::parse(text);
        ASSERT_EQ(cfg.routine.size(), 1u) << c.written;
        EXPECT_EQ(cfg.routine[0].label, c.loaded) << c.written;
    }
}

}
