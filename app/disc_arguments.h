#pragma once
#include <functional>
#include <string>

#include "app/options.h"
#include "platform/disc/disc_module.h"

namespace zurik {

// What the command line says of the game's CD: the drive or image named with --cd, an image
// given where a scenario path stands, or the one image of a game folder that holds no
// open.scn. An image with a data track is also the game folder, unless --game names another.
struct DiscArguments {
  std::string named;       // the drive or image; empty when none is named
  std::string gameFolder;  // the game folder the image gives; empty: as the options say
  std::string error;       // what is wrong with the named image; empty when nothing is
};

// What shows the progress of the first copy of the image named (its data track's files).
using ProgressShower = std::function<CopyProgress(const std::string& image)>;

// Takes an image given as the scenario path out of `options`.
DiscArguments ReadDiscArguments(Options& options, const ProgressShower& progress = {});

}  // namespace zurik
