#include "base/cp932.h"

#include <iconv.h>

#include <cerrno>

// Code page 932 through the C library's converter (the desktop's).
namespace zurik {

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as it can; returns false at the first byte it cannot convert, leaving
  // `in` there.
  bool Run(std::string_view& in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buf[1024];
    while (left > 0) {
      char* dst = buf;
      size_t room = sizeof buf;
      const size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buf, static_cast<size_t>(dst - buf));
      if (r == static_cast<size_t>(-1) && errno != E2BIG) {
        in = std::string_view(src, left);
        return false;
      }
    }
    in = {};
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string DecodeCp932(std::string_view bytes) {
  // ASCII is the same in both; most command lines are nothing else.
  bool ascii = true;
  for (char c : bytes) ascii &= static_cast<unsigned char>(c) < 0x80;
  if (ascii) return std::string(bytes);
  thread_local Converter conv("UTF-8", "CP932");
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  while (!conv.Run(bytes, out)) {
    out += "\xEF\xBF\xBD";
    bytes.remove_prefix(1);
  }
  return out;
}

std::optional<size_t> FirstInvalidCp932(std::string_view bytes) {
  thread_local Converter conv("UTF-8", "CP932");
  std::string out;
  std::string_view rest = bytes;
  if (conv.Run(rest, out)) return std::nullopt;
  return bytes.size() - rest.size();
}

std::optional<std::string> EncodeCp932(std::string_view utf8) {
  thread_local Converter conv("CP932", "UTF-8");
  std::string out;
  if (!conv.Run(utf8, out)) return std::nullopt;
  return out;
}

}  // namespace zurik
