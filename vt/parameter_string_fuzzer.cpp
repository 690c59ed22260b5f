// libFuzzer target: any text as a parameterised string, with any two parameters, is filled in
// without a fault, and an empty result only where the text holds a '%' or is empty.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "vt/parameter_string.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int parameters[2] = {};
  if (size < sizeof parameters) return 0;
  std::memcpy(parameters, data, sizeof parameters);
  const std::string_view text(reinterpret_cast<const char*>(data) + sizeof parameters,
                              size - sizeof parameters);
  const std::string filled = ixen::FormatParameters(text, parameters[0], parameters[1]);
  // Text with no '%' in it is sent as it is.
  if (text.find('%') == std::string_view::npos && filled != text) std::abort();
  return 0;
}
