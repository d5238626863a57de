/*
 * Loads and saves the comfort flags in kChoices, where each has a settings key, a pointer to a
 * bool member of Comforts and a default, in the player section of the settings file.
 */
#include "comforts/comfort_options.h"

#include "comforts/comfort_menu.h"
#include "comforts/comforts.h"
#include "settings/profile_file.h"
#include "settings/settings.h"
#include "kernel/engine.h"

namespace zurik {

namespace {

struct Choice {
  const char* key;
  // Pointer to member: c.*value reaches this flag in a given Comforts.
  bool Comforts::*value;
  bool byDefault;
};
constexpr Choice kChoices[] = {
    {"SkipUnread", &Comforts::skipUnread, false},
    {"AutoRead", &Comforts::autoRead, false},
    {"ReadAloud", &Comforts::readAloud, false},
    {"Gamepad", &Comforts::gamepad, true},
};

}  // namespace

void LoadComfortOptions(Engine& e, const ProfileFile& file) {
  Comforts& c = e.Part<Comforts>();
  for (const Choice& choice : kChoices)
    c.*choice.value = file.ReadInt(kPlayerSection, choice.key, choice.byDefault) != 0;
  LoadReadLines(e);
  ComfortsChanged(e);
}

void SaveComfortOptions(const Engine& e, ProfileFile& file) {
  for (const Choice& choice : kChoices) {
    const bool on = e.Part<Comforts>().*choice.value;
    // A key already in the file is rewritten even at its default, so turning a choice back off is
    // kept.
    if (on != choice.byDefault || file.Read(kPlayerSection, choice.key))
      file.Write(kPlayerSection, choice.key, on ? "1" : "0");
  }
}

}  // namespace zurik
