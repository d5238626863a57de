// The settings file reader and writer: any bytes read as a settings file. What is read must be
// bounded, an unchanged file must come back byte for byte, and a value written must read back
// while the other keys keep theirs.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "settings/profile_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zurik;
  const std::string_view bytes = fuzz::AsText(data, size);
  ProfileFile file(bytes);
  if (file.Bytes() != bytes) std::abort();

  const char* keys[] = {"Name", "Midi", "FontName", "Screen"};
  std::string before[4];
  for (int i = 0; i < 4; ++i) {
    const auto value = file.Read("ZU_RIK", keys[i]);
    if (value && value->size() > 259 * 3) std::abort();  // 259 bytes of CP932 as UTF-8 at most
    before[i] = value.value_or("<missing>");
    file.ReadInt("ZU_RIK", keys[i], 1);
  }
  file.Write("ZU_RIK", "Midi", "0");
  file.Write("ZU_RIK", "Name", "晴彦");
  ProfileFile again(file.Bytes());
  if (again.ReadString("ZU_RIK", "Midi", "") != "0") std::abort();
  if (again.ReadString("ZU_RIK", "Name", "") != "晴彦") std::abort();
  for (int i : {2, 3})
    if (again.Read("ZU_RIK", keys[i]).value_or("<missing>") != before[i]) std::abort();
  return 0;
}
