#pragma once
#include <functional>
#include <string>
#include <vector>

namespace zurik {

// The languages the desktop's user reads, best first, as gettext takes them from the
// environment (`variable` gives a variable's value, or null when it is not set): LANGUAGE's
// list ("pt_BR:pt:en"), then the language of the messages' locale (LC_ALL, else LC_MESSAGES,
// else LANG: "pt_BR.UTF-8@euro" is "pt-BR"). A "C" or "POSIX" locale reads no language, and
// LANGUAGE is then ignored too.
std::vector<std::string> DesktopLanguages(const std::function<const char*(const char*)>& variable);
// The same, from the process's own environment.
std::vector<std::string> DesktopLanguages();

}  // namespace zurik
