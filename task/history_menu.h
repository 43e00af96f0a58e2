#pragma once
// The small "remove / remove all" menus of a list (histories, schemes): what
// they offer depends on how many entries there are and whether one is chosen.

namespace zt::task {

struct RemoveMenuState {
    bool removeEnabled = false;  // remove the chosen entry
    bool clearEnabled = false;   // remove every entry
    bool operator==(const RemoveMenuState&) const = default;
};

// `selected` is the chosen entry's position, -1 when none is chosen.
RemoveMenuState removeMenuState(int entries, int selected);

}  // namespace zt::task
