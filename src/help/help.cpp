#include "help/help.h"

#include "base/text_util.h"
#include "settings/profile_file.h"
#include "settings/settings.h"
#include "kernel/engine.h"

namespace zurik {

namespace {

constexpr const char* kDefaultHomePage = "https://zurik.example.org/";

// Hands a document to the desktop's opener. A page that cannot be opened is not reported to
// the player; the author learns of it on standard error.
void OpenDocument(Engine& e, const std::string& target) {
  if (!e.platform.ShellOpen("open", target)) e.platform.Diagnostic("help: cannot open " + target);
}

}  // namespace

std::string HomePageAddress(Engine& e) {
  const std::string folder = e.platform.ConfigFolder();
  if (folder.empty()) return kDefaultHomePage;
  const ProfileFile file(e.platform.ReadFileBytes(folder + kSettingsFileName).value_or(""));
  const std::string address = TrimSpaces(file.ReadString(kPlayerSection, "HomePage", ""));
  return address.empty() ? kDefaultHomePage : address;
}

void mnukaihatu_Click(Engine& e) {
  OpenDocument(e, "index.htm");
}

void mnuWeb_Click(Engine& e) {
  OpenDocument(e, HomePageAddress(e));
}

}  // namespace zurik
