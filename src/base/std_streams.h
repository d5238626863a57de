#pragma once
#include <ostream>

namespace zurik {

// The program's standard output and error as C++ streams, made when first used. Streams bring up
// the C++ library's locales, half a megabyte of its code, which a window that never prints has
// no need of; so nothing of the program includes <iostream>, whose standard streams are made as
// the program loads. They write through the C library's stdout and stderr, in order with them.
std::ostream& StdOut();
std::ostream& StdErr();

}  // namespace zurik
