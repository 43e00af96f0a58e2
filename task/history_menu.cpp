#include "task/history_menu.h"

namespace zt::task {

RemoveMenuState removeMenuState(int entries, int selected)
{
    const bool chosen = selected >= 0 && selected < entries;
    if (entries <= 0)
        return {false, false};
    // With a single entry chosen, "remove" already covers it; "remove all"
    // stays for the case where the entry is not chosen.
    if (entries == 1)
        return {chosen, !chosen};
    return {chosen, true};
}

}  // namespace zt::task
