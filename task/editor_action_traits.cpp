/*
 * Keeps one constant row of traits per action and hands rows out by reference. A row is found by
 * position alone: the numeric value of the Action is the index, so the rows must stay in the order
 * of the enumeration. The table is built at compile time and never changes, which lets callers
 * keep the reference for as long as they like.
 */
#include "task/editor_action_traits.h"

#include <array>

namespace zt::task {

namespace {

using P = ActionPanel;
using R = MonitorRepeat;

// In the order of the Action enumeration.
constexpr std::array<ActionTraits, kActionCount> kTraits{{
    // panel                        conds  rep    quiet  shot   end    daily  monitor repeat
    {P::p_akcja_wylacz_komputer,    true,  false, false, true,  false, false, R::UncheckAndHide},  // ShutDown
    {P::p_akcja_wyloguj,            true,  false, false, true,  false, false, R::UncheckAndHide},  // LogOff
    {P::p_akcja_uruchom_ponownie,   true,  false, false, true,  false, false, R::UncheckAndHide},  // Restart
    {P::None,                       true,  true,  false, true,  true,  true,  R::Show},            // Standby
    {P::None,                       true,  true,  false, true,  true,  true,  R::Show},            // Hibernate
    {P::None,                       true,  true,  false, true,  true,  true,  R::ShowOppositeEndAfterRun},  // LockComputer
    {P::p_akcja_tekst,              true,  true,  false, true,  true,  true,  R::Show},            // ShowText
    {P::p_akcja_dzwiek,             true,  true,  true,  true,  true,  true,  R::Show},            // PlaySound
    {P::p_akcja_program,            true,  true,  true,  true,  true,  true,  R::Show},            // RunProgram
    {P::p_akcja_zakoncz_app,        true,  true,  true,  true,  true,  true,  R::Show},            // CloseProgram
    {P::p_akcja_wylacz_wygaszacz,   false, false, false, false, false, false, R::Hide},            // ScreensaverOff
    {P::p_akcja_keypress,           true,  true,  false, true,  true,  true,  R::Show},            // KeyPress
    {P::p_akcja_stoper,             false, false, false, false, false, false, R::Unchanged},       // Stopwatch
    {P::p_akcja_screenshot,         true,  true,  false, false, true,  true,  R::ShowClearedInOneFile},  // Screenshot
    {P::p_akcja_mysz,               true,  true,  false, true,  true,  true,  R::Show},            // MouseClick
    {P::p_akcja_tekst_plus_dzwiek,  true,  true,  false, true,  true,  true,  R::Show},            // TextAndSound
}};

}  // namespace

// A row left out at the end still compiles: the array fills it with zero values, which read as no
// panel, every flag false and UncheckAndHide. A new action therefore needs its row added here by
// hand.
const ActionTraits& traitsOf(Action action)
{
    // Plain indexing without a range check, so the argument must be a real enumerator below
    // kActionCount.
    return kTraits[static_cast<std::size_t>(action)];
}

}  // namespace zt::task
