// The loader of the program's own modules: the build's modules load; a module another build left
// (its interface may differ) and a program whose own folder is unknown load nothing, saying why.
#include <gtest/gtest.h>

#include <string>

#include "build_paths.h"
#include "platform/disc/disc_module.h"
#include "platform/module/device_library.h"
#include "platform/module/program_module.h"
#include "platform/tools/tools_module.h"

namespace zurik {
namespace {

struct Loaded {
  void* entry;
  std::string said;  // on standard error
};

Loaded Load(ProgramModule& module) {
  testing::internal::CaptureStderr();
  void* entry = module.Entry();
  return {entry, testing::internal::GetCapturedStderr()};
}

struct ModuleFile {
  const char* file;
  const char* entry;
};
constexpr ModuleFile kModules[] = {{kDeviceModuleFile, kDeviceModuleEntry},
                                   {kDiscModuleFile, kDiscModuleEntry},
                                   {kToolsModuleFile, kToolsModuleEntry}};

TEST(ProgramModule, TheBuildsOwnModulesLoad) {
  for (const ModuleFile& m : kModules) {
    ProgramModule module(m.file, m.entry, "the game goes on without it");
    module.SetFolder(ZURIK_PROGRAM_DIR);
    const Loaded loaded = Load(module);
    EXPECT_NE(loaded.entry, nullptr) << m.file << ": " << loaded.said;
    EXPECT_EQ(loaded.said, "") << m.file;
  }
}

// The modules of the other build export the names entries had before they carried the
// interface's hash, and one with another hash.
TEST(ProgramModule, AModuleOfAnotherBuildIsRefusedNamingItsFile) {
  for (const ModuleFile& m : kModules) {
    ProgramModule module(m.file, m.entry, "the game goes on without it");
    module.SetFolder(ZURIK_OTHER_BUILD);
    const Loaded loaded = Load(module);
    EXPECT_EQ(loaded.entry, nullptr) << m.file;
    const std::string expected = std::string("zurik: ") + ZURIK_OTHER_BUILD + "/" + m.file +
                                 " is from another build of the program";
    EXPECT_EQ(loaded.said.rfind(expected, 0), 0u) << loaded.said;
    EXPECT_NE(loaded.said.find("; the game goes on without it\n"), std::string::npos)
        << loaded.said;
  }
}

// Without its own folder the loader looks nowhere else: by its bare name, a library is found on
// the library path, where another build's may lie. libc is there for certain.
TEST(ProgramModule, AProgramThatCannotFindItsOwnFolderLoadsNoModule) {
  ProgramModule module("libc.so.6", "puts", "the game goes on without it",
                       "/nonexistent/zurik/exe");
  const Loaded loaded = Load(module);
  EXPECT_EQ(loaded.entry, nullptr) << "the module was looked for on the library path";
  EXPECT_NE(loaded.said.find("the program's folder, where libc.so.6 lies, cannot be found "
                             "(/nonexistent/zurik/exe: "),
            std::string::npos)
      << loaded.said;
  EXPECT_NE(loaded.said.find("; the game goes on without it\n"), std::string::npos) << loaded.said;
}

}  // namespace
}  // namespace zurik
