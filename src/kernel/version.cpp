/*
 * Builds the version text from three constants: 1, 0 and 1 give "1.01", and the caption puts its
 * prefix before that.
 */
#include "kernel/version.h"

namespace zurik {

namespace {

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 1;

}  // namespace

std::string VersionNumber() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         std::to_string(kVersionRevision);
}

std::string VersionCaption() {
  return "Zu.Rik Ver." + VersionNumber();
}

}  // namespace zurik
