/*
 * Resolves a media name one part at a time, starting at the base folder and preferring an exact
 * match over one that differs in letter case.
 */
#include "ui/MediaPath.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace kw {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The cast to unsigned char is required because tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::filesystem::path ResolveMediaPath(std::string_view name, const std::filesystem::path& base) {
  std::filesystem::path result = base;
  bool found = true;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    // Steps past the separator; after the last part, start exceeds the size and the loop ends.
    start = end + 1;
    if (part.empty() || part == ".") continue;
    std::filesystem::path next = result / std::string(part);
    std::error_code ec;
    // Once a part has no match, the remaining parts are appended as spelled, without searching.
    if (found && !std::filesystem::exists(next, ec)) {
      found = false;
      for (const auto& entry : std::filesystem::directory_iterator(result, ec)) {
        if (SameIgnoringCase(entry.path().filename().string(), part)) {
          next = entry.path();
          found = true;
          break;
        }
      }
    }
    result = next;
  }
  return result;
}

}  // namespace kw
