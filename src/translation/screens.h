#pragma once
#include <string_view>

namespace zurik::screens {

// The screens the engine's own texts belong to, named in their contexts ("screen:menu"): the
// menu bar, the message boxes, the bookmark screen, the liner-notes screen, the three dialogs,
// the help page's title, and the scene while the text window is hidden (its quit label).
inline constexpr std::string_view kMenu = "menu";
inline constexpr std::string_view kMessage = "message";
inline constexpr std::string_view kBookmarks = "bookmarks";
inline constexpr std::string_view kLiner = "liner";
inline constexpr std::string_view kNameDialog = "name-dialog";
inline constexpr std::string_view kFontDialog = "font-dialog";
inline constexpr std::string_view kVersionDialog = "version-dialog";
inline constexpr std::string_view kHelp = "help";
inline constexpr std::string_view kHiddenWindow = "hidden-window";

inline constexpr std::string_view kAll[] = {kMenu,          kMessage,    kBookmarks,
                                            kLiner,         kNameDialog, kFontDialog,
                                            kVersionDialog, kHelp,       kHiddenWindow};

}  // namespace zurik::screens
