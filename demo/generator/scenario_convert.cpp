/*
 * Reads a whole scenario file, converts it with EncodeCp932Scenario, and writes the bytes to
 * `target.part`. It then renames that file over `target`. It returns an error message at the first
 * failure, otherwise an empty string.
 */
#include "scenario_convert.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/cp932.h"

namespace zurik::demo {

std::string ConvertScenario(const std::string& source, const std::string& target) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return source + ": cannot read the file";
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const Cp932Scenario converted = EncodeCp932Scenario(text);
  // A nonzero failedLine marks a conversion error at that line.
  if (converted.failedLine)
    return source + ":" + std::to_string(converted.failedLine) + ": " + converted.problem;

  const std::string temporary = target + ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(converted.bytes.data(), static_cast<std::streamsize>(converted.bytes.size()));
    if (!file) return target + ": cannot write the file";
  }
  std::error_code error;
  // The rename takes the place of `target` only once every byte has been written.
  std::filesystem::rename(temporary, target, error);
  if (error) return target + ": " + error.message();
  return {};
}

}  // namespace zurik::demo
