/*
 * Opens the graphics library with dlopen, resolving all symbols at once, and fills the routine
 * table by dlsym; the handle stays open until the loader is destroyed, so the pointers stay valid.
 */
#include "platform/files/graphics_library_loader.h"

#include <dlfcn.h>

namespace zurik {

namespace {

template <typename F>
bool Resolve(void* handle, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(handle, name));
  return out != nullptr;
}

}  // namespace

GraphicsLibraryLoader::~GraphicsLibraryLoader() {
  if (handle_) dlclose(handle_);
}

const VorelApi* GraphicsLibraryLoader::Load(const std::string& path) {
  if (loaded_) return &api_;
  // Once a load has failed, it is never retried, even with another path.
  if (handle_) return nullptr;  // loaded once already and found incomplete
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) return nullptr;
  loaded_ = Resolve(handle_, "VorColorBlt", api_.ColorBlt) &&
            Resolve(handle_, "VorTransBlt", api_.TransBlt) &&
            Resolve(handle_, "VorFeedOut", api_.FeedOut) &&
            Resolve(handle_, "VorFeedIn", api_.FeedIn);
  return loaded_ ? &api_ : nullptr;
}

}  // namespace zurik
