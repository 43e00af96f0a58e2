#include "platform/linux/vk_keysyms.h"

#include <X11/X.h>
#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <array>
#include <utility>

namespace zt::platform::linux_impl {
namespace {

constexpr std::array<std::pair<std::uint8_t, std::uint32_t>, 71> kNamedKeys = {{
    {0x08, XK_BackSpace},
    {0x09, XK_Tab},
    {0x0C, XK_Clear},
    {0x0D, XK_Return},
    {0x10, XK_Shift_L},      // VK_SHIFT
    {0x11, XK_Control_L},    // VK_CONTROL
    {0x12, XK_Alt_L},        // VK_MENU
    {0x13, XK_Pause},
    {0x14, XK_Caps_Lock},
    {0x1B, XK_Escape},
    {0x20, XK_space},
    {0x21, XK_Prior},
    {0x22, XK_Next},
    {0x23, XK_End},
    {0x24, XK_Home},
    {0x25, XK_Left},
    {0x26, XK_Up},
    {0x27, XK_Right},
    {0x28, XK_Down},
    {0x29, XK_Select},
    {0x2A, XK_Print},        // VK_PRINT
    {0x2B, XK_Execute},
    {0x2C, XK_Print},        // VK_SNAPSHOT
    {0x2D, XK_Insert},
    {0x2E, XK_KP_Delete},    // VK_DELETE; Delete when extended
    {0x2F, XK_Help},
    {0x5B, XK_Super_L},
    {0x5C, XK_Super_R},
    {0x5D, XK_Menu},         // VK_APPS
    {0x5F, XF86XK_Sleep},
    {0x6A, XK_KP_Multiply},
    {0x6B, XK_KP_Add},
    {0x6C, XK_KP_Separator},
    {0x6D, XK_KP_Subtract},
    {0x6E, XK_KP_Decimal},
    {0x6F, XK_KP_Divide},
    {0x90, XK_Num_Lock},
    {0x91, XK_Scroll_Lock},
    {0xA0, XK_Shift_L},
    {0xA1, XK_Shift_R},
    {0xA2, XK_Control_L},
    {0xA3, XK_Control_R},
    {0xA4, XK_Alt_L},        // VK_LMENU
    {0xA5, XK_Alt_R},        // VK_RMENU
    {0xA6, XF86XK_Back},
    {0xA7, XF86XK_Forward},
    {0xA8, XF86XK_Reload},
    {0xA9, XF86XK_Stop},
    {0xAA, XF86XK_Search},
    {0xAB, XF86XK_Favorites},
    {0xAC, XF86XK_HomePage},
    {0xAD, XF86XK_AudioMute},
    {0xAE, XF86XK_AudioLowerVolume},
    {0xAF, XF86XK_AudioRaiseVolume},
    {0xB0, XF86XK_AudioNext},
    {0xB1, XF86XK_AudioPrev},
    {0xB2, XF86XK_AudioStop},
    {0xB3, XF86XK_AudioPlay},
    {0xB4, XF86XK_Mail},
    {0xB5, XF86XK_AudioMedia},
    {0xBA, XK_semicolon},    // VK_OEM_1
    {0xBB, XK_equal},        // VK_OEM_PLUS
    {0xBC, XK_comma},        // VK_OEM_COMMA
    {0xBD, XK_minus},        // VK_OEM_MINUS
    {0xBE, XK_period},       // VK_OEM_PERIOD
    {0xBF, XK_slash},        // VK_OEM_2
    {0xC0, XK_grave},        // VK_OEM_3
    {0xDB, XK_bracketleft},  // VK_OEM_4
    {0xDC, XK_backslash},    // VK_OEM_5
    {0xDD, XK_bracketright}, // VK_OEM_6
    {0xDE, XK_apostrophe},   // VK_OEM_7
}};

// VK_OEM_102, the extra key beside the left Shift of European keyboards.
constexpr std::uint8_t kOem102 = 0xE2;

}  // namespace

std::uint32_t keysymForVirtualKey(std::uint8_t vk, bool extended)
{
    if (vk >= '0' && vk <= '9')
        return XK_0 + (vk - '0');
    if (vk >= 'A' && vk <= 'Z')
        return XK_a + (vk - 'A');
    if (vk >= 0x60 && vk <= 0x69)  // VK_NUMPAD0..9
        return XK_KP_0 + (vk - 0x60);
    if (vk >= 0x70 && vk <= 0x87)  // VK_F1..F24
        return XK_F1 + (vk - 0x70);
    if (vk == kOem102)
        return XK_less;
    if (extended && vk == 0x2E)
        return XK_Delete;
    if (extended && vk == 0x0D)
        return XK_KP_Enter;
    for (const auto& [code, keysym] : kNamedKeys)
        if (code == vk)
            return keysym;
    return NoSymbol;
}

}  // namespace zt::platform::linux_impl
