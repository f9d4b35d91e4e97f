#pragma once

#include "viewer/slideshow/slide_settings.h"

namespace orvane::skin {
class CMenuItemList;
}

namespace orvane::viewer {

// Each is also the id of its text.
inline constexpr int CMD_SLIDE_SLOW = 1225;
inline constexpr int CMD_SLIDE_MEDIUM = 1226;
inline constexpr int CMD_SLIDE_QUICK = 1227;
inline constexpr int CMD_SLIDE_FORWARD = 1229;
inline constexpr int CMD_SLIDE_BACKWARD = 1230;
inline constexpr int CMD_SLIDE_SHUFFLE = 1231;
inline constexpr int CMD_SLIDE_REPEAT = 1233;
inline constexpr int CMD_EFFECT_MOVE = 1234;
inline constexpr int CMD_EFFECT_PUSH = 1235;
inline constexpr int CMD_EFFECT_UNCOVER = 1236;
inline constexpr int CMD_EFFECT_FADE = 1238;
inline constexpr int CMD_EFFECT_THROUGH_BLACK = 1239;
/// No menu offers it.
inline constexpr int CMD_EFFECT_THROUGH_WHITE = 1240;
inline constexpr int CMD_EFFECT_BLIND_VERTICAL = 1242;
inline constexpr int CMD_EFFECT_BLIND_HORIZONTAL = 1243;
inline constexpr int CMD_EFFECT_ROLLING = 1244;
inline constexpr int CMD_EFFECT_DISSOLVE = 1245;
inline constexpr int CMD_EFFECT_RANDOM = 1246;
inline constexpr int CMD_EFFECT_NONE = 1247;
inline constexpr int CMD_SHOW_NOTES = 1248;
inline constexpr int CMD_HIDE_NOTES = 1249;

/// With a check mark on each present choice.
void FillSlideMenu(skin::CMenuItemList& menu, const SlideSettings& settings);

/// Any other command changes nothing.
void ApplySlideCommand(SlideSettings& settings, int command);

} // namespace orvane::viewer
