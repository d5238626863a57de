/*
 * Loads a picture file from the game folder into a surface as a shared image, which the surface
 * keeps for clearing, and fails the scenario line with ScenarioError when the platform cannot read
 * the file as a picture.
 */
#include "effects/picture_file.h"

#include <memory>
#include <utility>

#include "script/line.h"
#include "script/reader.h"
#include "kernel/engine.h"

namespace zurik {

void LoadPictureFile(Engine& e, Surface& surface, const std::string& name) {
  const std::string file = WithBmpExt(name);
  const std::string path = DataPath(e, file);
  auto picture = e.platform.LoadPicture(path);
  if (!picture) throw ScenarioError(path + " is not a picture");
  SetPicture(surface, std::make_shared<const Image>(std::move(*picture)));
  e.MarkDirty();
}

}  // namespace zurik
