/*
 * Sends texts through one translator shared by the whole program, and fills numbered patterns in a
 * single pass, so a "%1" inside an inserted part stays as it is.
 */
#include "game/Translate.h"

#include <vector>

namespace kw {

namespace {
Translator installed = nullptr;
}  // namespace

void SetTranslator(Translator translator) { installed = translator; }

std::string Tr(std::string_view source) {
  return installed ? installed(source) : std::string(source);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> parts) {
  const std::vector<std::string_view> given(parts);
  std::string out;
  out.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next == '%') {
        out.push_back('%');
        ++i;
        continue;
      }
      // One digit is read: "%12" gives part 1 and then a "2". With two parts given, "%3" fails the
      // size test and is copied unchanged.
      if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < given.size()) {
        out += given[next - '1'];
        ++i;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace kw
