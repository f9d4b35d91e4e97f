/*
 * Builds the menu of the slide show and applies its commands to the settings. Both rest on the
 * same tables, which pair a command with the value it sets. To find the items to check, the menu
 * tries each command on a copy of the settings and sees whether anything changed. No state is kept
 * here between calls; the settings passed in are all there is.
 */
#include "viewer/slideshow/slide_menu.h"

#include "shell/string_ids.h"
#include "skin/menu/menu_items.h"
#include "skin/string_ids.h"
#include "viewer/string_ids.h"

#include <initializer_list>

namespace orvane::viewer {

using namespace skin;
using imaging::TransitionEffect;
using enum TransitionEffect;

namespace {

template <typename Value>
struct Choice {
    int command;
    Value value;
};

// The values are seconds, as they go into delay_seconds.
constexpr Choice<std::uint32_t> kDelays[] = {
    {CMD_SLIDE_SLOW, 6}, {CMD_SLIDE_MEDIUM, 3}, {CMD_SLIDE_QUICK, 1}};

constexpr Choice<SlideDirection> kDirections[] = {
    {CMD_SLIDE_FORWARD, SlideDirection::Forward},
    {CMD_SLIDE_BACKWARD, SlideDirection::Backward},
    {CMD_SLIDE_SHUFFLE, SlideDirection::Random},
};

// An effect that moves is entered with the one direction that WithoutDirection also returns. The
// two must agree, or its item would never be checked.
constexpr Choice<TransitionEffect> kEffects[] = {
    {CMD_EFFECT_MOVE, MoveFromRight},
    {CMD_EFFECT_PUSH, PushLeft},
    {CMD_EFFECT_UNCOVER, UncoverLeft},
    {CMD_EFFECT_FADE, FadeSmoothly},
    {CMD_EFFECT_THROUGH_BLACK, FadeThroughBlack},
    {CMD_EFFECT_THROUGH_WHITE, FadeThroughWhite},
    {CMD_EFFECT_BLIND_VERTICAL, BlindVertical},
    {CMD_EFFECT_BLIND_HORIZONTAL, BlindHorizontal},
    {CMD_EFFECT_ROLLING, Rolling},
    {CMD_EFFECT_DISSOLVE, Dissolve},
    {CMD_EFFECT_RANDOM, Random},
    {CMD_EFFECT_NONE, None},
};

// A command missing from the table leaves the setting alone, so ApplySlideCommand can offer each
// command to every table without first sorting out which it belongs to.
template <typename Value, std::size_t kCount>
void Choose(Value& setting, const Choice<Value> (&choices)[kCount], int command)
{
    for (const Choice<Value>& choice : choices) {
        if (choice.command == command)
            setting = choice.value;
    }
}

/// The effects that move come in four directions, which the menu shows as one.
TransitionEffect WithoutDirection(TransitionEffect effect)
{
    // Relies on the order of the enum, where each group begins with the effect named here and
    // UncoverDown ends the last group. The groups are tried from the highest down, so PushRight,
    // below UncoverLeft but not below PushLeft, gives PushLeft. Effects outside the groups come
    // back unchanged.
    for (const TransitionEffect first : {UncoverLeft, PushLeft, MoveFromRight}) {
        if (effect >= first && effect <= UncoverDown)
            return first;
    }
    return effect;
}

/// A choice is the present one when making it would change nothing.
void AppendChoices(CMenuItemList& menu, SlideSettings settings, std::initializer_list<int> commands)
{
    // Works on the copy taken by value. Without it a stored PushRight would leave the push item
    // unchecked, since its command sets PushLeft.
    settings.effect = WithoutDirection(settings.effect);
    for (const int command : commands) {
        // A fresh copy for each command, so that one trial does not affect the next. With a delay
        // of 3, the medium command changes nothing and is checked, while the quick one sets 1 and
        // is not. A command that toggles would always differ, which is why the repeat item is not
        // made here.
        SlideSettings chosen = settings;
        ApplySlideCommand(chosen, command);
        menu.AppendItemById(command, chosen == settings ? MIF_CHECKED : MenuItemFlags{});
    }
}

CMenuItemList& BeginSubmenu(CMenuItemList& menu, int title)
{
    CMenuItemList& submenu = *menu.AppendItemById(title, MIF_SUBMENU).submenu;
    // The submenu repeats the title of the item that opens it.
    submenu.AppendItemById(title, MIF_HEADER);
    return submenu;
}

void AppendSubmenu(CMenuItemList& menu, int title, const SlideSettings& settings,
                   std::initializer_list<int> commands)
{
    CMenuItemList& submenu = BeginSubmenu(menu, title);
    AppendChoices(submenu, settings, commands);
    submenu.AppendItemById(IDS_BACK, MIF_BACK);
}

void AppendEffects(CMenuItemList& menu, const SlideSettings& settings)
{
    CMenuItemList& effects = BeginSubmenu(menu, IDS_SLIDE_EFFECT);
    // The items appear in the order of these calls, with two nested submenus between the moving
    // effects and the last two choices. If the setting is FadeThroughWhite, none of the effects is
    // checked.
    AppendChoices(effects, settings, {CMD_EFFECT_MOVE, CMD_EFFECT_PUSH, CMD_EFFECT_UNCOVER});
    AppendSubmenu(effects, IDS_EFFECT_FADES, settings, {CMD_EFFECT_FADE, CMD_EFFECT_THROUGH_BLACK});
    AppendSubmenu(
        effects, IDS_EFFECT_SPECIALS, settings,
        {CMD_EFFECT_BLIND_VERTICAL, CMD_EFFECT_BLIND_HORIZONTAL, CMD_EFFECT_ROLLING, CMD_EFFECT_DISSOLVE});
    AppendChoices(effects, settings, {CMD_EFFECT_RANDOM, CMD_EFFECT_NONE});
    effects.AppendItemById(IDS_BACK, MIF_BACK);
}

} // namespace

void FillSlideMenu(CMenuItemList& menu, const SlideSettings& settings)
{
    menu.AppendItemById(IDS_SLIDE_SETTINGS, MIF_HEADER);
    AppendSubmenu(menu, shell::IDS_SPEED, settings, {CMD_SLIDE_SLOW, CMD_SLIDE_MEDIUM, CMD_SLIDE_QUICK});
    AppendSubmenu(menu, IDS_SLIDE_DIRECTION, settings,
                  {CMD_SLIDE_FORWARD, CMD_SLIDE_BACKWARD, CMD_SLIDE_SHUFFLE});
    AppendEffects(menu, settings);
    // Only the command that would change the present state is offered.
    menu.AppendItemById(settings.show_notes ? CMD_HIDE_NOTES : CMD_SHOW_NOTES);
    menu.AppendItemById(CMD_SLIDE_REPEAT, settings.repeat ? MIF_CHECKED : MenuItemFlags{});
}

void ApplySlideCommand(SlideSettings& settings, int command)
{
    Choose(settings.delay_seconds, kDelays, command);
    Choose(settings.direction, kDirections, command);
    Choose(settings.effect, kEffects, command);
    // A toggle, unlike the other commands: applying it twice restores the setting.
    if (command == CMD_SLIDE_REPEAT)
        settings.repeat = !settings.repeat;
    if (command == CMD_SHOW_NOTES || command == CMD_HIDE_NOTES)
        settings.show_notes = command == CMD_SHOW_NOTES;
}

} // namespace orvane::viewer
