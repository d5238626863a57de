/*
 * Provides C++ output streams that are made on first use and write through C stdio. StdioBuffer
 * forwards each character, each block and each flush to its FILE, and each accessor builds its
 * stream once.
 */
#include "base/std_streams.h"

#include <cstdio>
#include <streambuf>

namespace zurik {

namespace {

class StdioBuffer : public std::streambuf {
 public:
  explicit StdioBuffer(std::FILE* file) : file_(file) {}

 protected:
  int_type overflow(int_type c) override {
    // An end-of-file "character" writes nothing and reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    return std::fputc(traits_type::to_char_type(c), file_) == EOF ? traits_type::eof() : c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    // Returns the count fwrite actually wrote, so a short write shows up as a failure in the
    // stream.
    return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<size_t>(n), file_));
  }
  // Flushing the stream flushes the C FILE too, keeping output in order with direct stdio writes.
  int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

 private:
  std::FILE* file_;
};

// Never destroyed, so that whatever prints while the program ends still can.
std::ostream& StreamOf(std::FILE* file) {
  return *new std::ostream(new StdioBuffer(file));
}

}  // namespace

std::ostream& StdOut() {
  static std::ostream& out = StreamOf(stdout);
  return out;
}

std::ostream& StdErr() {
  static std::ostream& err = StreamOf(stderr);
  return err;
}

}  // namespace zurik
